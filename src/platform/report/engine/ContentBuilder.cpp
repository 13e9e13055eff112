#include "platform/report/engine/ContentBuilder.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <type_traits>

#include "platform/db/Connection.h"
#include "platform/report/engine/DataRows.h"
#include "platform/report/engine/LayoutBuilder.h"
#include "platform/report/engine/LinkIndex.h"
#include "platform/report/engine/PrintedSum.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"
#include "platform/report/engine/ValueText.h"
#include "platform/report/formula/Evaluator.h"
#include "platform/report/formula/Folded.h"
#include "platform/report/formula/FormulaError.h"
#include "platform/report/formula/Parser.h"
#include "platform/report/formula/Values.h"
#include "platform/winenv/Clock.h"

namespace report {
namespace {

using formula::Expression;
using formula::ExpressionPtr;
using formula::NodeKind;

// A line text with its {...} formulas parsed.
struct LineText {
  std::vector<QString> literals;  // one more than parts
  std::vector<ExpressionPtr> parts;
};

LineText ParseLineText(const QString& text) {
  LineText line;
  int from = 0;
  int open = 0;
  while ((open = text.indexOf(QLatin1Char('{'), from)) >= 0) {
    const int close = text.indexOf(QLatin1Char('}'), open);
    line.literals.push_back(text.mid(from, open - from));
    line.parts.push_back(formula::Parse(text.mid(open, close - open + 1)));
    from = close + 1;
  }
  line.literals.push_back(text.mid(from));
  return line;
}

// A subreport with its link parsed.
struct PlacedSubreport {
  const SubreportDefinition* definition;
  const ReportDocument* document;
  ExpressionPtr mainField;
  ExpressionPtr subField;
  std::unique_ptr<DocumentDefinitions> definitions;
};

class Builder;
struct KeptBuilder;

// A subreport as the report around it prints it, prepared once for all the
// rows it prints beside: its rows selected and its formulas parsed, and its
// rows indexed by their link value when it has a link.
struct PreparedSubreport {
  std::unique_ptr<Builder> builder;
  std::optional<LinkIndex> index;  // over the builder's selected rows, in their order
};

class Builder {
 public:
  Builder(const ReportDocument& document, db::Connection* connection)
      : document_(document), definition_(document.Definition()), definitions_(document) {
    const QString dataSource = document.DataSourceName();
    const bool given = connection && connection->DataSourceName().compare(dataSource, Qt::CaseInsensitive) == 0;
    if (!dataSource.isEmpty() && !document.HandedRows() && !given) {
      own_ = std::make_unique<db::Connection>();
      own_->OpenDataSource(dataSource);
      connection = own_.get();
    }
    connection_ = connection;
    rows_ = SelectedRows(document, definitions_, connection, data_);
    for (const ColumnDefinition& column : definition_.columns) columns_.push_back(formula::Parse(column.expression));
    for (const GroupDefinition& group : definition_.groups) {
      groupKeys_.push_back(formula::Parse(group.by));
      groupHeaders_.push_back(ParseLineText(group.header));
      groupFooters_.push_back(ParseLineText(group.footer));
    }
    if (!definition_.sort.isEmpty()) sortKey_ = formula::Parse(definition_.sort);
    for (const QString& key : document.RowKeys()) rowKeys_.push_back(formula::Parse(key));
    for (size_t i = 0; i < definition_.subreports.size(); ++i) PlaceSubreport(definition_.subreports[i]);
    if (!definition_.bands.empty()) layout_ = std::make_unique<LayoutBuilder>(definition_);
    CheckFields();
    FoldRowFormulas();
  }

  ~Builder();

  // The rows sorted by their groups and the report's sort.
  std::vector<int> Ordered() { return Ordered(rows_); }

  // Those of the rows given, in the same order.
  std::vector<int> Ordered(std::vector<int> ordered) {
    EvaluateGroupKeys(ordered);
    EvaluateSortValues(ordered);
    SortRows(ordered);
    return ordered;
  }

  // The rows given (all selected rows when none are), laid out within a
  // width: see LayoutBuilder::Compute.
  PageLayout LayoutInWidth(double width, const std::optional<std::vector<int>>& rows) {
    if (!layout_) throw ReportError(QStringLiteral("%1: a subreport in a band is laid out in bands").arg(definition_.fileName));
    return layout_->Compute(Rows(rows ? Ordered(*rows) : Ordered()), width);
  }

  ReportContent Build() {
    ReportContent content;
    content.title = definition_.title;
    for (const ColumnDefinition& column : definition_.columns) {
      content.columns.push_back({column.caption, column.width, column.alignment});
    }
    const int first = rows_.empty() ? -1 : rows_.front();
    const int last = rows_.empty() ? -1 : rows_.back();
    content.pageHeader = Text(ParseLineText(definition_.pageHeader), first);
    content.pageFooter = Text(ParseLineText(definition_.pageFooter), last);
    content.reportHeader = Text(ParseLineText(definition_.reportHeader), first);
    content.reportFooter = Text(ParseLineText(definition_.reportFooter), last);
    const std::vector<int> ordered = Ordered();
    if (layout_ && columns_.empty()) {
      // Printed from its layout alone: the body only counts the rows, rather
      // than holding an empty line per row and a group per key.
      content.body.rowCount = static_cast<int>(ordered.size());
    } else {
      EvaluateColumns(ordered);
      content.body = Level(0, ordered);
    }
    content.body.headerSubreports = Subreports(Placement::ReportHeader, first);
    content.body.footerSubreports = Subreports(Placement::ReportFooter, first);
    if (layout_) {
      // The pages are laid out after the content is returned: the subreports
      // in bands read their rows now, while the connection is the caller's.
      for (const auto& placed : subreports_) {
        if (placed->definition->placement == Placement::Band) Prepared(*placed);
      }
    }
    if (layout_ || KeepsRowKeys()) ordered_ = ordered;
    return content;
  }

  bool KeepsRowKeys() const { return !rowKeys_.empty(); }

  // The document's row keys of the row at a position in print order: a
  // report of thousands of rows works out those of the rows printed alone.
  QStringList RowKeys(int position) const {
    QStringList keys;
    for (const ExpressionPtr& key : rowKeys_) keys << ValueText(Value(*key, ordered_[position]), {});
    return keys;
  }

  // A banded report's pages in print order, laid out as they are asked for;
  // kept holds this builder and what it reads.
  std::shared_ptr<PageSource> Pages(std::shared_ptr<const KeptBuilder> kept) const;
  // Those pages laid out afresh, from the first.
  std::unique_ptr<PiecewiseLayout> PiecewisePages() const;

 private:
  QVariant Value(const Expression& expression, int row) const {
    return formula::Evaluate(expression, definitions_, DataRows::RowView(*data_, row));
  }

  QString Text(const LineText& line, int row) const {
    QString text = line.literals[0];
    for (size_t i = 0; i < line.parts.size(); ++i) {
      text += ValueText(Value(*line.parts[i], row), {}) + line.literals[i + 1];
    }
    return text;
  }

  // Each column's value on each printed row, evaluated once for its detail
  // line and for every total that counts it.
  void EvaluateColumns(const std::vector<int>& rows) {
    values_.resize(static_cast<size_t>(data_->RowCount()) * columns_.size());
    for (int row : rows) {
      for (size_t c = 0; c < columns_.size(); ++c) values_[row * columns_.size() + c] = Value(*columns_[c], row);
    }
  }

  const QVariant& ColumnValue(int row, size_t column) const { return values_[row * columns_.size() + column]; }

  // Each group level's key on each row, evaluated once for sorting and for
  // finding where groups end.
  void EvaluateGroupKeys(const std::vector<int>& rows) {
    keys_.resize(static_cast<size_t>(data_->RowCount()) * groupKeys_.size());
    for (int row : rows) {
      for (size_t level = 0; level < groupKeys_.size(); ++level) {
        keys_[row * groupKeys_.size() + level] = Value(*groupKeys_[level], row);
      }
    }
  }

  // The rows in print order for the layout, with where each group ends.
  LayoutRows Rows(const std::vector<int>& ordered) const {
    LayoutRows rows;
    rows.rows = ordered;
    for (size_t i = 0; i < ordered.size(); ++i) {
      size_t level = 0;
      while (i > 0 && level < groupKeys_.size() && Order(GroupKey(ordered[i], level), GroupKey(ordered[i - 1], level)) == 0) ++level;
      rows.groupChange.push_back(static_cast<int>(level));
    }
    rows.value = [this](const Expression& expression, int row) { return Value(expression, row); };
    rows.printDate = printDate_;
    rows.subreport = [this](const QString& name, int row, double width) { return SubreportLayout(name, row, width); };
    return rows;
  }

  const QVariant& GroupKey(int row, size_t level) const { return keys_[row * groupKeys_.size() + level]; }

  // Each row's value of the report's sort, evaluated once for sorting.
  void EvaluateSortValues(const std::vector<int>& rows) {
    if (!sortKey_) return;
    sortValues_.resize(static_cast<size_t>(data_->RowCount()));
    for (int row : rows) sortValues_[row] = Value(*sortKey_, row);
  }

  // By the groups' keys, outermost first, then within the innermost group by
  // the report's sort; rows that tie keep the query's order. Rows the query
  // already returns in the sort's order (its ORDER BY is often the sort) are
  // only grouped: a stable grouping keeps them in that order.
  void SortRows(std::vector<int>& rows) const {
    if (groupKeys_.empty() && !sortKey_) return;
    const auto bySort = [&](int a, int b) { return Order(sortValues_[a], sortValues_[b]) < 0; };
    const bool sorted = !sortKey_ || std::is_sorted(rows.begin(), rows.end(), bySort);
    if (sorted && groupKeys_.empty()) return;
    const std::optional<std::vector<int>> ranks = KeyRanks(rows);
    const size_t levels = groupKeys_.size();
    if (ranks && sorted) return SortByRanks(rows, *ranks);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
      for (size_t level = 0; level < levels; ++level) {
        const int order = ranks ? (*ranks)[a * levels + level] - (*ranks)[b * levels + level]
                                : Order(GroupKey(a, level), GroupKey(b, level));
        if (order != 0) return order < 0;
      }
      return !sorted && bySort(a, b);
    });
  }

  // The rows put in the order of their ranks, outermost level first, rows of
  // equal ranks kept in their order: a stable counting sort per level, from
  // the innermost out, in time linear in the rows.
  void SortByRanks(std::vector<int>& rows, const std::vector<int>& ranks) const {
    const size_t levels = groupKeys_.size();
    std::vector<int> sorted(rows.size());
    for (size_t level = levels; level-- > 0;) {
      const auto rank = [&](int row) { return ranks[row * levels + level]; };
      int highest = 0;
      for (int row : rows) highest = std::max(highest, rank(row));
      std::vector<size_t> next(static_cast<size_t>(highest) + 2, 0);
      for (int row : rows) ++next[rank(row) + 1];
      std::partial_sum(next.begin(), next.end(), next.begin());
      for (int row : rows) sorted[next[rank(row)]++] = row;
      rows.swap(sorted);
    }
  }

  // Each row's key at every level as its place among the level's distinct
  // keys (indexed like keys_), so that sorting compares integers: a report
  // groups many rows under few keys, and each distinct key is compared with
  // the others once. Texts and Null, the usual keys, are told apart by a
  // hash; with a key of any other kind there are no ranks.
  std::optional<std::vector<int>> KeyRanks(const std::vector<int>& rows) const {
    const size_t levels = groupKeys_.size();
    std::vector<int> ranks(keys_.size());
    for (size_t level = 0; level < levels; ++level) {
      QHash<QString, int> textKeys;  // each distinct text's place in firstRows
      int nullKey = -1;
      std::vector<int> firstRows;    // the first row of each distinct key
      std::vector<int> keyOfRow(rows.size());
      for (size_t i = 0; i < rows.size(); ++i) {
        const QVariant& key = GroupKey(rows[i], level);
        const int next = static_cast<int>(firstRows.size());
        int found;
        if (formula::IsNull(key)) {
          found = nullKey = nullKey < 0 ? next : nullKey;
        } else if (key.typeId() == QMetaType::QString) {
          const QString& text = *static_cast<const QString*>(key.constData());
          auto known = textKeys.constFind(text);
          if (known == textKeys.constEnd()) known = textKeys.insert(text, next);
          found = *known;
        } else {
          return std::nullopt;
        }
        if (found == next) firstRows.push_back(rows[i]);
        keyOfRow[i] = found;
      }
      std::vector<int> byOrder(firstRows.size());
      std::iota(byOrder.begin(), byOrder.end(), 0);
      const auto keyOf = [&](int k) -> const QVariant& { return GroupKey(firstRows[k], level); };
      std::stable_sort(byOrder.begin(), byOrder.end(), [&](int a, int b) { return Order(keyOf(a), keyOf(b)) < 0; });
      std::vector<int> rankOfKey(firstRows.size());
      int rank = 0;
      for (size_t k = 0; k < byOrder.size(); ++k) {
        if (k > 0 && Order(keyOf(byOrder[k - 1]), keyOf(byOrder[k])) != 0) ++rank;
        rankOfKey[byOrder[k]] = rank;
      }
      for (size_t i = 0; i < rows.size(); ++i) ranks[rows[i] * levels + level] = rankOfKey[keyOfRow[i]];
    }
    return ranks;
  }

  // Null sorts first, as it does in the database, and is one key with the
  // blank text: the rows without a code and those of the blank code are one
  // group, as a selection takes them alike (formula/Comparisons.h). Two
  // texts, the usual keys, compare in place rather than through copies.
  static int Order(const QVariant& a, const QVariant& b) {
    if (formula::IsNull(a) || formula::IsNull(b)) {
      const QVariant& other = formula::IsNull(a) ? b : a;
      if (other.typeId() == QMetaType::QString && static_cast<const QString*>(other.constData())->isEmpty()) return 0;
      return formula::IsNull(b) - formula::IsNull(a);
    }
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
      return formula::CompareTexts(*static_cast<const QString*>(a.constData()),
                                   *static_cast<const QString*>(b.constData()));
    }
    return *formula::CompareValues(a, b, 1);
  }

  GroupContent Level(size_t level, const std::vector<int>& rows) const {
    GroupContent group;
    group.rowCount = static_cast<int>(rows.size());
    group.totals = Totals(rows);
    if (level == groupKeys_.size()) {
      group.details.reserve(rows.size());
      for (int row : rows) {
        CellLine line;
        line.reserve(columns_.size());
        for (size_t c = 0; c < columns_.size(); ++c) {
          const QVariant& value = ColumnValue(row, c);
          const QString& format = definition_.columns[c].format;
          line.emplace_back(PrintedValue(value, format), format);
        }
        group.details.push_back(std::move(line));
      }
      return group;
    }
    size_t start = 0;
    while (start < rows.size()) {
      const QVariant& key = GroupKey(rows[start], level);
      size_t end = start + 1;
      while (end < rows.size() && Order(GroupKey(rows[end], level), key) == 0) ++end;
      const std::vector<int> members(rows.begin() + start, rows.begin() + end);
      GroupContent child = Level(level + 1, members);
      child.key = key;
      child.header = Text(groupHeaders_[level], members.front());
      child.footer = Text(groupFooters_[level], members.back());
      if (level + 1 == groupKeys_.size()) {
        child.headerSubreports = Subreports(Placement::GroupHeader, members.front());
        child.footerSubreports = Subreports(Placement::GroupFooter, members.front());
      }
      group.groups.push_back(std::move(child));
      start = end;
    }
    return group;
  }

  // Every column's total in one pass over the rows, each row's values read
  // together rather than once per column: a long report's rows lie far
  // apart in memory. A count asks only whether each value is there: a text
  // (a code, a name, the usual column counted) is never read as a number.
  CellLine Totals(const std::vector<int>& rows) const {
    const size_t columns = columns_.size();
    std::vector<size_t> totalled;
    std::vector<PrintedSum> sums;
    sums.reserve(columns);
    for (size_t c = 0; c < columns; ++c) {
      const ColumnDefinition& column = definition_.columns[c];
      if (column.total != Total::None) totalled.push_back(c);
      sums.emplace_back(column.total == Total::Sum ? FigurePlaces(column.format).value_or(kSenPlaces) : kSenPlaces);
    }
    std::vector<int> counts(columns, 0);
    for (int row : rows) {
      for (size_t c : totalled) {
        const QVariant& value = ColumnValue(row, c);
        if (definition_.columns[c].total == Total::Count) {
          counts[c] += Addend::Counts(value) ? 1 : 0;
        } else if (const std::optional<Addend> addend = Addend::Of(value)) {
          sums[c].Add(*addend);
        }
      }
    }
    CellLine totals;
    for (size_t c = 0; c < columns; ++c) {
      const ColumnDefinition& column = definition_.columns[c];
      if (column.total == Total::None) {
        totals.push_back({});
      } else if (column.total == Total::Count) {
        totals.emplace_back(QVariant(counts[c]), QString());
      } else {
        totals.emplace_back(sums[c].Value(), column.format, sums[c].Text(column.format));
      }
    }
    return totals;
  }

  void PlaceSubreport(const SubreportDefinition& definition) {
    auto placed = std::make_unique<PlacedSubreport>();
    placed->definition = &definition;
    placed->document = &document_.Subreport(definition.name);
    if (!definition.mainField.isEmpty()) {
      placed->mainField = formula::Parse(definition.mainField);
      placed->subField = formula::Parse(definition.subField);
    }
    placed->definitions = std::make_unique<DocumentDefinitions>(*placed->document);
    subreports_.push_back(std::move(placed));
  }

  std::vector<SubreportContent> Subreports(Placement placement, int row) const {
    std::vector<SubreportContent> contents;
    for (const auto& placed : subreports_) {
      if (placed->definition->placement != placement) continue;
      SubreportContent content{placed->definition->name, {}};
      content.instances.push_back(SubreportInstance(*placed, row));
      contents.push_back(std::move(content));
    }
    return contents;
  }

  PageLayout SubreportLayout(const QString& name, int row, double width) const {
    for (const auto& placed : subreports_) {
      if (placed->definition->name.compare(name, Qt::CaseInsensitive) != 0) continue;
      PreparedSubreport& prepared = Prepared(*placed);
      std::optional<std::vector<int>> rows;
      if (placed->mainField) rows = LinkedRows(*placed, prepared, row);
      return InSubreport(*placed, [&] { return prepared.builder->LayoutInWidth(width, rows); });
    }
    throw ReportError(QStringLiteral("%1 has no subreport \"%2\"").arg(definition_.fileName, name));
  }

  ReportContent SubreportInstance(const PlacedSubreport& placed, int row) const {
    if (!placed.mainField) return placed.document->Compute(connection_);
    return LinkedDocument(placed, row).Compute(connection_);
  }

  // The subreport with the rows whose link field equals the placing row's.
  ReportDocument LinkedDocument(const PlacedSubreport& placed, int row) const {
    PreparedSubreport& prepared = Prepared(placed);
    const DataRows& all = *prepared.builder->data_;
    std::vector<db::Recordset::Row> matching;
    for (int i : LinkedRows(placed, prepared, row)) matching.push_back(all.RowAt(i));
    ReportDocument document = *placed.document;
    document.SetDataSource(db::Recordset(all.Columns(), std::move(matching)));
    document.SetRecordSelectionFormula({});
    return document;
  }

  // The subreport's data rows whose link field equals the placing row's, in
  // the subreport's order.
  std::vector<int> LinkedRows(const PlacedSubreport& placed, const PreparedSubreport& prepared, int row) const {
    const QVariant key = Value(*placed.mainField, row);
    std::vector<int> rows;
    for (int i : prepared.index->Matching(key)) rows.push_back(prepared.builder->rows_[i]);
    return rows;
  }

  // The subreport prepared on its first placement, its link values indexed.
  PreparedSubreport& Prepared(const PlacedSubreport& placed) const {
    auto& prepared = preparedSubreports_[placed.definition];
    if (!prepared) {
      auto made = std::make_unique<PreparedSubreport>();
      made->builder = InSubreport(placed, [&] { return std::make_unique<Builder>(*placed.document, connection_); });
      if (placed.mainField) {
        const Builder& sub = *made->builder;
        db::ColumnRows links({db::Recordset::Column{}});
        for (int row : sub.rows_) {
          links.AddRow([&](int) {
            return formula::Evaluate(*placed.subField, *placed.definitions, DataRows::RowView(*sub.data_, row));
          });
        }
        links.Finish();
        made->index.emplace(std::move(links));
      }
      prepared = std::move(made);
    }
    return *prepared;
  }

  // A formula error within the subreport names the subreport's file.
  template <typename Step>
  static std::invoke_result_t<Step> InSubreport(const PlacedSubreport& placed, Step step) {
    try {
      return step();
    } catch (const formula::FormulaError& error) {
      throw ReportError(QStringLiteral("%1: %2").arg(placed.document->Definition().fileName, error.Text()));
    }
  }

  // The formulas evaluated on every row, with this computation's parameters
  // written in; their fields were checked as written, so that a field of an
  // IIf's branch a parameter never chooses is still required.
  void FoldRowFormulas() {
    for (ExpressionPtr& column : columns_) column = formula::Folded(*column, definitions_);
    for (ExpressionPtr& key : groupKeys_) key = formula::Folded(*key, definitions_);
    if (sortKey_) sortKey_ = formula::Folded(*sortKey_, definitions_);
  }

  // Every field the layout prints must be in the data, even when no row is.
  void CheckFields() const {
    QSet<QString> seen;
    std::vector<const Expression*> pending;
    for (const ExpressionPtr& column : columns_) pending.push_back(column.get());
    for (const ExpressionPtr& key : groupKeys_) pending.push_back(key.get());
    if (sortKey_) pending.push_back(sortKey_.get());
    for (const ExpressionPtr& key : rowKeys_) pending.push_back(key.get());
    for (const auto* lines : {&groupHeaders_, &groupFooters_}) {
      for (const LineText& line : *lines) {
        for (const ExpressionPtr& part : line.parts) pending.push_back(part.get());
      }
    }
    for (const auto& placed : subreports_) {
      if (placed->mainField) pending.push_back(placed->mainField.get());
    }
    if (layout_) {
      for (const Expression* expression : layout_->Expressions()) pending.push_back(expression);
    }
    while (!pending.empty()) {
      const Expression* expression = pending.back();
      pending.pop_back();
      if (expression->kind == NodeKind::Field && data_->ColumnIndex(expression->table, expression->name) < 0) {
        throw ReportError(QStringLiteral("%1: the field {%2.%3} is not in the report's data")
                              .arg(definition_.fileName, expression->table, expression->name));
      }
      if (expression->kind == NodeKind::FormulaField && !seen.contains(expression->name.toLower())) {
        seen.insert(expression->name.toLower());
        if (const ExpressionPtr field = definitions_.FormulaField(expression->name)) pending.push_back(field.get());
      }
      for (const auto& child : expression->children) pending.push_back(child.get());
    }
  }

  const ReportDocument& document_;
  const ReportDefinition& definition_;
  DocumentDefinitions definitions_;
  std::unique_ptr<db::Connection> own_;
  db::Connection* connection_ = nullptr;
  std::optional<DataRows> data_;
  std::vector<int> rows_;
  std::vector<ExpressionPtr> columns_;
  std::vector<QVariant> values_;  // row by column: see EvaluateColumns
  std::vector<QVariant> keys_;    // row by group level: see EvaluateGroupKeys
  std::vector<ExpressionPtr> groupKeys_;
  ExpressionPtr sortKey_;             // nullptr when the report has no sort
  std::vector<ExpressionPtr> rowKeys_;  // the document's row keys
  std::vector<QVariant> sortValues_;  // by row: see EvaluateSortValues
  std::vector<LineText> groupHeaders_;
  std::vector<LineText> groupFooters_;
  std::vector<std::unique_ptr<PlacedSubreport>> subreports_;
  std::unique_ptr<LayoutBuilder> layout_;  // for a banded report
  std::vector<int> ordered_;               // a banded report's rows in print order, once built
  // The day the report is computed: the same on a page laid out again later.
  const QDate printDate_ = winenv::Clock::Now().date();
  mutable std::map<const SubreportDefinition*, std::unique_ptr<PreparedSubreport>> preparedSubreports_;
};

Builder::~Builder() = default;

// A banded report's builder over a copy of its document, kept as long as its
// pages are laid out after the content was returned.
struct KeptBuilder {
  KeptBuilder(const ReportDocument& original, db::Connection* connection)
      : document(original), builder(document, connection) {}

  const ReportDocument document;
  Builder builder;
};

ReportError InReport(const ReportDocument& document, const formula::FormulaError& error) {
  return ReportError(QStringLiteral("%1: %2").arg(document.Definition().fileName, error.Text()));
}

// The pages of a banded report with what they are laid out from: the
// builder and its rows stay as long as the pages, so that a page released
// (written, drawn) can be laid out again; once the last page is laid out
// only what lays pages out goes. A page asked for again is laid out by a
// second layout from the first page on, which lets the pages before it go
// as it passes them (but for the few just before it) and goes on from
// there for the pages after it. An error of a formula names the report's
// file.
class BuiltPages : public PageSource {
 public:
  BuiltPages(std::shared_ptr<const KeptBuilder> kept, std::unique_ptr<PiecewiseLayout> pages)
      : kept_(std::move(kept)), pages_(std::move(pages)) {}

  const PageLayout& Layout() const override { return pages_ ? pages_->Layout() : whole_; }
  int Finished() const override { return pages_ ? pages_->Finished() : static_cast<int>(whole_.pages.size()); }
  bool Done() const override { return !pages_; }
  bool Advance() override {
    if (!pages_) return false;
    Guarded([&] { pages_->Advance(); });
    released_.resize(pages_->Finished(), false);
    if (pages_->Done()) {
      whole_ = pages_->TakeLayout();
      pages_.reset();
    }
    return true;
  }

  const LayoutPage& FinishedPage(int index) override {
    if (released_[index]) LayOutAgain(index);
    return pages_ ? pages_->FinishedPage(index) : whole_.pages[index];
  }

  void Release(int index) override {
    if (released_[index]) return;
    if (pages_) {
      pages_->Release(index);
    } else {
      std::vector<LayoutItem>().swap(whole_.pages[index].items);
    }
    released_[index] = true;
  }

 private:
  template <typename Step>
  void Guarded(Step step) const {
    try {
      step();
    } catch (const formula::FormulaError& error) {
      throw InReport(kept_->document, error);
    }
  }

  // Lays the released page out again, and with it the released pages just
  // before it, so that paging back from it finds them held.
  void LayOutAgain(int index) {
    if (!again_ || index < againNext_) {
      again_ = kept_->builder.PiecewisePages();
      againNext_ = 0;
    }
    Guarded([&] {
      while (again_->Finished() <= index && again_->Advance()) PassPagesBefore(index);
    });
    PassPagesBefore(index);
    PutBack(index, again_->TakePage(index));
    againNext_ = index + 1;
  }

  void PassPagesBefore(int index) {
    for (; againNext_ < std::min(index, again_->Finished()); ++againNext_) {
      if (againNext_ >= index - kKeptBefore && released_[againNext_]) {
        PutBack(againNext_, again_->TakePage(againNext_));
      } else {
        again_->Release(againNext_);
      }
    }
  }

  void PutBack(int index, LayoutPage page) {
    if (pages_) {
      pages_->PutPage(index, std::move(page));
    } else {
      whole_.pages[index] = std::move(page);
    }
    released_[index] = false;
  }

  static constexpr int kKeptBefore = 32;

  std::shared_ptr<const KeptBuilder> kept_;
  std::unique_ptr<PiecewiseLayout> pages_;  // reads kept_; null once every page is laid out
  PageLayout whole_;                        // then
  std::vector<bool> released_;              // per finished page
  std::unique_ptr<PiecewiseLayout> again_;  // lays released pages out again, from the first
  int againNext_ = 0;                       // the first page of again_ not yet passed
};

std::unique_ptr<PiecewiseLayout> Builder::PiecewisePages() const { return layout_->ComputeByPieces(Rows(ordered_)); }

std::shared_ptr<PageSource> Builder::Pages(std::shared_ptr<const KeptBuilder> kept) const {
  return std::make_shared<BuiltPages>(std::move(kept), PiecewisePages());
}

// The row keys of a report, worked out from the builder kept with them.
std::function<QStringList(int)> RowKeysOf(std::shared_ptr<const KeptBuilder> kept) {
  return [kept = std::move(kept)](int position) {
    try {
      return kept->builder.RowKeys(position);
    } catch (const formula::FormulaError& error) {
      throw InReport(kept->document, error);
    }
  };
}

}  // namespace

ReportContent BuildContent(const ReportDocument& document, db::Connection* connection) {
  try {
    const bool banded = !document.Definition().bands.empty();
    if (!banded && document.RowKeys().isEmpty()) return Builder(document, connection).Build();
    const auto kept = std::make_shared<KeptBuilder>(document, connection);
    ReportContent content = kept->builder.Build();
    if (kept->builder.KeepsRowKeys()) content.rowKeys = RowKeysOf(kept);
    if (!banded) return content;
    content.layout = ReportLayout(kept->builder.Pages(kept));
    // The first page at once: a formula that fails on the first rows fails
    // the report here, as the whole layout would.
    content.layout.Page(0);
    return content;
  } catch (const formula::FormulaError& error) {
    throw InReport(document, error);
  }
}

}  // namespace report
