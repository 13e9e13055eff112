#include "catalogue/ManpowerCostRows.h"

#include <QDate>

#include "platform/db/SqlText.h"

namespace ManpowerCostRows {

std::optional<PayDateRange> RangeOf(const QString& payDateFrom, const QString& payDateTo) {
  const QString typed = QStringLiteral("dd-MM-yyyy");
  const QDate from = QDate::fromString(payDateFrom, typed);
  const QDate to = QDate::fromString(payDateTo, typed);
  if (!from.isValid() || !to.isValid()) return std::nullopt;
  const QString stored = QStringLiteral("yyyy-MM-dd");
  return PayDateRange{from.toString(stored), to.addDays(1).toString(stored)};
}

// The columns as MONTHLY_MANPOWER_COST_SUMMARY_BY_BUSINESS_UNIT_CODES_REPORT
// gives them over View_Payslip_Totals, written over Payslip itself so that
// the pay date's index serves the range and the rows keep the stored order.
QString Sql(const PayDateRange& range) {
  static const QString gross = QStringLiteral(
      "ROUND(IFNULL(p.Basic, 0) + IFNULL(p.Overtime, 0) + IFNULL(p.Bonus, 0) + IFNULL(p.\"Allowance\", 0) "
      "+ IFNULL(p.AdjPay, 0) + IFNULL(p.LeavePay, 0) + IFNULL(p.Others, 0), 2)");
  return "SELECT p.BU_Code AS Category, c.Description AS CatDes, p.Project AS Code_1, p.Position_Code AS Code_2, "
         "c.IDD AS IDD, strftime('%d-%m-%Y', p.Pay_Date) AS Pay_Date, p.Pay_Mode AS Pay_Mode, "
         "p.Employee_No AS Employee_No, e.Employee_Name AS Employee_Name, po.Position_Description AS PositionDes, " +
         gross + " AS Gross, p.EEREPF AS EEREPF, p.EERSOCSO AS EERSOCSO, ROUND(" + gross +
         " + IFNULL(p.EEREPF, 0) + IFNULL(p.EERSOCSO, 0) + IFNULL(p.EERSIP, 0), 2) AS TotalCost "
         "FROM Payslip p INNER JOIN Employee e ON e.Employee_No = p.Employee_No "
         "LEFT JOIN Category c ON c.Category_Code = p.BU_Code "
         "LEFT JOIN \"Position\" po ON po.Position_Code = p.Position_Code "
         "WHERE p.Pay_Date >= " +
         db::SqlLiteral(range.from) + " AND p.Pay_Date < " + db::SqlLiteral(range.until) + " ORDER BY p.rowid";
}

}  // namespace ManpowerCostRows
