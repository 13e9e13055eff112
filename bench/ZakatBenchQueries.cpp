/*
 * Builds the SQL text of the zakat screen's work for the engine directly. Every query filters on
 * one month of pay dates from PeriodStart, via the shared ZakatPayslips fragment or the same
 * DateRange inline. Only payslips with a non-zero ThisZakat are kept. The list and file queries
 * sum per employee, while the report rebuild inserts a row per payslip.
 */
#include "ZakatBenchQueries.h"

#include "BenchSql.h"
#include "platform/db/SqlText.h"

namespace {

// Shared FROM/WHERE: employee joined to payslip, pay dates in the month from first, non-zero
// zakat, and business unit in the given list.
QString ZakatPayslips(const QDate& first, const QStringList& businessUnits) {
  return "FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", first, 1) + " AND p.ThisZakat <> 0 AND p.BU_Code IN (" + SqlInList(businessUnits) + ")";
}

}  // namespace

// The HAVING on the rounded sum drops employees whose month nets to zero or less. The LEFT JOIN
// keeps employees whose nationality has no Nationality row, with a null Country_Code.
QString ZakatListQuery(const QString& period, const QStringList& businessUnits) {
  return "SELECT g.*, n.Country_Code FROM (SELECT e.Employee_No, e.Employee_Name, e.IC_No, e.New_IC_No, "
         "e.Old_IC_No, e.Passport_No, e.Foreign_Workers, e.Nationality, sum(p.ThisZakat) AS ThisZakat " +
         ZakatPayslips(PeriodStart(period), businessUnits) +
         " GROUP BY e.Employee_No HAVING round(sum(p.ThisZakat), 2) > 0"
         ") g LEFT JOIN Nationality n ON n.Nationality_Code = g.Nationality ORDER BY g.Employee_Name";
}

QString ZakatMarkQuery(const QString& table, const QString& period) {
  return "SELECT * FROM " + table + " WHERE Pay_Period = " + db::SqlLiteral(period);
}

// Order matters: clear, then this month's zakat with Previous_Zakat 0, then last month's with
// This_Zakat 0. An employee paid in both months gets separate rows.
QStringList ZakatReportTableRebuild(const QString& period, const QStringList& businessUnits) {
  const QDate first = PeriodStart(period);
  const QString insert = QStringLiteral("INSERT INTO tblReport_Zakat (Employee_No, Previous_Zakat, This_Zakat) ");
  return {QStringLiteral("DELETE FROM tblReport_Zakat"),
          insert + "SELECT e.Employee_No, 0, p.ThisZakat " + ZakatPayslips(first, businessUnits),
          insert + "SELECT e.Employee_No, p.ThisZakat, 0 " + ZakatPayslips(first.addMonths(-1), businessUnits)};
}

// Sorted by employee number, unlike the list's order by name.
QString ZakatFileQuery(const QString& period, const QStringList& employeeNumbers) {
  return "SELECT e.Employee_No, e.Employee_Name, e.Old_IC_No, e.New_IC_No, sum(p.ThisZakat) AS TotalZakat "
         "FROM Payslip p INNER JOIN Employee e ON p.Employee_No = e.Employee_No WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND p.ThisZakat <> 0 AND p.Employee_No IN (" +
         SqlInList(employeeNumbers) + ") GROUP BY e.Employee_No ORDER BY e.Employee_No";
}
