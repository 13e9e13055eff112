// The employee list of the monthly tax return: one row per employee of the
// tax area with tax after zakat or CP38 on a payslip of the month, the
// amounts and tax bases of those payslips summed.
#include <string>

#include "platform/db/JetValues.h"
#include "platform/db/SqlText.h"
#include "platform/db/VbFormat.h"
#include "returns/frmMonthly_Tax_Return.h"

namespace {

using ReturnList::Text;

// Thousands separated and two decimals: 1234.5 shows as 1,234.50.
QString GroupedAmount(const QVariant& amount) {
  static const db::VbFormat kGrouped("#,##0.00");
  db::JetValue value;
  value.kind = db::JetValue::Kind::Real;
  value.real = db::Recordset::IsNull(amount) ? 0.0 : amount.toDouble();
  std::string out;
  kGrouped.Apply(value, out);
  return QString::fromStdString(out);
}

// A plain number as VB writes it, Null as 0: 1234.5 stays 1234.5.
QString PlainAmount(const QVariant& amount) {
  const double value = db::Recordset::IsNull(amount) ? 0.0 : amount.toDouble();
  return QString::fromStdString(db::VbNumberText(db::JetNumber::FromDouble(value)));
}

}  // namespace

bool frmMonthly_Tax_Return::RequiredFieldsGiven() const {
  return !txtPay_Period.Text().trimmed().isEmpty() && !cboTax_Area.Text().trimmed().isEmpty();
}

QString frmMonthly_Tax_Return::MarkCondition() const {
  return " AND Tax_Area = " + db::SqlLiteral(cboTax_Area.Text().trimmed()) + " ";
}

std::vector<MonthlyReturnScreen::ListChoice> frmMonthly_Tax_Return::ListChoices() const {
  std::vector<ListChoice> choices = MonthlyReturnScreen::ListChoices();
  choices.push_back({QStringLiteral("Tax Area"), cboTax_Area.Text().trimmed()});
  return choices;
}

// A payslip counts when its tax after zakat and CP38 added are above zero;
// with either Null it counts for nothing.
QString frmMonthly_Tax_Return::ListQuery(const ListClauses& clauses) const {
  return "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.Tax_Area, "
         "Sum(Payslip.TaxAfterZakat + Payslip.CP38) AS Amount, Sum(Payslip.Tax_Base) AS Tax_Base, Employee.IC_No, "
         "Employee.New_IC_No, Employee.Old_IC_No, Employee.Passport_No, Employee.Foreign_Workers, "
         "Employee.Nationality, Employee.Tax_Code "
         "FROM Employee INNER JOIN Payslip ON Employee.Employee_No = Payslip.Employee_No "
         "WHERE Employee.Pay_Mode Like '" +
         clauses.payModeCode + "%' AND Format(Payslip.Pay_Date, 'MM-yyyy') = '" + clauses.period +
         "' AND Employee.Tax_Area = " + db::SqlLiteral(cboTax_Area.Text().trimmed()) + " " + clauses.businessUnits +
         " " + clauses.employeeAccess +
         " AND Payslip.TaxAfterZakat + Payslip.CP38 > 0 GROUP BY Employee.Employee_No, Employee.Employee_Name, "
         "Employee.Tax_Area, Employee.IC_No, Employee.New_IC_No, Employee.Old_IC_No, Employee.Passport_No, "
         "Employee.Foreign_Workers, Employee.Nationality, Employee.Tax_Code " +
         clauses.order;
}

QStringList frmMonthly_Tax_Return::ListRow(const db::Recordset& record, RowContext& context) const {
  const ReturnList::IdentityColumns identity = ReturnList::ReadIdentity(record, context.countries);
  const QVariant amount = record.Fields("Amount");
  return {Text(record.Fields("Employee_Name")),
          Text(record.Fields("Employee_No")),
          ReturnList::kNotMarked,
          ReturnList::kNotMarked,
          GroupedAmount(amount),
          context.rowNumber,
          identity.oldIcNo,
          identity.newIcNo,
          identity.passportNo,
          PlainAmount(amount),
          PlainAmount(amount),
          identity.malaysian,
          identity.countryCode,
          identity.icNo,
          ReturnList::AmountText(record.Fields("Tax_Base")),
          Text(record.Fields("Tax_Code")).remove('-').remove(' '),
          context.rowNumber};
}
