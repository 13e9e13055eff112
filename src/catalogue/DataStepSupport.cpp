/*
 * Turns launcher fields into what the data steps pass on: dd-mm-yyyy dates become ISO text,
 * day-month-year text or a condition on stored dates, and ticked business units become a heading.
 * It reads one company row and hands values to the opened report by position. Each database and
 * report call runs inside Guarded, so an ordinary failure leaves nullopt or an unchanged parameter
 * instead of stopping the step.
 */
#include "catalogue/DataStepSupport.h"

#include <QDate>
#include <algorithm>
#include <QStringList>

#include "catalogue/ReportDeclare.h"
#include "foundation/DBConnection.h"
#include "foundation/UnitsWithoutRow.h"

namespace DataStep {
namespace {

// The launcher writes dates dd-mm-yyyy; one-digit days and months are read too.
QDate LauncherDate(const QString& text) {
  // The year must have four digits, while day and month may have one or two, so "1-2-2024" reads
  // as 1 February 2024 and "01-02-24" is refused.
  const QStringList parts = text.trimmed().split(QLatin1Char('-'));
  if (parts.size() != 3 || parts[2].size() != 4) return {};
  bool dayOk = false, monthOk = false, yearOk = false;
  // QDate marks an impossible day such as 31-02-2024 invalid, and a part that is not a number
  // fails toInt; either way the result is an invalid date.
  const QDate date(parts[2].toInt(&yearOk), parts[1].toInt(&monthOk), parts[0].toInt(&dayOk));
  return dayOk && monthOk && yearOk ? date : QDate();
}

}  // namespace

QString TextField(const LauncherValues& launcher, int index) { return launcher.TextFieldText(index).value_or(QString()); }

QString ComboBoxField(const LauncherValues& launcher, int index) {
  return launcher.ComboBoxFieldText(index).value_or(QString());
}

QString IsoDate(const QString& launcherDate) {
  const QDate date = LauncherDate(launcherDate);
  return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString StoredDateRange(const QString& column, const QString& from, const QString& to) {
  // A from that is no date gives "column >= ''", which every stored text meets.
  const QString range = column + " >= '" + IsoDate(from) + '\'';
  const QDate last = LauncherDate(to);
  if (!last.isValid()) return range + " AND " + column + " < ''";
  const QDate after = last.addDays(1);
  // The last day of year 9999 is the end of every date.
  if (after.year() > 9999) return range;
  // Example: to "31-12-2024" gives "column < '2025-01-01'", so a stored "2024-12-31 17:30:00" is
  // still inside the range.
  return range + " AND " + column + " < '" + after.toString(QStringLiteral("yyyy-MM-dd")) + '\'';
}

QString IsoDateOrText(const QString& launcherDate) {
  const QString iso = IsoDate(launcherDate);
  return iso.isEmpty() ? launcherDate : iso;
}

QString DayMonthYear(const QString& launcherDate) {
  const QDate date = LauncherDate(launcherDate);
  return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString PayModeWord(const QString& payMode) {
  if (payMode == QLatin1String("D")) return QStringLiteral("Daily");
  if (payMode == QLatin1String("M")) return QStringLiteral("Monthly");
  if (payMode.isEmpty()) return QStringLiteral("ALL");
  return payMode;
}

QStringList TickedBusinessUnits(const LauncherValues& launcher) {
  QStringList codes;
  for (const LauncherValues::BusinessUnit& row : launcher.businessUnits)
    if (row.ticked) codes << row.code;
  return codes;
}

QString TickedHeading(const QStringList& ticked, int listed) {
  constexpr int kNamed = 12;
  // Example: 15 of 20 listed units ticked names the first twelve, then "and 3 more".
  if (ticked.isEmpty() || ticked.size() == listed) return QStringLiteral("All");
  QStringList named;
  for (const QString& code : ticked.first(std::min<qsizetype>(ticked.size(), kNamed)))
    named << (SystemFunction::IsBlankCode(code) ? kBlankCodeShown : code);
  if (ticked.size() <= kNamed) return named.join(QStringLiteral(", "));
  return QStringLiteral("%1 and %2 more").arg(named.join(QStringLiteral(", ")), QString::number(ticked.size() - kNamed));
}

std::optional<db::Recordset> FirstRow(const QString& jetQuery) {
  std::optional<db::Recordset> rows;
  Guarded([&] {
    db::Recordset read = DBConnection::CompanyConnection().OpenRecordset(jetQuery);
    // Only a read with rows is kept, so an empty result and a failed query both return nullopt.
    if (read.RecordCount() > 0) rows = std::move(read);
  });
  return rows;
}

std::optional<QString> ColumnText(const std::optional<db::Recordset>& rows, const char* column) {
  if (!rows) return std::nullopt;
  std::optional<QString> text;
  Guarded([&] {
    const QVariant value = rows->Fields(QLatin1String(column));
    if (!db::Recordset::IsNull(value)) text = value.toString();
  });
  return text;
}

void Pass(int position, const std::optional<QVariant>& value) {
  if (!value) return;
  Guarded([&] { ReportDeclare::OpenedReport().ParameterFields(position).AddValue(*value); });
}

void PassList(int position, const QStringList& values) {
  Guarded([&] {
    report::ParameterField& parameter = ReportDeclare::OpenedReport().ParameterFields(position);
    // Values added earlier at this position are cleared first, so they never mix with the new
    // list.
    parameter.ClearValues();
    for (const QString& value : values) parameter.AddValue(value);
  });
}

}  // namespace DataStep
