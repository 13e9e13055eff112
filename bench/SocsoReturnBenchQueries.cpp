#include "SocsoReturnBenchQueries.h"

#include "BenchSql.h"
#include "platform/db/SqlText.h"

// The month's SOCSO per employee, grouped by the employee's key, with the
// period's print and disk marks each read once by the index on the period and
// grouped per employee: the marks tables have no index on the employee, so a
// join on them would search the period's marks again for every row.
QString SocsoListQuery(const QString& period, const QStringList& businessUnits) {
  const QString month = db::SqlLiteral(period);
  return "SELECT g.*, n.Country_Code, coalesce(r.Printed, 'No') AS Printed, coalesce(d.Disk, 'No') AS Disk FROM ("
         "SELECT e.Employee_No, e.Employee_Name, e.IC_No, e.New_IC_No, e.Old_IC_No, e.Passport_No, "
         "e.Foreign_Workers, e.Nationality, sum(p.EESSOCSO + p.EERSOCSO) AS Amount, sum(p.EESSOCSO) AS EEAmount, "
         "sum(p.EERSOCSO) AS ERAmount, sum(p.SOCSO_Base) AS SOCSO_Base, sum(p.EESSIP + p.EERSIP) AS SIPAmount "
         "FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND p.EESSOCSO + p.EERSOCSO > 0 AND p.BU_Code IN (" +
         SqlInList(businessUnits) +
         ") GROUP BY e.Employee_No) g "
         "LEFT JOIN Nationality n ON n.Nationality_Code = g.Nationality "
         "LEFT JOIN (SELECT Employee_No, max(Printed) AS Printed FROM MonthlySOCSOReport WHERE Pay_Period = " +
         month + " GROUP BY Employee_No) r ON r.Employee_No = g.Employee_No "
         "LEFT JOIN (SELECT Employee_No, max(Disk) AS Disk FROM MonthlySOCSODisk WHERE Pay_Period = " +
         month + " GROUP BY Employee_No) d ON d.Employee_No = g.Employee_No ORDER BY g.Employee_Name";
}
