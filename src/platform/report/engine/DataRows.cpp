/*
 * Selects the report's data rows and serves their field values to formulas. DataRows holds either
 * a recordset handed to the document or column rows read through the connection. Each DataRows
 * gets its own serial, so a formula field can keep the column it resolved and look it up again
 * only when it reads another DataRows. DeclareSen must run before values are read: after it,
 * ValueAt returns whole numbers in the declared columns as SenValue. SelectedRows puts the
 * selection formula and the value set into the query where it can, and checks whatever stays out
 * on each row.
 */
#include "platform/report/engine/DataRows.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/db/Connection.h"
#include "platform/db/SqlTextList.h"
#include "platform/report/engine/QueryCondition.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"
#include "platform/report/formula/Evaluator.h"
#include "platform/report/formula/JetCondition.h"
#include "platform/report/formula/Parser.h"
#include "platform/report/formula/SenValue.h"
#include "platform/report/formula/Values.h"

namespace report {

namespace {

// A blank entry (only whitespace) stands for null only when blankTakesNull is set. For example,
// {"A", " "} with the flag set gives true, and without the flag gives false.
bool TakesNull(const ReportDocument::ValueSet& only) {
  return only.blankTakesNull && std::any_of(only.values.cbegin(), only.values.cend(),
                                            [](const QString& value) { return value.trimmed().isEmpty(); });
}

// The value set as a condition of the query: one text the database reads
// as a table, however many values it holds.
QString ValuesCondition(const ReportDocument::ValueSet& only) {
  // With an empty set no row may pass. "1 = 0" is false for every row, so the condition never
  // becomes an empty "IN ()".
  if (only.values.isEmpty()) return QStringLiteral("1 = 0");
  const QString column = "[" + only.table + "].[" + only.column + "]";
  const QString in = column + " IN (" + db::SqlTextList(only.values) + ")";
  // The null test is added separately because IN never matches a NULL column.
  return TakesNull(only) ? in + " OR " + column + " IS NULL" : in;
}

bool HoldsOneOf(const DataRows::RowView& row, const ReportDocument::ValueSet& only, const QSet<QString>& values,
                const ReportDocument& document) {
  // A field that is missing throws. A null field passes only under TakesNull. Any other value is
  // compared by its text, so a stored 5 matches "5".
  const std::optional<QVariant> value = row.FieldValue(only.table, only.column);
  if (!value) {
    throw ReportError(QStringLiteral("%1 has no field {%2.%3} to select its rows by")
                          .arg(document.Definition().fileName, only.table, only.column));
  }
  return value->isNull() ? TakesNull(only) : values.contains(value->toString());
}

// A double holds every whole number of sen up to 2^53 exactly; one past it
// may stand for another (a column declared REAL holding sen).
constexpr double kExactSen = 9007199254740992.0;

// The sen a stored value of a sen column holds; nothing for one that is no
// whole number of them.
std::optional<qint64> WholeSen(const QVariant& value) {
  // Int and LongLong are taken as they are. A double passes only if it is whole and below 2^53 in
  // size, so 250.0 gives 250 and 2.5 gives nothing. Every other type, text included, gives
  // nothing.
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong: return value.toLongLong();
    case QMetaType::Double: {
      const double number = value.toDouble();
      if (std::trunc(number) != number || std::fabs(number) >= kExactSen) return std::nullopt;
      return static_cast<qint64>(number);
    }
    default: return std::nullopt;
  }
}

quint64 NextSerial() {
  // Counts up from zero, so the first DataRows gets 1 and each later one gets a different serial.
  static quint64 serial = 0;
  return ++serial;
}

}  // namespace

DataRows::DataRows(std::shared_ptr<const db::Recordset> rows) : handed_(std::move(rows)), serial_(NextSerial()) {}

DataRows::DataRows(db::ColumnRows rows) : read_(std::move(rows)), serial_(NextSerial()) {}

void DataRows::DeclareSen(const std::vector<QString>& columns, const QString& fileName) {
  if (columns.empty()) return;
  // With no sen columns, sen_ stays empty and ValueAt returns stored values unchanged.
  sen_.assign(Columns().size(), false);
  for (const QString& name : columns) {
    // An empty table is matched by column name in ColumnIndex's second pass.
    const int column = ColumnIndex(QString(), name);
    if (column < 0) throw ReportError(QStringLiteral("%1: its data has no column %2 to hold sen").arg(fileName, name));
    // A column the query read as whole numbers alone, the usual one, holds sen throughout.
    const bool whole = read_ && read_->WholeNumbers(column);
    // The rows are scanned only when the query did not already report whole numbers. The first bad
    // value throws.
    for (int row = 0; row < RowCount() && !whole; ++row) {
      const QVariant value = StoredAt(row, column);
      if (!formula::IsNull(value) && !WholeSen(value))
        throw ReportError(QStringLiteral("%1: the column %2 holds %3, which is no whole number of sen")
                              .arg(fileName, name, value.toString()));
    }
    // A column is marked only after every row has passed, so the *WholeSen in ValueAt always has a
    // value to read.
    sen_[static_cast<size_t>(column)] = true;
  }
}

db::Recordset::Row DataRows::RowAt(int row) const {
  return handed_ ? handed_->Rows()[static_cast<size_t>(row)] : read_->RowAt(row);
}

// Both hits and misses (-1) are cached under "table.column". The first pass matches the origin
// table and column, ignoring case. The second pass matches the output name, but only when either
// side has no table: ("", "Amount") finds a column named amount whose origin is Orders. The first
// match wins.
int DataRows::ColumnIndex(const QString& table, const QString& column) const {
  const QString key = table + QLatin1Char('.') + column;
  const auto known = resolved_.constFind(key);
  if (known != resolved_.cend()) return *known;
  int found = -1;
  const auto& columns = Columns();
  for (size_t i = 0; i < columns.size() && found < 0; ++i) {
    if (columns[i].originTable.compare(table, Qt::CaseInsensitive) == 0 &&
        columns[i].originColumn.compare(column, Qt::CaseInsensitive) == 0) {
      found = static_cast<int>(i);
    }
  }
  for (size_t i = 0; i < columns.size() && found < 0; ++i) {
    if ((columns[i].originTable.isEmpty() || table.isEmpty()) &&
        columns[i].name.compare(column, Qt::CaseInsensitive) == 0) {
      found = static_cast<int>(i);
    }
  }
  resolved_.insert(key, found);
  return found;
}

QVariant DataRows::StoredAt(int row, int column) const {
  return handed_ ? handed_->Rows()[row][column] : read_->Value(row, column);
}

std::optional<QVariant> DataRows::ValueAt(int row, int column) const {
  // nullopt means there is no such column. A negative row gives a null value.
  if (column < 0) return std::nullopt;
  if (row < 0) return QVariant();
  QVariant value = StoredAt(row, column);
  if (!sen_.empty() && sen_[static_cast<size_t>(column)] && !formula::IsNull(value))
    return formula::SenValue(*WholeSen(value));
  return value;
}

std::optional<QVariant> DataRows::RowView::FieldValue(const QString& table, const QString& column) const {
  return data_.ValueAt(index_, data_.ColumnIndex(table, column));
}

std::optional<QVariant> DataRows::RowView::FieldOf(const formula::Expression& field) const {
  // The bound column is kept on the expression itself. A different serial means other data, so the
  // column is resolved again.
  if (field.boundData != data_.serial_) {
    field.boundColumn = data_.ColumnIndex(field.table, field.name);
    field.boundData = data_.serial_;
  }
  return data_.ValueAt(index_, field.boundColumn);
}

DocumentDefinitions::DocumentDefinitions(const ReportDocument& document) : document_(document) {
  // Formulas are stored under their lower-case names. When two names differ only in case, the
  // later one's parse wins, and the second loop maps both exact spellings to it.
  for (const FormulaDefinition& definition : document.Definition().formulas) {
    formulas_.insert(definition.name.toLower(), formula::Parse(definition.text));
  }
  for (const FormulaDefinition& definition : document.Definition().formulas) {
    named_.insert(definition.name, formulas_.value(definition.name.toLower()));
  }
}

// Both are asked for on every row a formula reads them: a name spelled as
// declared, the usual case, is found without folding its case, and a name of
// another length is passed over at once.
std::optional<QVariant> DocumentDefinitions::ParameterValue(const QString& name) const {
  for (const ParameterField& parameter : document_.Parameters()) {
    const QString& declared = parameter.Name();
    if (declared.size() != name.size()) continue;
    if (declared == name || declared.compare(name, Qt::CaseInsensitive) == 0) return parameter.Value();
  }
  return std::nullopt;
}

formula::ExpressionPtr DocumentDefinitions::FormulaField(const QString& name) const {
  // The exact spelling is tried first, then the lower-cased name.
  const auto declared = named_.constFind(name);
  if (declared != named_.cend()) return *declared;
  return formulas_.value(name.toLower());
}

// Fills data and returns the indexes of the rows that pass. Handed rows get both filters checked
// row by row.
std::vector<int> SelectedRows(const ReportDocument& document, const DocumentDefinitions& definitions,
                              db::Connection* connection, std::optional<DataRows>& data) {
  const QString& selectionText = document.RecordSelectionFormula();
  const formula::ExpressionPtr selection = selectionText.trimmed().isEmpty() ? nullptr : formula::Parse(selectionText);
  const std::optional<ReportDocument::ValueSet>& only = document.SelectedValues();
  bool formulaInQuery = false;
  bool valuesInQuery = false;
  if (document.HandedRows()) {
    data.emplace(document.HandedRows());
    data->DeclareSen(document.Definition().senColumns, document.Definition().fileName);
  } else {
    const QString& query = document.SQLQueryString();
    if (query.trimmed().isEmpty()) {
      throw ReportError(QStringLiteral("%1 has no query and no data was handed to it").arg(document.Definition().fileName));
    }
    if (!connection) throw ReportError(QStringLiteral("%1 has no data source").arg(document.Definition().fileName));
    QStringList conditions;
    // When JetCondition gives nothing, the formula stays out of the query and Selects checks it on
    // each row.
    const std::optional<QString> condition = selection ? formula::JetCondition(*selection, definitions) : std::nullopt;
    if (condition) conditions << *condition;
    if (only) conditions << ValuesCondition(*only);
    const std::optional<QString> narrowed =
        conditions.isEmpty() ? std::nullopt : WithCondition(query, conditions.join(QStringLiteral(") AND (")));
    data.emplace(connection->OpenColumnRows(narrowed ? *narrowed : query));
    data->DeclareSen(document.Definition().senColumns, document.Definition().fileName);
    // The formula counts as done by the database only if it was among the conditions. The value
    // set, when there is one, always was.
    formulaInQuery = narrowed && condition;
    valuesInQuery = narrowed.has_value();
  }
  std::optional<QSet<QString>> values;
  if (only && !valuesInQuery) values = QSet<QString>(only->values.cbegin(), only->values.cend());
  std::vector<int> rows;
  for (int i = 0; i < data->RowCount(); ++i) {
    const DataRows::RowView row(*data, i);
    if (values && !HoldsOneOf(row, *only, *values, document)) continue;
    // A row is kept when there is no formula, when the query already applied it, or when Selects
    // accepts the row.
    if (!selection || formulaInQuery || formula::Selects(*selection, definitions, row)) rows.push_back(i);
  }
  return rows;
}

}  // namespace report
