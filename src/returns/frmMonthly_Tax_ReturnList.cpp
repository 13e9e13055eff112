// The employee list of the monthly tax return: one row per employee of the
// tax area from whose pay tax or CP38 was deducted in the month, with the
// figure the printed return and the CP39 file declare for him: his monthly
// tax and CP38 of the month's payslips summed, each to the sen.
#include "diskfiles/Cp39Queries.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/RowView.h"
#include "platform/db/SqlText.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

using ReturnList::Text;

// An employee of the month whose record gives no tax area the Tax Area list
// offers, as the clerk finds the employee on a list, his area as stored
// ("" for none) and the monthly tax and CP38 deducted.
struct WithoutArea {
  QString employee;
  QString area;
  qint64 sen = 0;
};

// The area the payroll gives an employee without one the list offers: "no
// tax area", or "the tax area "KUC ", which the list does not offer".
QString AreaGiven(const WithoutArea& each) {
  if (each.area.trimmed().isEmpty()) return QStringLiteral("no tax area");
  return QStringLiteral("the tax area %1, which the list does not offer").arg(diskfiles::QuotedValue(each.area));
}

// Names them, each with the area the payroll gives him, with where one the
// list offers is given.
QString WithoutAreaText(const std::vector<WithoutArea>& named, const QString& payPeriod) {
  const QString period = diskfiles::ShownValue(payPeriod);
  const QString remedy = QStringLiteral("one of the tax areas the Tax Area list offers, in the employee's record in "
                                        "the payroll, then press Display.");
  if (named.size() == 1) {
    QString employee = named.front().employee;
    employee[0] = employee[0].toUpper();
    return QStringLiteral("%1 had RM %2 of monthly tax and CP38 deducted in %3, but the payroll's employee records "
                          "give the employee %4, so that no area of the Tax Area list lists the employee, and no "
                          "return or CP39 file of those areas declares the deduction. Give the employee %5")
        .arg(employee, diskfiles::ShownRinggit(named.front().sen), period, AreaGiven(named.front()), remedy);
  }
  QStringList lines;
  for (const WithoutArea& each : named) {
    const QString area = each.area.trimmed().isEmpty() ? QStringLiteral("no tax area")
                                                       : "tax area " + diskfiles::QuotedValue(each.area);
    lines << each.employee + ", " + area + ", RM " + diskfiles::ShownRinggit(each.sen);
  }
  return QStringLiteral("These %1 employees had monthly tax and CP38 deducted in %2, but the payroll's employee "
                        "records give them no tax area the Tax Area list offers, so that no area of the list lists "
                        "them, and no return or CP39 file of those areas declares their deductions:\n%3.\nGive each "
                        "%4")
      .arg(QString::number(named.size()), period, lines.join(QStringLiteral(";\n")), remedy);
}

}  // namespace

bool frmMonthly_Tax_Return::RequiredFieldsGiven() const {
  return !txtPay_Period.Text().trimmed().isEmpty() && !cboTax_Area.Text().trimmed().isEmpty();
}

// The tax area is a code, taken as stored, as the marks are written under
// it: "KL " is another area than "KL".
QString frmMonthly_Tax_Return::MarkCondition() const {
  return " AND Tax_Area = " + db::SqlLiteral(cboTax_Area.Text()) + " ";
}

std::vector<MonthlyReturnScreen::ListChoice> frmMonthly_Tax_Return::ListChoices() const {
  std::vector<ListChoice> choices = MonthlyReturnScreen::ListChoices();
  choices.push_back({QStringLiteral("Tax Area"), cboTax_Area.Text(), Choice::TaxArea});
  return choices;
}

QString frmMonthly_Tax_Return::ListCondition(const ListClauses& clauses) const {
  return MonthlyReturnScreen::ListCondition(clauses) +
         " AND Employee.Tax_Area = " + db::SqlLiteral(cboTax_Area.Text()) + " ";
}

// Every payslip of the month in the units listed, as the printed return and
// the CP39 file read them: a Null amount adds nothing, a negative one
// corrects the month, an amount stored as text is the amount it reads as,
// and a payslip that nets to nothing still adds its tax and its CP38 each
// to his figures. Their bases are the month's tax base.
QString frmMonthly_Tax_Return::ListQuery(const ListClauses& clauses) const {
  return "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.Tax_Area, "
         "stored_sum(Payslip.TaxAfterZakat) AS Tax, stored_sum(Payslip.CP38) AS CP38, "
         "stored_sum(Payslip.Tax_Base) AS Tax_Base, Employee.IC_No, "
         "Employee.New_IC_No, Employee.Old_IC_No, Employee.Passport_No, Employee.Foreign_Workers, "
         "Employee.Nationality, Employee.Tax_Code "
         "FROM Employee INNER JOIN Payslip ON Employee.Employee_No = Payslip.Employee_No WHERE " +
         ListCondition(clauses) +
         " GROUP BY Employee.Employee_No, Employee.Employee_Name, "
         "Employee.Tax_Area, Employee.IC_No, Employee.New_IC_No, Employee.Old_IC_No, Employee.Passport_No, "
         "Employee.Foreign_Workers, Employee.Nationality, Employee.Tax_Code " +
         clauses.order;
}

// The month's deduction as the CP39 file counts it: monthly tax and CP38
// each to the sen, added. A month whose deductions add to nothing or less
// deducted no tax: no return declares it, and the employee is not listed.
// The print and the file declare the two apart: the row keeps each.
QStringList frmMonthly_Tax_Return::ListRow(const db::Recordset& record, RowContext& context) const {
  const qint64 taxSen = diskfiles::SenOf(record.Fields("Tax"));
  const qint64 cp38Sen = diskfiles::SenOf(record.Fields("CP38"));
  const qint64 amountSen = taxSen + cp38Sen;
  if (amountSen <= 0) return {};
  context.heldFigures = {taxSen, cp38Sen};
  const ReturnList::IdentityColumns identity = ReturnList::ReadIdentity(record, context.countries);
  return {Text(record.Fields("Employee_Name")),
          Text(record.Fields("Employee_No")),
          ReturnList::kNotMarked,
          ReturnList::kNotMarked,
          diskfiles::ShownRinggit(amountSen),
          context.rowNumber,
          identity.oldIcNo,
          identity.newIcNo,
          identity.passportNo,
          diskfiles::PlainRinggit(amountSen),
          diskfiles::PlainRinggit(amountSen),
          identity.malaysian,
          identity.countryCode,
          identity.icNo,
          ReturnList::AmountText(record.Fields("Tax_Base")),
          Text(record.Fields("Tax_Code")).remove('-').remove(' '),
          context.rowNumber};
}

// An employee whose record gives no tax area the Tax Area list offers (none
// at all, or a code the list does not hold as stored: "KUC " is not "KUC")
// is on no area's list, print or CP39 file, which each declare the
// employees of one area: whatever area Display lists, it names each such
// employee of the month whose monthly tax and CP38 come to more than nothing
// (as a row would declare them), with his area and the figure, and where an
// area is given.
QString frmMonthly_Tax_Return::OnNoListText(const ListClauses& clauses) const {
  // Most companies give every employee an area the list offers: their
  // month's payslips are read only for the few without one.
  QStringList employees;
  DBConnection::CompanyConnection().Read(
      "SELECT Employee.Employee_No FROM Employee WHERE Trim(Nz(Employee.Tax_Area, '')) = '' OR NOT " +
          Cp39::OffersTaxArea(QStringLiteral("Employee.Tax_Area")),
      [&employees](const db::RowView& row) { employees << row.Text(0); });
  if (employees.isEmpty()) return {};
  const QString withoutArea = MonthlyReturnScreen::ListCondition(clauses) + " AND Employee.Employee_No IN (" +
                              diskfiles::SqlInList(employees) + ") ";
  const QStringList taxColumns{QStringLiteral("TaxAfterZakat"), QStringLiteral("CP38")};
  const std::vector<diskfiles::UnreadAmount> unread = diskfiles::UnreadAmounts(withoutArea, taxColumns);
  const QString read =
      unread.empty() ? withoutArea
                     : withoutArea + " AND Payslip.Employee_No NOT IN (" +
                           diskfiles::SqlInList(diskfiles::UnreadEmployees(unread)) + ") ";
  std::vector<WithoutArea> named;
  DBConnection::CompanyConnection().Read(
      "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.Tax_Area, stored_sum(Payslip.TaxAfterZakat), "
      "stored_sum(Payslip.CP38) FROM Employee INNER JOIN Payslip ON Employee.Employee_No = Payslip.Employee_No "
      "WHERE " + read + " GROUP BY Employee.Employee_No, Employee.Employee_Name, Employee.Tax_Area " + clauses.order,
      [&named](const db::RowView& row) {
        const qint64 sen = diskfiles::SenOf(row.Value(3)) + diskfiles::SenOf(row.Value(4));
        if (sen > 0) named.push_back({diskfiles::EmployeeName(row.Text(0), row.Text(1)), row.Text(2), sen});
      });
  QStringList told;
  if (!named.empty()) told << WithoutAreaText(named, txtPay_Period.Text().trimmed());
  if (!unread.empty())
    told << diskfiles::UnreadAmountsText(
        unread, QStringLiteral("These employees have no tax area the Tax Area list offers in the payroll's employee "
                               "records, so that no area of the list lists them (give each one of its areas in the "
                               "employee's record), and an amount of theirs is stored as no amount:"));
  return told.join(QStringLiteral("\n\n"));
}
