/*
 * Builds the clerk's message for a failure over amounts stored as none, naming each amount with
 * its employee from the company database, or by number alone when that reading fails.
 */
#include "catalogue/ReportNoAmounts.h"

#include "diskfiles/UnreadAmounts.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

std::optional<QString> NoAmountsMessage(const db::DbError& failure, const QString& lead) {
  // Nothing for any other failure, or for one that lists no amount, so the caller handles it as
  // before.
  if (!failure.NotAnAmount() || failure.NoAmounts().empty()) return std::nullopt;
  std::vector<diskfiles::UnreadAmount> named;
  try {
    named = diskfiles::NamedNoAmounts(DBConnection::CompanyConnection(), failure.NoAmounts());
  } catch (const db::DbError&) {
    // Without the employees' names the amounts are named by number alone.
    for (const db::StoredNoAmount& a : failure.NoAmounts())
      named.push_back({a.employeeNo, {}, a.payslipNo, a.column, a.shown, {}});
  }
  return diskfiles::UnreadAmountsText(named, lead, QStringLiteral("ask for the report again"));
}

QString ReportNotShownLead(const QString& report) {
  return QStringLiteral("The report \"%1\" is not shown: an amount of the payroll is stored as no amount:").arg(report);
}
