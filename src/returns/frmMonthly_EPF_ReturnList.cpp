// The employee list of the monthly EPF return: one row per employee with
// EPF on a payslip of the month, the shares summed over the month's payslips
// that carry EPF, each share to the sen as Form A writes it and the amount
// their sum (diskfiles::SharesSen). An employee whose shares come to nothing
// to the sen is not listed: no file declares him, nor does the print.
#include "diskfiles/CountedShares.h"
#include "platform/db/SqlText.h"
#include "returns/frmMonthly_EPF_Return.h"

using ReturnList::AmountText;
using ReturnList::Text;

bool frmMonthly_EPF_Return::RequiredFieldsGiven() const {
  return !cboReport_Type.Text().trimmed().isEmpty() && !txtPay_Period.Text().trimmed().isEmpty();
}

QString frmMonthly_EPF_Return::ForeignerClause() const {
  const QString foreigner = cboForeigner.Text();
  if (foreigner.trimmed().isEmpty()) return {};
  if (foreigner == QLatin1String("YES")) return " AND Employee.Foreigner_New & '' = '" + db::SqlText(foreigner) + "' ";
  return QStringLiteral(" AND Employee.Foreigner_New & '' <> 'YES' ");
}

std::vector<MonthlyReturnScreen::ListChoice> frmMonthly_EPF_Return::ListChoices() const {
  std::vector<ListChoice> choices = MonthlyReturnScreen::ListChoices();
  choices.push_back({QStringLiteral("Foreigner"), ForeignerClause()});
  return choices;
}

QString frmMonthly_EPF_Return::ListCondition(const ListClauses& clauses) const {
  return MonthlyReturnScreen::ListCondition(clauses) + ForeignerClause();
}

QString frmMonthly_EPF_Return::ListQuery(const ListClauses& clauses) const {
  return "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.New_IC_No, "
         "Employee.Old_IC_No, Employee.Passport_No, Employee.Foreign_Workers, Employee.Nationality, Employee.EPF_Code, "
         "stored_sum(Payslip.EESEPF) AS EEAmount, stored_sum(Payslip.EEREPF) AS ERAmount, "
         "stored_sum(Payslip.EPF_Base) AS EPF_Base "
         "FROM Employee INNER JOIN Payslip ON Employee.Employee_No = Payslip.Employee_No WHERE " +
         ListCondition(clauses) + " AND " + diskfiles::kEpfSharesCounted +
         " Group By Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.New_IC_No, "
         "Employee.Old_IC_No, Employee.Passport_No, Employee.Foreign_Workers, Employee.Nationality, "
         "Employee.EPF_Code " +
         clauses.order;
}

QStringList frmMonthly_EPF_Return::ListRow(const db::Recordset& record, RowContext& context) const {
  if (ReturnList::ComesToNothing(record.Fields("EEAmount"), record.Fields("ERAmount"))) return {};
  const ReturnList::IdentityColumns identity = ReturnList::ReadIdentity(record, context.countries);
  return {Text(record.Fields("Employee_Name")),
          Text(record.Fields("Employee_No")),
          ReturnList::kNotMarked,
          ReturnList::kNotMarked,
          ReturnList::SharesText(record.Fields("EEAmount"), record.Fields("ERAmount")),
          context.rowNumber,
          identity.oldIcNo,
          identity.newIcNo,
          identity.passportNo,
          AmountText(record.Fields("EEAmount")),
          AmountText(record.Fields("ERAmount")),
          identity.malaysian,
          identity.countryCode,
          identity.icNo,
          AmountText(record.Fields("EPF_Base")),
          Text(record.Fields("EPF_Code")),
          context.rowNumber};
}
