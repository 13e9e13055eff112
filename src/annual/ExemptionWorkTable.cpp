/*
 * Sums Tax_Exemption over the year's EA_Form rows whose employee is now in the tax area, and drops
 * Tax_Exemption_Update when that sum is not above zero. A failed read returns before anything is
 * dropped.
 */
#include "annual/ExemptionWorkTable.h"

#include "platform/db/BoundQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace annual {

void RunUpdateExemption(db::Connection& company, const QString& year, const QString& taxArea) {
  double exemptions = 0;
  try {
    const db::Recordset sum = db::OpenBound(
        company,
        "SELECT Sum(EA_Form.Tax_Exemption) AS Tax_ExemptionOfSum FROM EA_Form INNER JOIN Employee ON "
        "EA_Form.Employee_No = Employee.Employee_No WHERE EA_Form.EA_Year = ? AND Employee.Tax_Area = ?",
        {year, taxArea});
    if (!sum.Eof()) exemptions = sum.Fields(0).toDouble();
  } catch (const db::DbError&) {
    return;
  }
  // A sum of no rows is Null, which reads as 0 here, so a year with no statements also drops the
  // table.
  if (exemptions > 0) return;
  try {
    company.Execute("DROP TABLE Tax_Exemption_Update");
  } catch (const db::DbError&) {
    // Passed over: there is no work table to drop.
  }
}

}  // namespace annual
