/*
 * Builds the SQL text of the three queries the EPF return bench times its screen actions against.
 * Each selects the period's payslips through DateRange on Payslip.Pay_Date from
 * PeriodStart(period), adds the shared diskfiles::kEpfSharesCounted condition, and restricts
 * employees or business units with IN lists built by SqlInList. Every query groups by employee, so
 * it yields one row per employee, which the bench compares with the rows or members the screen
 * shows.
 */
#include "ReturnBenchQueries.h"

#include "BenchSql.h"
#include "diskfiles/CountedShares.h"
#include "platform/db/SqlText.h"

// The payslips are read as the table Payslip, not under a name of their own:
// the floors count the payslips the screens count, by the screens' own
// condition (diskfiles::kEpfSharesCounted), which names that table.
QString EpfListQuery(const QString& period, const QStringList& businessUnits) {
  // The period is quoted once and used in both mark joins, so the report and disk marks are
  // matched against the same month text.
  const QString month = db::SqlLiteral(period);
  // The grouped subquery g sums each employee's shares first; the LEFT JOINs then keep an employee
  // who has no nationality or no mark row, and coalesce turns a missing mark into 'No'.
  return "SELECT g.*, n.Country_Code, coalesce(r.Printed, 'No') AS Printed, coalesce(d.Disk, 'No') AS Disk FROM ("
         "SELECT e.Employee_No, e.Employee_Name, sum(Payslip.EESEPF + Payslip.EEREPF) AS TotalEPF, e.IC_No, "
         "e.New_IC_No, e.Old_IC_No, e.Passport_No, e.Foreign_Workers, e.Nationality, e.EPF_Code, "
         "sum(Payslip.EESEPF) AS EEAmount, sum(Payslip.EEREPF) AS ERAmount, sum(Payslip.EPF_Base) AS EPF_Base "
         "FROM Employee e INNER JOIN Payslip ON e.Employee_No = Payslip.Employee_No "
         "WHERE " +
         DateRange("Payslip.Pay_Date", PeriodStart(period), 1) + " AND " + diskfiles::kEpfSharesCounted +
         " AND Payslip.BU_Code IN (" + SqlInList(businessUnits) +
         ") GROUP BY e.Employee_No) g "
         "LEFT JOIN Nationality n ON n.Nationality_Code = g.Nationality "
         "LEFT JOIN MonthlyEPFReport r ON r.Employee_No = g.Employee_No AND r.Pay_Period = " +
         month + " LEFT JOIN MonthlyEPFDisk d ON d.Employee_No = g.Employee_No AND d.Pay_Period = " + month +
         " ORDER BY g.Employee_Name";
}

// Only employees are filtered here, with no business-unit list, and the rows come out by employee
// number.
QString FormAMemberQuery(const QString& period, const QStringList& employeeNumbers) {
  // The sums are named EESEPF, EEREPF and EEWages, one row per listed employee who has counted
  // payslips in the month.
  return "SELECT e.Employee_No, e.Employee_Name, e.EPF_Code, e.IC_No, "
         "sum(Payslip.EESEPF) AS EESEPF, sum(Payslip.EEREPF) AS EEREPF, sum(Payslip.EPF_Base) AS EEWages "
         "FROM Employee e INNER JOIN Payslip ON e.Employee_No = Payslip.Employee_No WHERE " +
         DateRange("Payslip.Pay_Date", PeriodStart(period), 1) + " AND Payslip.Employee_No IN (" +
         SqlInList(employeeNumbers) + ") AND " + diskfiles::kEpfSharesCounted +
         " GROUP BY e.Employee_No ORDER BY e.Employee_No";
}

// Both lists narrow the rows: an employee must be ticked and the payslip must belong to a ticked
// business unit.
QString EpfReturnReportQuery(const QString& period, const QStringList& employeeNumbers,
                             const QStringList& businessUnits) {
  // IC_Number takes New_IC_No unless it is null or empty, so an empty New_IC_No with IC_No 'A1'
  // gives 'A1'; ordering by number after name keeps employees of the same name in a fixed order.
  return "SELECT e.EPF_Code, CASE WHEN ifnull(e.New_IC_No, '') = '' THEN e.IC_No ELSE e.New_IC_No END AS IC_Number, "
         "e.Employee_Name, e.Employee_No, sum(ifnull(Payslip.EPF_Base, 0)) AS Wages, "
         "sum(Payslip.EEREPF) AS Employer_Share, sum(Payslip.EESEPF) AS Employee_Share, "
         "sum(Payslip.EEREPF + Payslip.EESEPF) AS Contribution "
         "FROM Payslip INNER JOIN Employee e ON e.Employee_No = Payslip.Employee_No WHERE " +
         DateRange("Payslip.Pay_Date", PeriodStart(period), 1) + " AND " + diskfiles::kEpfSharesCounted +
         " AND Payslip.Employee_No IN (" + SqlInList(employeeNumbers) + ") AND Payslip.BU_Code IN (" +
         SqlInList(businessUnits) +
         ") GROUP BY e.Employee_No ORDER BY e.Employee_Name, e.Employee_No";
}
