#include "ReturnBenchQueries.h"

#include "platform/db/SqlText.h"

namespace {

QString InList(const QStringList& values) {
  QStringList literals;
  literals.reserve(values.size());
  for (const QString& value : values) literals << db::SqlLiteral(value);
  return literals.join(QStringLiteral(", "));
}

}  // namespace

QString EpfListQuery(const QString& period, const QStringList& businessUnits) {
  const QString month = db::SqlLiteral(period);
  return "SELECT g.*, n.Country_Code, coalesce(r.Printed, 'No') AS Printed, coalesce(d.Disk, 'No') AS Disk FROM ("
         "SELECT e.Employee_No, e.Employee_Name, sum(p.EESEPF + p.EEREPF) AS TotalEPF, e.IC_No, e.New_IC_No, "
         "e.Old_IC_No, e.Passport_No, e.Foreign_Workers, e.Nationality, e.EPF_Code, sum(p.EESEPF) AS EEAmount, "
         "sum(p.EEREPF) AS ERAmount, sum(p.EPF_Base) AS EPF_Base "
         "FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No "
         "WHERE e.Pay_Mode LIKE '%' AND strftime('%m-%Y', p.Pay_Date) = " +
         month + " AND p.EESEPF + p.EEREPF > 0 AND p.BU_Code IN (" + InList(businessUnits) +
         ") GROUP BY e.Employee_No, e.Employee_Name, e.IC_No, e.New_IC_No, e.Old_IC_No, e.Passport_No, "
         "e.Foreign_Workers, e.Nationality, e.EPF_Code) g "
         "LEFT JOIN Nationality n ON n.Nationality_Code = g.Nationality "
         "LEFT JOIN MonthlyEPFReport r ON r.Employee_No = g.Employee_No AND r.Pay_Period = " +
         month + " LEFT JOIN MonthlyEPFDisk d ON d.Employee_No = g.Employee_No AND d.Pay_Period = " + month +
         " ORDER BY g.Employee_Name";
}

QString FormAMemberQuery(const QString& period, const QStringList& employeeNumbers) {
  return "SELECT e.Employee_No, e.Employee_Name, strftime('%m-%Y', p.Pay_Date) AS PayPeriod, e.EPF_Code, e.IC_No, "
         "sum(p.EESEPF) AS EESEPF, sum(p.EEREPF) AS EEREPF, sum(p.EPF_Base) AS EEWages "
         "FROM Employee e, Payslip p WHERE e.Employee_No = p.Employee_No AND strftime('%m-%Y', p.Pay_Date) = " +
         db::SqlLiteral(period) + " AND p.Employee_No IN (" + InList(employeeNumbers) +
         ") AND (p.EESEPF + p.EEREPF) > 0 "
         "GROUP BY e.Employee_No, e.Employee_Name, strftime('%m-%Y', p.Pay_Date), e.EPF_Code, e.IC_No "
         "ORDER BY e.Employee_No";
}
