/*
 * Builds the "Bonus" side of the variance report in the temp database from payslips read in the
 * company database. Build parses the month and takes the month before it. Inside one transaction
 * on temp it deletes earlier rows of this side, then writes bonus rows and advance rows, each for
 * the present month and the previous one. BonusRows writes three rows per bonus payslip and
 * AdvanceRows one row per unit, employee and advance type. MonthRow tags each row as the present
 * or the previous side.
 */
#include "builders/BonusMonthRows.h"

#include <QDate>

#include "builders/MonthlyTaxTable.h"
#include "builders/SenAmountSql.h"
#include "builders/VarianceElements.h"
#include "builders/VarianceRowWriters.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

namespace BonusMonthRows {
namespace {

// The same text selects the rows Build deletes and is written with every new row, so a rerun
// replaces only this builder's rows.
const QString kSide = QStringLiteral("Bonus");

// An empty list adds no condition at all, so payslips of every business unit are read, those
// without a unit too.
QString Units(const QString& column, const QStringList& codes) {
  if (codes.isEmpty()) return {};
  return " AND " + SystemFunction::ChosenCodesCondition(column, codes);
}

// The month's pay dates, "yyyy-MM-dd ..." text, as a range.
QString MonthRange(const QString& column, const QDate& month) {
  // Pay dates are compared as text: for month M of year Y the range is >= "Y-M" and < the next
  // month's "yyyy-MM", and any "Y-M-dd ..." text sorts between them. December's upper bound rolls
  // into January of the next year.
  return QStringLiteral(" AND %1 >= '%2' AND %1 < '%3'")
      .arg(column, month.toString("yyyy-MM"), month.addMonths(1).toString("yyyy-MM"));
}

// Defaults to the outer alias "p"; BonusRows passes "q" because its reads use that alias inside
// subqueries.
QString EmployeeRange(const Request& request, const QString& payslip = QStringLiteral("p")) {
  return " " + payslip + ".Employee_No BETWEEN " + db::SqlLiteral(request.employeeFrom) + " AND " +
         db::SqlLiteral(request.employeeTo);
}

// A figure worked out in ringgit (a share of the bonus, the schedule's tax)
// in whole sen as the report printed it: half a sen away from nothing on the
// fifteen digits the figure shows.
qint64 SenOf(double ringgit) { return diskfiles::SenOf(QVariant(ringgit)); }

// A payslip amount of the alias q in whole sen.
QString Sen(const char* column) {
  return SenAmountSql(QStringLiteral("q.\"%1\"").arg(QLatin1String(column)), QLatin1String(column),
                      QStringLiteral("q"));
}

VarianceRowWriters::Row MonthRow(const VarianceRowWriters::RowOwner& owner, const QString& sort,
                                 const QString& description, const QString& type, qint64 amount, bool present) {
  return VarianceRowWriters::SidedRow(owner, sort, description, type, amount,
                                      present ? VarianceTable::Side::Present : VarianceTable::Side::Previous);
}

void BonusRows(db::Connection& company, db::Connection& temp, const Request& request, const QDate& month,
               bool present) {
  // Each bonus payslip with its employee's sums over the whole month, every
  // amount in whole sen by the one reading of a stored amount, read only
  // of the month's payslips of the employees asked for (OFFSET 0 keeps the
  // bonus read once, before it is tested).
  const db::Recordset rows = company.OpenNative(
      "SELECT p.Pay_Date, p.BU_Code, c.Description, p.Employee_No, e.Employee_Name, p.Bonus, e.EPF_Scheme, "
      "s.MTDTax, s.Gross FROM (SELECT q.Pay_Date, q.BU_Code, q.Employee_No, q.PaySlip_No, " + Sen("Bonus") +
      " AS Bonus FROM Payslip q WHERE" + EmployeeRange(request, QStringLiteral("q")) + " AND q.Pay_Mode = 'M'" +
      Units("q.BU_Code", request.businessUnits) + MonthRange("q.Pay_Date", month) +
      " LIMIT -1 OFFSET 0) p JOIN Employee e ON e.Employee_No = p.Employee_No "
      "LEFT JOIN Category c ON c.Category_Code = p.BU_Code LEFT JOIN (SELECT q.Employee_No, sum(" + Sen("TaxAfterZakat") +
      ") AS MTDTax, sum(ifnull(" + Sen("Basic") + ", 0) + ifnull(" + Sen("Overtime") + ", 0) + ifnull(" +
      Sen("Allowance") + ", 0) + ifnull(" + Sen("LeavePay") + ", 0) + ifnull(" + Sen("AdjPay") + ", 0) + ifnull(" +
      Sen("Others") + ", 0)) AS Gross FROM Payslip q WHERE" + EmployeeRange(request, QStringLiteral("q")) +
      MonthRange("q.Pay_Date", month) + " GROUP BY q.Employee_No) s ON s.Employee_No = p.Employee_No "
      "WHERE p.Bonus > 0 ORDER BY p.PaySlip_No");
  for (const db::Recordset::Row& row : rows.Rows()) {
    // The pay date may come back as a date or as text; text is read from its first ten characters
    // as yyyy-MM-dd.
    const QDate payDate = row[0].toDate().isValid() ? row[0].toDate() : QDate::fromString(row[0].toString().left(10),
                                                                                           "yyyy-MM-dd");
    const VarianceRowWriters::RowOwner owner{row[1].toString(), row[2].toString(), request.companyCode,
                                             row[3].toString(), row[4].toString()};
    const qint64 bonus = row[5].toLongLong();
    // The rate is a fraction and the bonus is in sen, so dividing by 100 gives ringgit before
    // SenOf returns to sen: a 0.11 rate on 150000 sen gives 165.00 ringgit, which is 16500 sen.
    const qint64 epf = SenOf(EpfRate(payDate.year(), row[6].toString()) * static_cast<double>(bonus) / 100.0);
    qint64 bonusTax = 0;
    // With no month sums for the employee, both columns are Null and the tax stays 0. Otherwise
    // gross sen are divided by 100 for the schedule, and its tax in sen is taken from the month's
    // tax: 50000 sen less a schedule tax of 20000 sen is 30000 sen.
    if (!row[8].isNull() && !row[7].isNull())
      bonusTax = row[7].toLongLong() - SenOf(MonthlyTaxTable::TaxFor(static_cast<double>(row[8].toLongLong()) / 100.0,
                                                                     payDate.toString("dd-MM-yyyy"), owner.employeeNo));
    // The sort texts "01", "02" and "03" keep a payslip's three rows in that order; advance rows
    // also use "03".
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
  // Advances of one type description for one employee and unit are summed into one row. A code
  // with no Advance_Type row has a Null description and groups with any other such codes.
  const db::Recordset rows = company.OpenNative(
      "SELECT ifnull(p.BU_Code, ''), c.Description, p.Employee_No, e.Employee_Name, t.Description, sum(" +
      VarianceElements::LineAmountSenSql(*VarianceElements::KindNamed(QStringLiteral("Advance"))) + ") "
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
                 "03", row[4].toString(), "Earnings", row[5].toLongLong(), present),
        kSide);
}

}  // namespace

// Before 2009 every scheme gets 0.11. From then "Scheme A" gets 0.11, "Scheme B" 0.08, and any
// other scheme text, blank included, 0.055.
double EpfRate(int payYear, const QString& scheme) {
  if (payYear < 2009) return 0.11;
  if (scheme == QLatin1String("Scheme B")) return 0.08;
  if (scheme == QLatin1String("Scheme A")) return 0.11;
  return 0.055;
}

void Build(db::Connection& company, db::Connection& temp, const Request& request) {
  // The month is trimmed and given day 01, so "MM-yyyy" becomes the first of that month; any other
  // form fails isValid.
  const QDate present = QDate::fromString("01-" + request.month.trimmed(), QStringLiteral("dd-MM-yyyy"));
  if (!present.isValid())
    throw db::DbError(
        QStringLiteral("The month %1 is not a month of the form mm-yyyy.").arg(diskfiles::QuotedValue(request.month)));
  // From January this gives December of the year before.
  const QDate previous = present.addMonths(-1);
  db::Transaction transaction(temp);
  // Only this side's rows are deleted; rows with another Variance_Side stay.
  temp.ExecuteNative("DELETE FROM Variance_Report WHERE Variance_Side = " + db::SqlLiteral(kSide));
  BonusRows(company, temp, request, present, true);
  BonusRows(company, temp, request, previous, false);
  AdvanceRows(company, temp, request, present, true);
  AdvanceRows(company, temp, request, previous, false);
  transaction.Commit();
}

}  // namespace BonusMonthRows
