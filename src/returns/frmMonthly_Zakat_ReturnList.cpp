// The employee list of the monthly zakat return, one row per employee with
// the zakat of his payslips of the month, and the report table
// tblReport_Zakat rebuilt with it: the zakat of every payslip of the month
// and of the month before, in the pay modes and business units of the list,
// whatever the user's access (the return covers the whole company's units).
// The list, the printed return and the zakat file declare one figure per
// employee: the month's zakat of his payslips that carry any, summed.
#include <QDate>

#include "diskfiles/SenAmount.h"
#include "foundation/DBConnection.h"
#include "foundation/DateText.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"
#include "returns/frmMonthly_Zakat_Return.h"

using ReturnList::Text;

namespace {

// The payslips of a month ("MM-yyyy", quoted for SQL) that carry zakat, in
// the pay modes (ListClauses::payMode) and business units of the list, as
// the report table copies them. A negative zakat (a refund) is the month's
// too: the zakat file and the printed return add it in.
QString ZakatPayslips(const QString& payMode, const QString& month, const QString& businessUnits) {
  return "FROM Employee INNER JOIN Payslip ON Employee.Employee_No = Payslip.Employee_No WHERE "
         "Format(Payslip.Pay_Date, 'MM-yyyy') = '" +
         month + "' " + payMode + " AND Payslip.ThisZakat <> 0 " + businessUnits;
}

}  // namespace

QString frmMonthly_Zakat_Return::MonthBefore(const QString& period) {
  const QDate first = QDate::fromString("01-" + period, SystemFunction::DateText::kDayMonthYear);
  return first.isValid() ? first.addMonths(-1).toString("MM-yyyy") : QString();
}

QString frmMonthly_Zakat_Return::ListQuery(const ListClauses& clauses) const {
  return "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.New_IC_No, "
         "Employee.Old_IC_No, Employee.Passport_No, Employee.Foreign_Workers, Employee.Nationality, "
         "stored_sum(Payslip.ThisZakat) AS ThisZakat "
         "FROM Employee INNER JOIN Payslip ON Employee.Employee_No = Payslip.Employee_No WHERE " +
         ListCondition(clauses) +
         " AND Payslip.ThisZakat <> 0 GROUP BY Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, "
         "Employee.New_IC_No, Employee.Old_IC_No, Employee.Passport_No, Employee.Foreign_Workers, "
         "Employee.Nationality " +
         clauses.order;
}

// The month's zakat to the sen, as the zakat file writes it. A month whose
// zakat adds to less than half a sen deducted none: no return declares it,
// and the employee is not listed.
QStringList frmMonthly_Zakat_Return::ListRow(const db::Recordset& record, RowContext& context) const {
  const qint64 zakatSen = diskfiles::SenOf(record.Fields("ThisZakat"));
  if (zakatSen <= 0) return {};
  const ReturnList::IdentityColumns identity = ReturnList::ReadIdentity(record, context.countries);
  const QString amount = diskfiles::ShownRinggit(zakatSen);
  return {Text(record.Fields("Employee_Name")),
          Text(record.Fields("Employee_No")),
          ReturnList::kNotMarked,
          ReturnList::kNotMarked,
          amount,
          QString(),
          identity.oldIcNo,
          identity.newIcNo,
          identity.passportNo,
          amount,
          QStringLiteral("0"),
          identity.malaysian,
          identity.countryCode,
          identity.icNo,
          QStringLiteral("0"),
          context.rowNumber};
}

// The printed return is handed the rows of the list's ticked employees,
// the month before's zakat read in the units the list was displayed with:
// of the screen it reads only the period and the sort besides.
std::vector<MonthlyReturnScreen::Choice> frmMonthly_Zakat_Return::ChoicesRead(ListOutput output) const {
  if (output == ListOutput::Print) return {Choice::PayPeriod, Choice::SortBy};
  return MonthlyReturnScreen::ChoicesRead(output);
}

// The table is rebuilt whole or not at all, so that a reader never finds
// half of it. This program's print does not read it: another station's
// Display rewrites it for its own month and units.
void frmMonthly_Zakat_Return::AfterListFilled(const ListClauses& clauses) {
  const QString insert = QStringLiteral("INSERT INTO tblReport_Zakat (Employee_No, Previous_Zakat, This_Zakat) ");
  db::Connection& company = DBConnection::CompanyConnection();
  db::Transaction transaction(company);
  company.Execute(QStringLiteral("DELETE FROM tblReport_Zakat"));
  company.Execute(insert + "SELECT Employee.Employee_No, 0, Payslip.ThisZakat " +
                  ZakatPayslips(clauses.payMode, clauses.period, clauses.businessUnits));
  const QString monthBefore = MonthBefore(txtPay_Period.Text().trimmed());
  if (!monthBefore.isEmpty())
    company.Execute(insert + "SELECT Employee.Employee_No, Payslip.ThisZakat, 0 " +
                    ZakatPayslips(clauses.payMode, monthBefore, clauses.businessUnits));
  transaction.Commit();
}
