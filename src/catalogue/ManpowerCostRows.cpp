#include "catalogue/ManpowerCostRows.h"

#include <QDate>
#include <QStringList>

#include "builders/SenAmountSql.h"
#include "foundation/PayslipTotalsSql.h"
#include "platform/db/SqlText.h"

namespace ManpowerCostRows {

using PayslipTotalsSql::Total;

std::optional<PayDateRange> RangeOf(const QString& payDateFrom, const QString& payDateTo) {
  const QString typed = QStringLiteral("dd-MM-yyyy");
  const QDate from = QDate::fromString(payDateFrom, typed);
  const QDate to = QDate::fromString(payDateTo, typed);
  if (!from.isValid() || !to.isValid()) return std::nullopt;
  const QString stored = QStringLiteral("yyyy-MM-dd");
  return PayDateRange{from.toString(stored), to.addDays(1).toString(stored)};
}

// The columns of MONTHLY_MANPOWER_COST_SUMMARY_BY_BUSINESS_UNIT_CODES_REPORT,
// written over Payslip itself so that the pay date's index serves the range
// and the rows keep the stored order. The amounts are staged once each, in
// whole sen, apart from the sums made of them (OFFSET 0 keeps the staging
// its own query, so that no sum reads an amount again).
QString Sql(const std::optional<PayDateRange>& range) {
  QStringList staged;
  for (const QString& column : PayslipTotalsSql::AmountsOf(Total::Gross) + QStringList{"EEREPF", "EERSOCSO", "EERSIP"})
    staged << SenAmountSql("p.\"" + column + '"', column) + " AS \"" + column + '"';
  const QString gross = PayslipTotalsSql::Sql(Total::Gross, QStringLiteral("s"));
  const QString dates = range ? " WHERE p.Pay_Date >= " + db::SqlLiteral(range->from) +
                                    " AND p.Pay_Date < " + db::SqlLiteral(range->until)
                              : QString();
  return "SELECT s.Category, s.CatDes, s.Code_1, s.Code_2, s.IDD, s.Pay_Date, s.Pay_Mode, s.Employee_No, "
         "s.Employee_Name, s.PositionDes, " + gross + " AS Gross, s.EEREPF AS EEREPF, s.EERSOCSO AS EERSOCSO, " +
         gross + " + IFNULL(s.EEREPF, 0) + IFNULL(s.EERSOCSO, 0) + IFNULL(s.EERSIP, 0) AS TotalCost "
         "FROM (SELECT p.rowid AS Stored, p.BU_Code AS Category, c.Description AS CatDes, p.Project AS Code_1, "
         "p.Position_Code AS Code_2, c.IDD AS IDD, strftime('%d-%m-%Y', p.Pay_Date) AS Pay_Date, "
         "p.Pay_Mode AS Pay_Mode, p.Employee_No AS Employee_No, e.Employee_Name AS Employee_Name, "
         "po.Position_Description AS PositionDes, " + staged.join(", ") +
         " FROM Payslip p INNER JOIN Employee e ON e.Employee_No = p.Employee_No "
         "LEFT JOIN Category c ON c.Category_Code = p.BU_Code "
         "LEFT JOIN \"Position\" po ON po.Position_Code = p.Position_Code" + dates +
         " LIMIT -1 OFFSET 0) s ORDER BY s.Stored";
}

}  // namespace ManpowerCostRows
