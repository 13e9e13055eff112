#include "TaxReturnBenchQueries.h"

#include "BenchSql.h"
#include "platform/db/SqlText.h"

// The month's tax per employee of the area, every payslip of the month summed
// (one that nets to nothing adds its base), grouped by the employee's key, with
// the period's print and disk marks each read once by the index on the period
// and grouped per employee: the marks tables have no index on the employee, so
// a join on them would search the period's marks again for every row.
QString TaxListQuery(const QString& period, const QString& taxArea, const QStringList& businessUnits) {
  const QString month = db::SqlLiteral(period);
  const QString area = db::SqlLiteral(taxArea);
  return "SELECT g.*, n.Country_Code, coalesce(r.Printed, 'No') AS Printed, coalesce(d.Disk, 'No') AS Disk FROM ("
         "SELECT e.Employee_No, e.Employee_Name, sum(p.TaxAfterZakat) AS Tax, sum(p.CP38) AS CP38, "
         "sum(p.Tax_Base) AS Tax_Base, e.IC_No, e.New_IC_No, e.Old_IC_No, e.Passport_No, e.Foreign_Workers, "
         "e.Nationality, e.Tax_Code FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND e.Tax_Area = " + area +
         " AND p.BU_Code IN (" +
         SqlInList(businessUnits) +
         ") GROUP BY e.Employee_No HAVING round(coalesce(sum(p.TaxAfterZakat), 0), 2) + "
         "round(coalesce(sum(p.CP38), 0), 2) > 0) g "
         "LEFT JOIN Nationality n ON n.Nationality_Code = g.Nationality "
         "LEFT JOIN (SELECT Employee_No, max(Printed) AS Printed FROM MonthlyTaxReport WHERE Pay_Period = " +
         month + " AND Tax_Area = " + area +
         " GROUP BY Employee_No) r ON r.Employee_No = g.Employee_No "
         "LEFT JOIN (SELECT Employee_No, max(Disk) AS Disk FROM MonthlyTaxDisk WHERE Pay_Period = " +
         month + " AND Tax_Area = " + area + " GROUP BY Employee_No) d ON d.Employee_No = g.Employee_No "
         "ORDER BY g.Employee_Name";
}

QString Cp39DetailQuery(const QString& period, const QString& taxArea, const QStringList& employeeNumbers) {
  return "SELECT e.Employee_No, e.Employee_Name, e.Old_IC_No, e.New_IC_No, e.Tax_Code, e.Sex, e.M_Status, "
         "n.Country_Code, e.Passport_No, sum(p.TaxAfterZakat) AS TaxAfterZakat, sum(p.CP38) AS CP38 "
         "FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No "
         "LEFT JOIN Nationality n ON n.Nationality_Code = e.Nationality WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND p.Employee_No IN (" + SqlInList(employeeNumbers) +
         ") AND e.Tax_Area = " + db::SqlLiteral(taxArea) +
         " GROUP BY e.Employee_No ORDER BY e.Employee_Name, e.Employee_No";
}
