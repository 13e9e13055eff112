/*
 * Lists the distinct pay dates held in the work table and words them as one sentence for the
 * completion message.
 */
#include "exports/ExportPayDates.h"

#include "foundation/ValueText.h"
#include "platform/db/Connection.h"

namespace ExportPayDates {
namespace {

// Beyond this many the dates are told by their number, first and last.
constexpr int kNamedDates = 12;

}  // namespace

QStringList Exported(db::Connection& temp) {
  QStringList dates;
  const db::Recordset rows = temp.OpenNative(
      "SELECT DISTINCT \"Pay Date\" FROM main.Employee_Details_Export WHERE IFNULL(\"Pay Date\", '') <> '' "
      "ORDER BY substr(\"Pay Date\", -4) || substr(\"Pay Date\", 4, 2) || substr(\"Pay Date\", 1, 2)");
  // Blank and Null dates are left out by the query, and ordering by the date reordered as yyyymmdd
  // gives calendar order rather than text order.
  for (const db::Recordset::Row& row : rows.Rows()) dates << SystemFunction::DatabaseValueText(row[0]);
  return dates;
}

QString Sentence(const QStringList& payDates) {
  const QString lead = QStringLiteral("Pay dates exported: ");
  if (payDates.isEmpty()) return lead + QStringLiteral("none.");
  if (payDates.size() == 1) return lead + payDates.front() + ".";
  // Thirteen or more dates give "Pay dates exported: 13, from <first> to <last>."; twelve or fewer
  // are named one by one, with the last after "and".
  if (payDates.size() > kNamedDates)
    return lead + QStringLiteral("%1, from %2 to %3.").arg(payDates.size()).arg(payDates.front(), payDates.back());
  return lead + payDates.mid(0, payDates.size() - 1).join(", ") + " and " + payDates.back() + ".";
}

}  // namespace ExportPayDates
