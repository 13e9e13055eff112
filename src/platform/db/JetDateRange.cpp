/*
 * Rewrites a comparison of Format(column, 'format') with a text constant as a range on the stored
 * date column. FormattedColumnOf recognises the Format arguments. ReadFormat turns the format into
 * a regular expression and a field order, and PeriodOf turns a matching constant into a half-open
 * period of ISO dates. DateRangeCondition or DateRangeBetween then write the bounds.
 * StatementSources is built from a statement's items and maps each qualifier or alias to the table
 * it reads, so that Translation::DateColumnSql can ask isDateColumn_ whether the column is a
 * stored date. Any step that cannot be sure returns nothing.
 */
#include "platform/db/JetDateRange.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "platform/db/JetTranslation.h"
#include "platform/db/JetWords.h"

namespace db::jet {
namespace {

// A bare identifier is a Name token, or a Word that IsJetKeyword does not claim; a parenthesised
// group never counts.
bool IsNameToken(const Item& item) {
  if (item.group) return false;
  if (item.token.kind == TokenKind::Name) return true;
  return item.token.kind == TokenKind::Word && !IsJetKeyword(item.token.text);
}

bool EndsSources(const Item& item) {
  // These are the words that close a FROM list; PassedThroughOf also accepts them as the end of a
  // single-table subquery.
  for (const char* word : {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "ON", "SET", "SELECT"})
    if (item.IsWord(word)) return true;
  return false;
}

// The parts of a date format: each a year (yyyy), month (mm) or day (dd) of
// fixed width, between separators; nothing for any other format.
struct DateFormat {
  QString pattern;           // the regular expression a constant in it matches
  std::vector<char> fields;  // 'y', 'm', 'd' in the order written
};

std::optional<DateFormat> ReadFormat(const QString& format) {
  DateFormat read;
  // Each separator is copied as an escaped literal. Every other character starts a run of equal
  // characters that must be exactly yyyy, mm, MM or dd. "MM-yyyy" yields the pattern
  // (\d{2})\-(\d{4}) with fields m, y, while "yy" or "hh:nn" yield nothing.
  for (qsizetype at = 0; at < format.size();) {
    const QChar c = format[at];
    if (c == '-' || c == '/' || c == '.' || c == ' ') {
      read.pattern += QRegularExpression::escape(QString(c));
      ++at;
      continue;
    }
    qsizetype run = at;
    while (run < format.size() && format[run] == c) ++run;
    const QString part = format.mid(at, run - at);
    if (part == QLatin1String("yyyy")) {
      read.fields.push_back('y');
      read.pattern += QStringLiteral("(\\d{4})");
    } else if (part == QLatin1String("mm") || part == QLatin1String("MM")) {
      read.fields.push_back('m');
      read.pattern += QStringLiteral("(\\d{2})");
    } else if (part == QLatin1String("dd")) {
      read.fields.push_back('d');
      read.pattern += QStringLiteral("(\\d{2})");
    } else {
      return std::nullopt;
    }
    at = run;
  }
  const auto has = [&read](char field) { return std::count(read.fields.begin(), read.fields.end(), field); };
  // The format needs exactly one year, at most one month and one day, and no day without a month,
  // so "yyyy-dd" is refused.
  if (has('y') != 1 || has('m') > 1 || has('d') > 1 || (has('d') && !has('m'))) return std::nullopt;
  return read;
}

// Whether the format's text orders as its dates do: the year first, then the
// month, then the day, each of fixed width.
bool Ordered(const DateFormat& format) {
  // Each field has a fixed width, so only these field orders make text order agree with date
  // order. "2026-06" sorts before "2027-01" both as text and as dates, while "06-2026" sorts after
  // "01-2027" as text although it is earlier.
  static const std::vector<std::vector<char>> kOrdered = {{'y'}, {'y', 'm'}, {'y', 'm', 'd'}};
  return std::find(kOrdered.begin(), kOrdered.end(), format.fields) != kOrdered.end();
}

// The stored dates a constant in the format stands for: [start, end).
struct Period {
  QString start;
  QString end;
};

std::optional<Period> PeriodOf(const DateFormat& format, const QString& constant) {
  const QRegularExpressionMatch match =
      QRegularExpression(QRegularExpression::anchoredPattern(format.pattern)).match(constant);
  if (!match.hasMatch()) return std::nullopt;
  // Fields the format leaves out start at their first value, so "2026" alone starts on 1 January.
  int year = 0, month = 1, day = 1;
  for (size_t i = 0; i < format.fields.size(); ++i) {
    const int value = match.captured(static_cast<int>(i) + 1).toInt();
    (format.fields[i] == 'y' ? year : format.fields[i] == 'm' ? month : day) = value;
  }
  const QDate start(year, month, day);
  // Years below 1000 are refused, and QDate refuses impossible parts such as month 13 or 30
  // February.
  if (year < 1000 || !start.isValid()) return std::nullopt;
  const size_t parts = format.fields.size();
  // The end lies one step of the finest field later. 'MM-yyyy' with '06-2026' gives [2026-06-01,
  // 2026-07-01), and a format with a day gives the next day.
  const QDate end = parts == 1 ? start.addYears(1) : parts == 2 ? start.addMonths(1) : start.addDays(1);
  // The year 9999 under 'yyyy' is refused here, because its end would be 10000-01-01.
  if (end.year() > 9999) return std::nullopt;
  const QString iso = QStringLiteral("yyyy-MM-dd");
  return Period{start.toString(iso), end.toString(iso)};
}

// Bound("d", ">=", "2026-06-01") gives d >= '2026-06-01'.
QString Bound(const QString& columnSql, const char* op, const QString& date) {
  return columnSql + ' ' + QLatin1String(op) + " '" + date + '\'';
}

}  // namespace

std::optional<FormattedColumn> FormattedColumnOf(const Item& arguments) {
  const Items& inner = arguments.inner;
  FormattedColumn formatted;
  // comma is the index of the comma: 1 for column, 'format' and 3 for qualifier . column ,
  // 'format'. Any other shape, such as an expression or a third argument, gives nothing.
  size_t comma = 1;
  if (inner.size() == 5 && IsNameToken(inner[0]) && inner[1].IsSymbol(".") && IsNameToken(inner[2])) {
    formatted.qualifier = NameOf(inner[0].token);
    formatted.column = NameOf(inner[2].token);
    comma = 3;
  } else if (inner.size() == 3 && IsNameToken(inner[0])) {
    formatted.column = NameOf(inner[0].token);
  } else {
    return std::nullopt;
  }
  const Item& format = inner[comma + 1];
  // The format must be a plain string token, and its value, not its source text, is the format.
  if (!inner[comma].IsSymbol(",") || format.group || format.token.kind != TokenKind::String) return std::nullopt;
  formatted.format = format.token.value;
  return formatted;
}

StatementSources::StatementSources(const Items& statement) { Read(statement); }

// FROM a [AS] x, (SELECT ...) AS y INNER JOIN b ON ...: each source after
// FROM, JOIN or a comma among the sources; subqueries anywhere are read too.
void StatementSources::Read(const Items& items) {
  // expectSource means the next item names a source; inSources means the scan is inside a FROM
  // list, where a comma starts another source.
  bool expectSource = false;
  bool inSources = false;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.IsWord("FROM") || item.IsWord("JOIN")) {
      expectSource = inSources = true;
      continue;
    }
    // Cleared before the comma test, so that a comma after WHERE or in a SELECT list is not taken
    // as a new source.
    if (EndsSources(item)) inSources = false;
    if (inSources && item.IsSymbol(",")) {
      expectSource = true;
      continue;
    }
    if (!expectSource) {
      // Items outside source position are still searched, so FROM lists inside IN (SELECT ...) or
      // other groups add their tables too.
      if (item.group) Read(item.inner);
      continue;
    }
    expectSource = false;
    QString table;
    std::optional<PassedThrough> passedThrough;
    if (item.group) {
      const bool subquery = !item.inner.empty() && item.inner.front().IsWord("SELECT");
      if (subquery) {
        // Any subquery makes the table of an unqualified column uncertain, so TableOf then answers
        // "" for no qualifier.
        derived_ = true;
        passedThrough = PassedThroughOf(item.inner);
        Read(item.inner);
      } else {
        // A parenthesised join such as (a INNER JOIN b ON ...) is reread with FROM in front, so
        // that its first item counts as a source. The continue below means an alias after the
        // group is not recorded.
        Item from;
        from.token.kind = TokenKind::Word;
        from.token.text = QStringLiteral("FROM");
        Items sources{from};
        sources.insert(sources.end(), item.inner.begin(), item.inner.end());
        Read(sources);
        continue;
      }
    } else if (IsNameToken(item)) {
      table = NameOf(item.token);
      tables_ << table;
    } else {
      // Anything else, such as a keyword, is no source; the expectation ends without recording
      // anything.
      continue;
    }
    size_t next = i + 1;
    if (next < items.size() && items[next].IsWord("AS")) ++next;
    if (next < items.size() && IsNameToken(items[next])) {
      const QString alias = NameOf(items[next].token).toLower();
      const auto known = aliases_.constFind(alias);
      // An alias seen twice for different tables maps to "", so TableOf cannot pick one. A
      // subquery's alias maps to "" because table stays empty for it.
      aliases_.insert(alias, known == aliases_.cend() || *known == table ? table : QString());
      // A repeated alias drops its pass-through entry, so TableOfColumn falls back to TableOf for
      // it.
      if (known != aliases_.cend()) derivedAliases_.remove(alias);
      else if (passedThrough) derivedAliases_.insert(alias, *passedThrough);
      // Skips past the alias so it is not read again as an item.
      i = next;
    }
  }
}

QString StatementSources::TableOf(const QString& qualifier) const {
  if (qualifier.isEmpty()) {
    QStringList distinct;
    for (const QString& table : tables_)
      if (!distinct.contains(table, Qt::CaseInsensitive)) distinct << table;
    // tables_ holds names from every nesting level. "FROM Payslip WHERE x IN (SELECT ... FROM
    // Staff)" therefore has two tables, and an unqualified column has none.
    return !derived_ && distinct.size() == 1 ? distinct.front() : QString();
  }
  const auto alias = aliases_.constFind(qualifier.toLower());
  // An alias wins over a table of the same name; its value may be "" when it is ambiguous or names
  // a subquery.
  if (alias != aliases_.cend()) return *alias;
  // A table's own name is accepted, and returned in the case the caller wrote it.
  return tables_.contains(qualifier, Qt::CaseInsensitive) ? qualifier : QString();
}

QString StatementSources::TableOfColumn(const QString& qualifier, const QString& column) const {
  const auto derived = derivedAliases_.constFind(qualifier.toLower());
  // When the qualifier is not a subquery alias, the ordinary rules of TableOf apply.
  if (derived == derivedAliases_.cend()) return TableOf(qualifier);
  const QStringList& columns = derived->columns;
  // The column is lower-cased to match the names PassedThroughOf stored. A column the subquery
  // computes or renames is absent, so it gets "".
  return columns.contains(QStringLiteral("*")) || columns.contains(column.toLower()) ? derived->table : QString();
}

// SELECT [DISTINCT] a, t.b, * FROM t [[AS] x] [WHERE ...]: the columns written
// as bare names keep their stored values; nothing for a subquery that reads
// more than one source or a table it names no further.
std::optional<StatementSources::PassedThrough> StatementSources::PassedThroughOf(const Items& subquery) {
  PassedThrough passed;
  // Index 0 is the SELECT word that Read checked before calling.
  size_t i = 1;
  if (i < subquery.size() && subquery[i].IsWord("DISTINCT")) ++i;
  std::vector<const Item*> entry;
  const auto closeEntry = [&] {
    // An entry counts only as a lone name or *, or as qualifier.name or qualifier.*. "a AS b", "a
    // + b" and calls are dropped, so a renamed or computed column is never taken for a stored one.
    const bool bare = entry.size() == 1 && (IsNameToken(*entry[0]) || entry[0]->IsSymbol("*"));
    const bool qualified = entry.size() == 3 && IsNameToken(*entry[0]) && entry[1]->IsSymbol(".") &&
                           (IsNameToken(*entry[2]) || entry[2]->IsSymbol("*"));
    if (bare || qualified) {
      const Item& name = *entry.back();
      passed.columns << (name.IsSymbol("*") ? QStringLiteral("*") : NameOf(name.token).toLower());
    }
    entry.clear();
  };
  for (; i < subquery.size() && !subquery[i].IsWord("FROM"); ++i) {
    if (subquery[i].IsSymbol(",")) closeEntry();
    else entry.push_back(&subquery[i]);
  }
  // The last entry before FROM has no comma after it, so it is closed here.
  closeEntry();
  // Gives nothing when FROM is missing, or is followed by a group rather than a table name.
  if (i + 1 >= subquery.size() || subquery[i + 1].group || !IsNameToken(subquery[i + 1])) return std::nullopt;
  passed.table = NameOf(subquery[i + 1].token);
  size_t next = i + 2;
  if (next < subquery.size() && subquery[next].IsWord("AS")) ++next;
  if (next < subquery.size() && IsNameToken(subquery[next])) ++next;
  // After the table and an optional alias, only the end or a word from EndsSources may follow; a
  // comma or a join means more than one source.
  if (next < subquery.size() && !EndsSources(subquery[next])) return std::nullopt;
  return passed;
}

std::optional<QString> DateRangeCondition(const QString& columnSql, const QString& format, const QString& op,
                                          const QString& constant) {
  const std::optional<DateFormat> read = ReadFormat(format);
  if (!read) return std::nullopt;
  const std::optional<Period> period = PeriodOf(*read, constant);
  if (!period) return std::nullopt;
  // = needs no ordering, since the period holds exactly the dates whose formatted text equals the
  // constant, whatever the field order.
  if (op == QLatin1String("="))
    return '(' + Bound(columnSql, ">=", period->start) + " AND " + Bound(columnSql, "<", period->end) + ')';
  if (!Ordered(*read)) return std::nullopt;
  if (op == QLatin1String(">=")) return '(' + Bound(columnSql, ">=", period->start) + ')';
  // With 'yyyy-mm' and '2026-06', > becomes >= '2026-07-01' and <= becomes < '2026-07-01', since
  // every June date formats equal to the constant.
  if (op == QLatin1String(">")) return '(' + Bound(columnSql, ">=", period->end) + ')';
  if (op == QLatin1String("<")) return '(' + Bound(columnSql, "<", period->start) + ')';
  if (op == QLatin1String("<=")) return '(' + Bound(columnSql, "<", period->end) + ')';
  // <> and any other operator are not rewritten.
  return std::nullopt;
}

std::optional<QString> DateRangeBetween(const QString& columnSql, const QString& format, const QString& low,
                                        const QString& high) {
  const std::optional<DateFormat> read = ReadFormat(format);
  if (!read || !Ordered(*read)) return std::nullopt;
  const std::optional<Period> from = PeriodOf(*read, low);
  const std::optional<Period> to = PeriodOf(*read, high);
  if (!from || !to) return std::nullopt;
  // The high bound's whole period is included: 'yyyy' between '2024' and '2025' gives >=
  // '2024-01-01' AND < '2026-01-01'.
  return '(' + Bound(columnSql, ">=", from->start) + " AND " + Bound(columnSql, "<", to->end) + ')';
}

QString MirroredOperator(const QString& op) {
  // '06-2026' < Format(...) is handled as Format(...) > '06-2026'.
  if (op == QLatin1String("<")) return QStringLiteral(">");
  if (op == QLatin1String(">")) return QStringLiteral("<");
  if (op == QLatin1String("<=")) return QStringLiteral(">=");
  if (op == QLatin1String(">=")) return QStringLiteral("<=");
  return op;
}

std::optional<QString> Translation::DateColumnSql(const FormattedColumn& formatted) const {
  // Without a date-column callback, no column can be confirmed as a date.
  if (!isDateColumn_) return std::nullopt;
  const QString table = sources_.TableOfColumn(formatted.qualifier, formatted.column);
  if (table.isEmpty() || !isDateColumn_(table, formatted.column)) return std::nullopt;
  const QString column = QuotedName(formatted.column);
  // The qualifier is kept as written, so the condition names the same alias as the rest of the
  // statement.
  return formatted.qualifier.isEmpty() ? column : QuotedName(formatted.qualifier) + '.' + column;
}

std::optional<QString> Translation::DateRange(const Operand& left, const QString& op, const Operand& right) const {
  // The formatted column may stand on either side, and the other side must be a text literal.
  const bool onLeft = left.formatted && right.textLiteral;
  if (!onLeft && !(right.formatted && left.textLiteral)) return std::nullopt;
  const Operand& formatted = onLeft ? left : right;
  const std::optional<QString> column = DateColumnSql(*formatted.formatted);
  if (!column) return std::nullopt;
  // The operator is mirrored only when the constant stands on the left.
  return DateRangeCondition(*column, formatted.formatted->format, onLeft ? op : MirroredOperator(op),
                            (onLeft ? right : left).literal);
}

std::optional<QString> Translation::DateRangeBetween(const Operand& value, const Operand& low,
                                                     const Operand& high) const {
  if (!value.formatted || !low.textLiteral || !high.textLiteral) return std::nullopt;
  const std::optional<QString> column = DateColumnSql(*value.formatted);
  if (!column) return std::nullopt;
  // Qualified with jet:: to call the free function rather than this member of the same name.
  return jet::DateRangeBetween(*column, value.formatted->format, low.literal, high.literal);
}

}  // namespace db::jet
