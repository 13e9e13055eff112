#include "SocsoFileBenchQueries.h"

#include <algorithm>

#include "BenchSql.h"

namespace {

// The EIS file's query's count of the payslips carrying EIS shares.
constexpr size_t kEisPayslipsColumn = 6;

}  // namespace

QString SocsoFileQuery(const QString& period, const QStringList& employeeNumbers, bool eis) {
  const QString socso = QStringLiteral("p.EESSOCSO + p.EERSOCSO > 0");
  const QString eisShares = QStringLiteral("p.EESSIP + p.EERSIP > 0");
  const auto of = [](const QString& payslips, const char* value) {
    return "sum(CASE WHEN " + payslips + " THEN " + value + " ELSE 0 END)";
  };
  const QString sums =
      eis ? QStringList{of(eisShares, "p.EESSIP"), of(eisShares, "p.EERSIP"), of(eisShares, "1"),
                        of(socso, "p.EESSIP"), of(socso, "p.EERSIP")}
                .join(", ")
          : QStringLiteral("sum(p.SOCSO_Base), sum(p.EESSOCSO), sum(p.EERSOCSO), sum(p.EESSIP), sum(p.EERSIP)");
  return "SELECT e.Employee_No, e.Employee_Name, e.IC_No, e.SOCSO_Code, " + sums +
         " FROM Employee e INNER JOIN Payslip p ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND p.Employee_No IN (" + SqlInList(employeeNumbers) +
         ") AND " + (eis ? "(" + socso + " OR " + eisShares + ")" : socso) +
         " GROUP BY e.Employee_No ORDER BY e.Employee_No";
}

int SocsoFileLines(const db::Recordset& rows, bool eis) {
  if (!eis) return rows.RecordCount();
  return static_cast<int>(std::count_if(rows.Rows().cbegin(), rows.Rows().cend(), [](const db::Recordset::Row& row) {
    return row[kEisPayslipsColumn].toLongLong() > 0;
  }));
}

QString RhbRowsQuery(const QString& period, const QStringList& businessUnits, const RhbRows& rows) {
  // Half a sen above the largest amount, so that a sum a float's width above
  // it still counts as fitting, as its two-decimal text does.
  const QString largest = QString::number(kLargestTextAmount + 0.005, 'f', 3);
  QStringList having;
  if (rows.eis) having << "sum(p.EESSIP + p.EERSIP) > 0";
  if (rows.fittingAmounts) having << "sum(p.EESSOCSO + p.EERSOCSO) < " + largest;
  return "SELECT e.Employee_No, e.Employee_Name, e.IC_No, e.Passport_No, e.SOCSO_Code, "
         "sum(p.EESSOCSO + p.EERSOCSO), sum(p.EESSIP + p.EERSIP) FROM Employee e INNER JOIN Payslip p "
         "ON e.Employee_No = p.Employee_No WHERE " +
         DateRange("p.Pay_Date", PeriodStart(period), 1) + " AND p.EESSOCSO + p.EERSOCSO > 0 AND p.BU_Code IN (" +
         SqlInList(businessUnits) + ")" + (rows.localOnly ? " AND NOT coalesce(e.Foreign_Workers, 0)" : "") +
         " GROUP BY e.Employee_No" + (having.isEmpty() ? QString() : " HAVING " + having.join(" AND ")) +
         " ORDER BY e.Employee_Name";
}
