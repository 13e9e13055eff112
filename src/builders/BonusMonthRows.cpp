#include "builders/BonusMonthRows.h"

#include <QDate>
#include <cmath>

#include "builders/MonthlyTaxTable.h"
#include "builders/VarianceRowWriters.h"
#include "diskfiles/ShownValue.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

namespace BonusMonthRows {
namespace {

const QString kSide = QStringLiteral("Bonus");

QString Units(const QString& column, const QStringList& codes) {
  if (codes.isEmpty()) return {};
  return " AND " + SystemFunction::ChosenCodesCondition(column, codes);
}

// The month's pay dates, "yyyy-MM-dd ..." text, as a range.
QString MonthRange(const QString& column, const QDate& month) {
  return QStringLiteral(" AND %1 >= '%2' AND %1 < '%3'")
      .arg(column, month.toString("yyyy-MM"), month.addMonths(1).toString("yyyy-MM"));
}

QString EmployeeRange(const Request& request) {
  return " p.Employee_No BETWEEN " + db::SqlLiteral(request.employeeFrom) + " AND " +
         db::SqlLiteral(request.employeeTo);
}

double RoundedToCents(double amount) { return std::round(amount * 100.0) / 100.0; }

VarianceRowWriters::Row MonthRow(const VarianceRowWriters::RowOwner& owner, const QString& sort,
                                 const QString& description, const QString& type, double amount, bool present) {
  return VarianceRowWriters::SidedRow(owner, sort, description, type, amount,
                                      present ? VarianceTable::Side::Present : VarianceTable::Side::Previous);
}

void BonusRows(db::Connection& company, db::Connection& temp, const Request& request, const QDate& month,
               bool present) {
  // Each bonus payslip with its employee's sums over the whole month.
  const db::Recordset rows = company.OpenNative(
      "SELECT p.Pay_Date, p.BU_Code, c.Description, p.Employee_No, e.Employee_Name, p.Bonus, e.EPF_Scheme, "
      "s.MTDTax, s.Gross FROM Payslip p JOIN Employee e ON e.Employee_No = p.Employee_No "
      "LEFT JOIN Category c ON c.Category_Code = p.BU_Code LEFT JOIN (SELECT Employee_No, sum(TaxAfterZakat) AS "
      "MTDTax, "
      "sum(ifnull(Basic, 0) + ifnull(Overtime, 0) + ifnull(\"Allowance\", 0) + ifnull(LeavePay, 0) + "
      "ifnull(AdjPay, 0) + ifnull(Others, 0)) AS Gross FROM Payslip WHERE 1 = 1" +
      MonthRange("Pay_Date", month) + " GROUP BY Employee_No) s ON s.Employee_No = p.Employee_No WHERE" +
      EmployeeRange(request) + " AND p.Bonus > 0 AND p.Pay_Mode = 'M'" + Units("p.BU_Code", request.businessUnits) +
      MonthRange("p.Pay_Date", month) + " ORDER BY p.PaySlip_No");
  for (const db::Recordset::Row& row : rows.Rows()) {
    const QDate payDate = row[0].toDate().isValid() ? row[0].toDate() : QDate::fromString(row[0].toString().left(10),
                                                                                           "yyyy-MM-dd");
    const VarianceRowWriters::RowOwner owner{row[1].toString(), row[2].toString(), request.companyCode,
                                             row[3].toString(), row[4].toString()};
    const double bonus = row[5].toDouble();
    const double epf = EpfRate(payDate.year(), row[6].toString()) * bonus;
    double bonusTax = 0;
    if (!row[8].isNull() && !row[7].isNull())
      bonusTax = row[7].toDouble() - RoundedToCents(MonthlyTaxTable::TaxFor(
                                         row[8].toDouble(), payDate.toString("dd-MM-yyyy"), owner.employeeNo));
    VarianceRowWriters::WriteRow(temp, MonthRow(owner, "01", "PERFORMANCE BONUS", "Earnings", bonus, present), kSide);
    VarianceRowWriters::WriteRow(temp, MonthRow(owner, "02", "EPF (Bonus)", "Deductions", epf, present), kSide);
    VarianceRowWriters::WriteRow(temp, MonthRow(owner, "03", "INCOME TAX (Bonus)", "Deductions", bonusTax, present),
                                 kSide);
  }
}

// An employee's advances of a kind in the month, one row: a payslip without
// a unit is the blank unit's, grouped with those of the blank code.
void AdvanceRows(db::Connection& company, db::Connection& temp, const Request& request, const QDate& month,
                 bool present) {
  const db::Recordset rows = company.OpenNative(
      "SELECT ifnull(p.BU_Code, ''), c.Description, p.Employee_No, e.Employee_Name, t.Description, sum(d.Amount) "
      "FROM Payslip p JOIN Payslip_Detail_Advance d ON d.PaySlip_No = p.PaySlip_No "
      "JOIN Employee e ON e.Employee_No = p.Employee_No LEFT JOIN Category c ON c.Category_Code = ifnull(p.BU_Code, '') "
      "LEFT JOIN Advance_Type t ON t.Advance_Code = d.Advance_Code WHERE" +
      EmployeeRange(request) + Units("p.BU_Code", request.businessUnits) + " AND p.Pay_Mode = 'M'" +
      MonthRange("p.Pay_Date", month) +
      " GROUP BY ifnull(p.BU_Code, ''), c.Description, p.Employee_No, e.Employee_Name, t.Description "
      "ORDER BY ifnull(p.BU_Code, ''), p.Employee_No, t.Description");
  for (const db::Recordset::Row& row : rows.Rows())
    VarianceRowWriters::WriteRow(
        temp,
        MonthRow({row[0].toString(), row[1].toString(), request.companyCode, row[2].toString(), row[3].toString()},
                 "03", row[4].toString(), "Earnings", row[5].toDouble(), present),
        kSide);
}

}  // namespace

double EpfRate(int payYear, const QString& scheme) {
  if (payYear < 2009) return 0.11;
  if (scheme == QLatin1String("Scheme B")) return 0.08;
  if (scheme == QLatin1String("Scheme A")) return 0.11;
  return 0.055;
}

void Build(db::Connection& company, db::Connection& temp, const Request& request) {
  const QDate present = QDate::fromString("01-" + request.month.trimmed(), QStringLiteral("dd-MM-yyyy"));
  if (!present.isValid())
    throw db::DbError(
        QStringLiteral("The month %1 is not a month of the form mm-yyyy.").arg(diskfiles::QuotedValue(request.month)));
  const QDate previous = present.addMonths(-1);
  db::Transaction transaction(temp);
  temp.ExecuteNative("DELETE FROM Variance_Report WHERE Variance_Side = " + db::SqlLiteral(kSide));
  BonusRows(company, temp, request, present, true);
  BonusRows(company, temp, request, previous, false);
  AdvanceRows(company, temp, request, present, true);
  AdvanceRows(company, temp, request, previous, false);
  transaction.Commit();
}

}  // namespace BonusMonthRows
