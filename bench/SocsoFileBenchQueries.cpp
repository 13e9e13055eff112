/*
 * Builds the native SQL the SOCSO file bench times each file against, and counts a file's expected
 * lines from that query's result. Both file queries sum the listed or ticked employees' payslips
 * over a pay-date range from PeriodStart, restricted by the shared counted-shares conditions.
 * SocsoFileLines reads SocsoFileQuery's rows. RhbRowsQuery adds business-unit, local-worker and
 * HAVING filters.
 */
#include "SocsoFileBenchQueries.h"

#include <algorithm>

#include "BenchSql.h"
#include "diskfiles/CountedShares.h"

namespace {

// The EIS file's query's count of the payslips carrying EIS shares.
constexpr size_t kEisPayslipsColumn = 6;

}  // namespace

// The payslips counted are the files', by their own conditions over the table
// Payslip (diskfiles::kSocsoSharesCounted, kEisSharesCounted).
QString SocsoFileQuery(const QString& period, const QStringList& employeeNumbers, bool eis) {
  const QString& socso = diskfiles::kSocsoSharesCounted;
  const QString& eisShares = diskfiles::kEisSharesCounted;
  // Each sum adds a payslip's value only when its condition holds: of(eisShares, "1") counts the
  // payslips carrying EIS shares, which lands at column 6 after the four employee columns and two
  // EIS sums.
  const auto of = [](const QString& payslips, const char* value) {
    return "sum(CASE WHEN " + payslips + " THEN " + value + " ELSE 0 END)";
  };
  const QString sums =
      eis ? QStringList{of(eisShares, "Payslip.EESSIP"), of(eisShares, "Payslip.EERSIP"), of(eisShares, "1"),
                        of(socso, "Payslip.EESSIP"), of(socso, "Payslip.EERSIP")}
                .join(", ")
          : QStringLiteral("sum(Payslip.SOCSO_Base), sum(Payslip.EESSOCSO), sum(Payslip.EERSOCSO), "
                           "sum(Payslip.EESSIP), sum(Payslip.EERSIP)");
  // With eis, the WHERE admits payslips carrying either share, so an employee with only
  // SOCSO-carrying payslips still gets a row whose EIS count is 0.
  return "SELECT e.Employee_No, e.Employee_Name, e.IC_No, e.SOCSO_Code, " + sums +
         " FROM Employee e INNER JOIN Payslip ON e.Employee_No = Payslip.Employee_No WHERE " +
         DateRange("Payslip.Pay_Date", PeriodStart(period), 1) + " AND Payslip.Employee_No IN (" +
         SqlInList(employeeNumbers) + ") AND " + (eis ? "(" + socso + " OR " + eisShares + ")" : socso) +
         " GROUP BY e.Employee_No ORDER BY e.Employee_No";
}

int SocsoFileLines(const db::Recordset& rows, bool eis) {
  // The SOCSO files write a line per row; the EIS file skips rows whose EIS payslip count is 0.
  if (!eis) return rows.RecordCount();
  return static_cast<int>(std::count_if(rows.Rows().cbegin(), rows.Rows().cend(), [](const db::Recordset::Row& row) {
    return row[kEisPayslipsColumn].toLongLong() > 0;
  }));
}

QString RhbRowsQuery(const QString& period, const QStringList& businessUnits, const RhbRows& rows) {
  // Half a sen above the largest amount, so that a sum a float's width above
  // it still counts as fitting, as its two-decimal text does.
  const QString largest = QString::number(kLargestTextAmount + 0.005, 'f', 3);
  // Conditions are joined with AND, and no HAVING is written when none applies; for example, a
  // SOCSO total of 100.00 is not below 99.995, so that row is dropped.
  QStringList having;
  if (rows.eis) having << "sum(Payslip.EESSIP + Payslip.EERSIP) > 0";
  if (rows.fittingAmounts) having << "sum(Payslip.EESSOCSO + Payslip.EERSOCSO) < " + largest;
  return "SELECT e.Employee_No, e.Employee_Name, e.IC_No, e.Passport_No, e.SOCSO_Code, "
         "sum(Payslip.EESSOCSO + Payslip.EERSOCSO), sum(Payslip.EESSIP + Payslip.EERSIP) FROM Employee e "
         "INNER JOIN Payslip ON e.Employee_No = Payslip.Employee_No WHERE " +
         DateRange("Payslip.Pay_Date", PeriodStart(period), 1) + " AND " + diskfiles::kSocsoSharesCounted +
         " AND Payslip.BU_Code IN (" + SqlInList(businessUnits) + ")" +
         (rows.localOnly ? " AND NOT coalesce(e.Foreign_Workers, 0)" : "") +
         " GROUP BY e.Employee_No" + (having.isEmpty() ? QString() : " HAVING " + having.join(" AND ")) +
         " ORDER BY e.Employee_Name";
}
