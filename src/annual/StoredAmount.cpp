/*
 * Reads a statement's stored amounts one way. SenFigure turns any stored value into a figure
 * rounded to the sen, or nothing, and the rest build on it. ShownFigure and BoxText render that
 * figure, and BoxName maps a column to its screen name. UnreadAmounts queries for refused values,
 * while ToTheSen rewrites a loaded recordset's amount columns to whole sen and drops each
 * statement holding a refused amount.
 */
#include "annual/StoredAmount.h"

#include <QSet>
#include <QStringList>
#include <cmath>

#include "annual/EaStatementFields.h"
#include "foundation/NumericText.h"
#include "foundation/ShownValue.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace annual {
namespace {

using BorangE::ExactAmount;

// A message box stays readable: the rest are counted.
constexpr int kNamedAtMost = 15;

// The statement's amount columns, in lower case.
const QSet<QString>& AmountColumns() {
  // This set is built once, on first call, from the amount boxes of the field rules, lower-cased
  // so ToTheSen can match origin columns in any case.
  static const QSet<QString> columns = [] {
    QSet<QString> all;
    for (const EaStatement::FieldRule& rule : EaStatement::FieldRules())
      if (rule.column && EaStatement::IsAmountBox(rule.value)) all.insert(QString::fromLatin1(rule.column).toLower());
    return all;
  }();
  return columns;
}

QString Text(const db::Recordset::Row& row, int column) {
  // A negative column index reads as empty text, the same as a Null.
  return column < 0 || db::Recordset::IsNull(row[column]) ? QString() : row[column].toString();
}

// A figure to the sen as a whole number of sen; nothing past what 64 bits
// count.
std::optional<qint64> WholeSen(const ExactAmount& figure) {
  bool fits = false;
  // Rounded(2) gives two decimals, so removing the point leaves the count of sen: "1200.50"
  // becomes 120050. A count past 64 bits fails toLongLong and gives nothing.
  const qint64 sen = figure.Rounded(2).remove('.').toLongLong(&fits);
  return fits ? std::optional(sen) : std::nullopt;
}

}  // namespace

std::optional<ExactAmount> SenFigure(const QVariant& stored) {
  if (db::Recordset::IsNull(stored)) return ExactAmount::Of(QVariant());
  switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      // Infinity and NaN cannot be rounded, so they are refused here. Finite floats fall through
      // to the integer cases.
      if (!std::isfinite(stored.toDouble())) return std::nullopt;
      [[fallthrough]];
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
      return ExactAmount::Of(stored).RoundedAmount(2);
    case QMetaType::QString: {
      // Blank text counts as Null and gives 0.00. Other text must pass PlainAmount, so "1,200.00"
      // gives 1200.00 and "abc" gives nothing.
      if (stored.toString().trimmed().isEmpty()) return ExactAmount::Of(QVariant());
      const std::optional<QString> plain = SystemFunction::NumericText::PlainAmount(stored.toString());
      if (!plain) return std::nullopt;
      return ExactAmount::Of(*plain).RoundedAmount(2);
    }
    default:
      return std::nullopt;
  }
}

QString ShownFigure(const ExactAmount& sen) {
  QString shown = sen.Rounded(2);
  const qsizetype first = shown.startsWith('-') ? 1 : 0;
  // A comma goes in every three digits left of the point, stopping before a leading minus. In
  // "-1234567.00" the point is at 8, so commas go in at 5 and then 2, giving "-1,234,567.00".
  for (qsizetype at = shown.indexOf('.') - 3; at > first; at -= 3) shown.insert(at, ',');
  return shown;
}

QString BoxText(const QVariant& stored) {
  const std::optional<ExactAmount> sen = SenFigure(stored);
  return sen ? sen->Rounded(2) : stored.toString();
}

QString BoxName(const QString& column) {
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules())
    if (rule.column && column.compare(QLatin1String(rule.column), Qt::CaseInsensitive) == 0 && *rule.name)
      return QString::fromUtf8(rule.name);
  return column;
}

QString UnreadAmountsNote(const std::vector<UnreadAmount>& amounts, const QString& lead) {
  if (amounts.empty()) return {};
  QStringList lines{lead};
  for (int i = 0; i < std::ssize(amounts) && i < kNamedAtMost; ++i) {
    const UnreadAmount& a = amounts[i];
    lines << SystemFunction::ShownValue(a.employeeNo) + " " + SystemFunction::ShownValue(a.name) +
                 ", the employee's statement of " + a.area + ": " + a.box + " holds " +
                 SystemFunction::QuotedValue(a.stored);
  }
  if (std::ssize(amounts) > kNamedAtMost) lines << QStringLiteral("and %1 more.").arg(std::ssize(amounts) - kNamedAtMost);
  return lines.join('\n');
}

QString LeftOutAsUnread(const QString& year, const QString& leftOutOf) {
  return "Left out of " + leftOutOf + ", as an amount of the statement of " + year +
         " is stored as no amount: on the statement screen, type in each box named the amount it stands for, and "
         "save.";
}

std::vector<UnreadAmount> UnreadAmounts(db::Connection& company, const QString& year, const QString& area) {
  QStringList columns, texts;
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules())
    if (rule.column && EaStatement::IsAmountBox(rule.value)) {
      columns << QString::fromLatin1(rule.column);
      // The WHERE clause keeps only rows where some amount column is a text, a blob or infinity.
      // The literals 9e999 and -9e999 overflow a double to plus and minus infinity.
      texts << "typeof(" + columns.last() + ") IN ('text', 'blob') OR " + columns.last() + " IN (9e999, -9e999)";
    }
  // Only a text, a blob or infinity can be no amount: the other rows need no
  // reading.
  const db::Recordset rows = company.OpenNative(
      "SELECT Employee_No, Employee_Name, TAX_Area, " + columns.join(", ") +
      " FROM EA_Form_New WHERE EA_Year = " + db::SqlLiteral(year) + " AND TAX_Area = " + db::SqlLiteral(area) +
      " AND (" + texts.join(" OR ") + ") ORDER BY Employee_No");
  std::vector<UnreadAmount> unread;
  for (const db::Recordset::Row& row : rows.Rows())
    for (int i = 0; i < std::ssize(columns); ++i)
      if (!SenFigure(row[3 + i]))
        unread.push_back({Text(row, 0), Text(row, 1), Text(row, 2), BoxName(columns[i]), row[3 + i].toString()});
  return unread;
}

StatementRows ToTheSen(const db::Recordset& rows) {
  const std::vector<db::Recordset::Column>& columns = rows.Columns();
  std::vector<int> amounts;
  // Only columns whose origin is an EA_Form_New amount column are converted. A same-named column
  // of another table is left as it is.
  for (int i = 0; i < std::ssize(columns); ++i)
    if (columns[i].originTable.compare(QLatin1String("EA_Form_New"), Qt::CaseInsensitive) == 0 &&
        AmountColumns().contains(columns[i].originColumn.toLower()))
      amounts.push_back(i);
  const int employee = rows.FieldIndex(QStringLiteral("Employee_No"));
  const int name = rows.FieldIndex(QStringLiteral("Employee_Name"));
  const int area = rows.FieldIndex(QStringLiteral("TAX_Area"));
  const auto statementOf = [&](const db::Recordset::Row& row) {
    // The key joins employee and area, upper-cased, with a unit separator, so "E1"/"KL" and
    // "e1"/"kl" are one statement.
    return Text(row, employee).toUpper() + QChar(0x1F) + Text(row, area).toUpper();
  };

  StatementRows read;
  QSet<QString> unreadStatements;
  QSet<QString> named;
  std::vector<db::Recordset::Row> figures;
  figures.reserve(rows.Rows().size());
  for (db::Recordset::Row row : rows.Rows()) {
    for (const int column : amounts) {
      if (db::Recordset::IsNull(row[column])) continue;
      const std::optional<ExactAmount> figure = SenFigure(row[column]);
      const std::optional<qint64> sen = figure ? WholeSen(*figure) : std::nullopt;
      if (sen) {
        // The amount is replaced by its whole sen as a 64-bit integer, so a stored 12.345 becomes
        // 1235.
        row[column] = QVariant::fromValue(*sen);
        continue;
      }
      const QString statement = statementOf(row);
      unreadStatements.insert(statement);
      const QString box = BoxName(columns[column].originColumn);
      // An unread amount is named once per statement and box, even when that statement spans
      // several rows.
      if (!named.contains(statement + QChar(0x1F) + box)) {
        named.insert(statement + QChar(0x1F) + box);
        read.unread.push_back({Text(row, employee), Text(row, name), Text(row, area), box, row[column].toString()});
      }
    }
    figures.push_back(std::move(row));
  }
  // Rows are removed only after all have been scanned, since a later row can mark a statement
  // whose earlier rows were already kept.
  std::erase_if(figures, [&](const db::Recordset::Row& row) { return unreadStatements.contains(statementOf(row)); });
  read.rows = db::Recordset(columns, std::move(figures));
  return read;
}

}  // namespace annual
