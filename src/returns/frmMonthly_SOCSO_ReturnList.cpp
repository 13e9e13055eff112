// The employee list of the monthly SOCSO return: one row per employee with
// SOCSO on a payslip of the month, the SOCSO, EIS and base amounts summed
// over the month's payslips that carry SOCSO. The SOCSO and EIS amounts are
// each the sum of the two shares each to the sen, as the files write the
// shares (diskfiles::SharesSen); an employee whose SOCSO comes to nothing to
// the sen is not listed, as no SOCSO file declares him.
#include "diskfiles/CountedShares.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
#include "foundation/ValueText.h"
#include "platform/db/SqlText.h"
#include "returns/frmMonthly_SOCSO_Return.h"

using ReturnList::AmountText;
using ReturnList::Text;

namespace {

// A share as a plain number, as many decimals as it has (12.5 stays 12.5);
// Null as "0". Past ten million million ringgit VB's fifteen digits no
// longer hold the sen: there the share is written as the sen the files
// declare of it, so that the row reads as the payroll holds it.
QString ShareText(const QVariant& share) {
  if (db::Recordset::IsNull(share)) return QStringLiteral("0");
  const QString plain = SystemFunction::DatabaseValueText(share);
  const std::optional<qint64> sen = ReturnList::SenIfAmount(share);
  if (!sen) return plain;
  try {
    if (diskfiles::SenOfText(plain) == *sen) return plain;
  } catch (const diskfiles::DiskFileError&) {
  }
  return diskfiles::PlainRinggit(*sen);
}

}  // namespace

// "YES" lists the foreign employees; any other text the others, an empty or
// Null Foreigner_New among them.
QString frmMonthly_SOCSO_Return::ForeignerClause() const {
  const QString foreigner = cboForeigner.Text();
  if (foreigner.trimmed().isEmpty()) return {};
  if (foreigner == QLatin1String("YES")) return " AND Employee.Foreigner_New & '' = '" + db::SqlText(foreigner) + "' ";
  return QStringLiteral(" AND Employee.Foreigner_New & '' <> 'YES' ");
}

std::vector<MonthlyReturnScreen::ListChoice> frmMonthly_SOCSO_Return::ListChoices() const {
  std::vector<ListChoice> choices = MonthlyReturnScreen::ListChoices();
  choices.push_back({QStringLiteral("Foreigner"), ForeignerClause()});
  return choices;
}

QString frmMonthly_SOCSO_Return::ListCondition(const ListClauses& clauses) const {
  return MonthlyReturnScreen::ListCondition(clauses) + " " + ForeignerClause();
}

QString frmMonthly_SOCSO_Return::ListQuery(const ListClauses& clauses) const {
  return "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.New_IC_No, "
         "Employee.Old_IC_No, Employee.Passport_No, Employee.Foreign_Workers, Employee.Nationality, "
         "stored_sum(Payslip.EESSOCSO) AS EEAmount, stored_sum(Payslip.EERSOCSO) AS ERAmount, "
         "stored_sum(Payslip.SOCSO_Base) AS SOCSO_Base, stored_sum(Payslip.EESSIP) AS EESIP, "
         "stored_sum(Payslip.EERSIP) AS ERSIP "
         "FROM Employee INNER JOIN Payslip ON Employee.Employee_No = Payslip.Employee_No WHERE " +
         ListCondition(clauses) + " AND " + diskfiles::kSocsoSharesCounted +
         " GROUP BY Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.New_IC_No, "
         "Employee.Old_IC_No, Employee.Passport_No, Employee.Foreign_Workers, Employee.Nationality " +
         clauses.order;
}

// The EIS column shows the two EIS shares added; the combined file and the
// EIS return declare them apart: the row keeps each.
QStringList frmMonthly_SOCSO_Return::ListRow(const db::Recordset& record, RowContext& context) const {
  if (ReturnList::ComesToNothing(record.Fields("EEAmount"), record.Fields("ERAmount"))) return {};
  context.heldFigures = {ReturnList::SenIfAmount(record.Fields("EESIP")),
                         ReturnList::SenIfAmount(record.Fields("ERSIP"))};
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
          ShareText(record.Fields("EEAmount")),
          ShareText(record.Fields("ERAmount")),
          identity.malaysian,
          identity.countryCode,
          identity.icNo,
          AmountText(record.Fields("SOCSO_Base")),
          ReturnList::SharesText(record.Fields("EESIP"), record.Fields("ERSIP")),
          context.rowNumber};
}
