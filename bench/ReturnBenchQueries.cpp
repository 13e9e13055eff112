#include "ReturnBenchQueries.h"

#include "BenchSql.h"
#include "platform/db/SqlText.h"

QString EpfListQuery(const QString& period, const QStringList& businessUnits) {
  const QString month = db::SqlLiteral(period);
  return "SELECT g.*, n.Country_Code, coalesce(r.Printed, 'No') AS Printed, coalesce(d.Disk, 'No') AS Disk FROM ("
         "SELECT e.Employee_No, e.Employee_Name, sum(p.EESEPF + p.EEREPF) AS TotalEPF, e.IC_No, e.New_IC_No, "
         "e.Old_IC_No, e.Passport_No, e.Foreign_Workers, e.Nationality, e.EPF_Code, sum(p.EESEPF) AS EEAmount, "
         "sum(p.EEREPF) AS ERAmount, sum(p.EPF_Base) AS EPF_Base "
         "FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No "
         "WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND p.EESEPF + p.EEREPF > 0 AND p.BU_Code IN (" +
         SqlInList(businessUnits) +
         ") GROUP BY e.Employee_No) g "
         "LEFT JOIN Nationality n ON n.Nationality_Code = g.Nationality "
         "LEFT JOIN MonthlyEPFReport r ON r.Employee_No = g.Employee_No AND r.Pay_Period = " +
         month + " LEFT JOIN MonthlyEPFDisk d ON d.Employee_No = g.Employee_No AND d.Pay_Period = " + month +
         " ORDER BY g.Employee_Name";
}

QString FormAMemberQuery(const QString& period, const QStringList& employeeNumbers) {
  return "SELECT e.Employee_No, e.Employee_Name, e.EPF_Code, e.IC_No, "
         "sum(p.EESEPF) AS EESEPF, sum(p.EEREPF) AS EEREPF, sum(p.EPF_Base) AS EEWages "
         "FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND p.Employee_No IN (" + SqlInList(employeeNumbers) +
         ") AND p.EESEPF + p.EEREPF > 0 GROUP BY e.Employee_No ORDER BY e.Employee_No";
}

QString EpfReturnReportQuery(const QString& period, const QStringList& employeeNumbers,
                             const QStringList& businessUnits) {
  return "SELECT e.EPF_Code, CASE WHEN ifnull(e.New_IC_No, '') = '' THEN e.IC_No ELSE e.New_IC_No END AS IC_Number, "
         "e.Employee_Name, e.Employee_No, sum(ifnull(p.EPF_Base, 0)) AS Wages, sum(p.EEREPF) AS Employer_Share, "
         "sum(p.EESEPF) AS Employee_Share, sum(p.EEREPF + p.EESEPF) AS Contribution "
         "FROM Payslip p INNER JOIN Employee e ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND p.EESEPF + p.EEREPF > 0 AND p.Employee_No IN (" +
         SqlInList(employeeNumbers) + ") AND p.BU_Code IN (" + SqlInList(businessUnits) +
         ") GROUP BY e.Employee_No ORDER BY e.Employee_Name, e.Employee_No";
}
