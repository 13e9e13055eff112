#include "ReturnBenchQueries.h"

#include <QDate>

#include "platform/db/SqlText.h"

namespace {

QString InList(const QStringList& values) {
  QStringList literals;
  literals.reserve(values.size());
  for (const QString& value : values) literals << db::SqlLiteral(value);
  return literals.join(QStringLiteral(", "));
}

// The month of a period "mm-yyyy" as a range of pay dates, which the index
// on the pay date serves: "p.Pay_Date >= '2026-06-01' AND p.Pay_Date < '2026-07-01'".
QString MonthRange(const QString& period, const QString& column) {
  const QDate first = QDate::fromString("01-" + period, QStringLiteral("dd-MM-yyyy"));
  const QString iso = QStringLiteral("yyyy-MM-dd");
  return column + " >= '" + first.toString(iso) + "' AND " + column + " < '" + first.addMonths(1).toString(iso) + "'";
}

}  // namespace

QString EpfListQuery(const QString& period, const QStringList& businessUnits) {
  const QString month = db::SqlLiteral(period);
  return "SELECT g.*, n.Country_Code, coalesce(r.Printed, 'No') AS Printed, coalesce(d.Disk, 'No') AS Disk FROM ("
         "SELECT e.Employee_No, e.Employee_Name, sum(p.EESEPF + p.EEREPF) AS TotalEPF, e.IC_No, e.New_IC_No, "
         "e.Old_IC_No, e.Passport_No, e.Foreign_Workers, e.Nationality, e.EPF_Code, sum(p.EESEPF) AS EEAmount, "
         "sum(p.EEREPF) AS ERAmount, sum(p.EPF_Base) AS EPF_Base "
         "FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No "
         "WHERE " +
         MonthRange(period, "p.Pay_Date") + " AND p.EESEPF + p.EEREPF > 0 AND p.BU_Code IN (" +
         InList(businessUnits) +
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
         MonthRange(period, "p.Pay_Date") + " AND p.Employee_No IN (" + InList(employeeNumbers) +
         ") AND p.EESEPF + p.EEREPF > 0 GROUP BY e.Employee_No ORDER BY e.Employee_No";
}

QString EpfReturnReportQuery(const QString& period, const QStringList& employeeNumbers,
                             const QStringList& businessUnits) {
  return "SELECT e.EPF_Code, CASE WHEN ifnull(e.New_IC_No, '') = '' THEN e.IC_No ELSE e.New_IC_No END AS IC_Number, "
         "e.Employee_Name, e.Employee_No, sum(ifnull(p.EPF_Base, 0)) AS Wages, sum(p.EEREPF) AS Employer_Share, "
         "sum(p.EESEPF) AS Employee_Share, sum(p.EEREPF + p.EESEPF) AS Contribution "
         "FROM Payslip p INNER JOIN Employee e ON e.Employee_No = p.Employee_No WHERE " +
         MonthRange(period, "p.Pay_Date") + " AND p.EESEPF + p.EEREPF > 0 AND p.Employee_No IN (" +
         InList(employeeNumbers) + ") AND p.BU_Code IN (" + InList(businessUnits) +
         ") GROUP BY e.Employee_No ORDER BY e.Employee_Name, e.Employee_No";
}
