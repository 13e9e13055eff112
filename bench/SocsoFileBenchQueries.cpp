#include "SocsoFileBenchQueries.h"

#include "BenchSql.h"

QString SocsoFileQuery(const QString& period, const QStringList& employeeNumbers, bool eis) {
  return "SELECT e.Employee_No, e.Employee_Name, e.IC_No, e.SOCSO_Code, sum(p.SOCSO_Base), sum(p.EESSOCSO), "
         "sum(p.EERSOCSO), sum(p.EESSIP), sum(p.EERSIP) FROM Employee e INNER JOIN Payslip p "
         "ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND p.Employee_No IN (" + SqlInList(employeeNumbers) +
         ") AND " +
         (eis ? "p.EESSIP + p.EERSIP > 0" : "p.EESSOCSO + p.EERSOCSO > 0") +
         " GROUP BY e.Employee_No ORDER BY e.Employee_No";
}

QString RhbRowsQuery(const QString& period, const QStringList& businessUnits, const RhbRows& rows) {
  // Half a sen above the largest amount, so that a sum a float's width above
  // it still counts as fitting, as its two-decimal text does.
  const QString largest = QString::number(kLargestTextAmount + 0.005, 'f', 3);
  QStringList having;
  if (rows.eis) having << "sum(p.EESSIP + p.EERSIP) > 0";
  if (rows.fittingAmounts) having << "sum(p.EESSOCSO + p.EERSOCSO) < " + largest;
  return "SELECT e.Employee_No, e.Employee_Name, e.IC_No, e.Passport_No, e.SOCSO_Code, "
         "sum(p.EESSOCSO + p.EERSOCSO), sum(p.EESSIP + p.EERSIP) FROM Employee e INNER JOIN Payslip p "
         "ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND p.EESSOCSO + p.EERSOCSO > 0 AND p.BU_Code IN (" +
         SqlInList(businessUnits) + ")" + (rows.localOnly ? " AND NOT coalesce(e.Foreign_Workers, 0)" : "") +
         " GROUP BY e.Employee_No" + (having.isEmpty() ? QString() : " HAVING " + having.join(" AND ")) +
         " ORDER BY e.Employee_Name";
}
