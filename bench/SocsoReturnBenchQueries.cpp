#include "SocsoReturnBenchQueries.h"

#include "BenchSql.h"
#include "diskfiles/CountedShares.h"
#include "platform/db/SqlText.h"

// The month's SOCSO per employee, grouped by the employee's key, with the
// period's print and disk marks each read once by the index on the period and
// grouped per employee: the marks tables have no index on the employee, so a
// join on them would search the period's marks again for every row. The
// payslips counted are the screen's, by its own condition over the table
// Payslip (diskfiles::kSocsoSharesCounted).
QString SocsoListQuery(const QString& period, const QStringList& businessUnits) {
  const QString month = db::SqlLiteral(period);
  return "SELECT g.*, n.Country_Code, coalesce(r.Printed, 'No') AS Printed, coalesce(d.Disk, 'No') AS Disk FROM ("
         "SELECT e.Employee_No, e.Employee_Name, e.IC_No, e.New_IC_No, e.Old_IC_No, e.Passport_No, "
         "e.Foreign_Workers, e.Nationality, sum(Payslip.EESSOCSO + Payslip.EERSOCSO) AS Amount, "
         "sum(Payslip.EESSOCSO) AS EEAmount, sum(Payslip.EERSOCSO) AS ERAmount, sum(Payslip.SOCSO_Base) AS SOCSO_Base, "
         "sum(Payslip.EESSIP + Payslip.EERSIP) AS SIPAmount "
         "FROM Employee e INNER JOIN Payslip ON e.Employee_No = Payslip.Employee_No WHERE " +
         DateRange("Payslip.Pay_Date", PeriodStart(period), 1) + " AND " + diskfiles::kSocsoSharesCounted +
         " AND Payslip.BU_Code IN (" + SqlInList(businessUnits) +
         ") GROUP BY e.Employee_No) g "
         "LEFT JOIN Nationality n ON n.Nationality_Code = g.Nationality "
         "LEFT JOIN (SELECT Employee_No, max(Printed) AS Printed FROM MonthlySOCSOReport WHERE Pay_Period = " +
         month + " GROUP BY Employee_No) r ON r.Employee_No = g.Employee_No "
         "LEFT JOIN (SELECT Employee_No, max(Disk) AS Disk FROM MonthlySOCSODisk WHERE Pay_Period = " +
         month + " GROUP BY Employee_No) d ON d.Employee_No = g.Employee_No ORDER BY g.Employee_Name";
}
