#include "payments/SavedLines.h"

#include <QHash>
#include <optional>
#include <algorithm>

#include "diskfiles/SenAmount.h"
#include "foundation/BracketCode.h"
#include "foundation/DBConnection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/forms/ListView.h"

namespace payments {
namespace {

// The list's columns that a line is recognised by.
enum Column {
  kPayslipNo = 1,
  kEmployeeNo = 2,
  kAmount = 4,
  kRelationship = 5,
  kPayType = 6,
  kBank = 7,
  kAccountNo = 8,
  kHolder = 9,
  kOldNric = 10,
  kNewNric = 11
};

// Lines are found by payslip, employee and amount, and told apart by the
// rest of what the row shows.
QString Key(const QString& payslipNo, const QString& employeeNo, qint64 sen) {
  return (payslipNo + QChar(0x1f) + employeeNo + QChar(0x1f) + QString::number(sen)).toLower();
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool RowShows(const forms::ListItem& row, const SavedLine& line) {
  return Same(row.SubItems(kRelationship), line.relationship) &&
         Same(SystemFunction::GetBracketCode(row.SubItems(kPayType)), line.payTypeCode) &&
         Same(SystemFunction::GetBracketCode(row.SubItems(kBank)), line.bankCode) &&
         Same(row.SubItems(kAccountNo), line.accountNo) && Same(row.SubItems(kHolder), line.accountHolder) &&
         Same(row.SubItems(kOldNric), line.holderOldNric) && Same(row.SubItems(kNewNric), line.holderNewNric);
}

// A row's amount as the list shows it, thousands separators and all; a row
// whose amount cannot be read stands for no line.
std::optional<qint64> SenOfRow(const forms::ListItem& row) {
  try {
    return diskfiles::SenOfText(row.SubItems(kAmount).remove(','));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<SavedLine> ReadSavedLines(const QString& paymentRefNo, LineOrder order) {
  const QString sort = order == LineOrder::EmployeeName ? QStringLiteral("e.Employee_Name, d.IDD")
                       : order == LineOrder::EmployeeNo ? QStringLiteral("e.Employee_No, d.IDD")
                                                        : QStringLiteral("d.IDD");
  std::vector<SavedLine> lines;
  DBConnection::CompanyConnection().ReadNative(
      "SELECT d.IDD, d.Payslip_No, e.Employee_No, e.Employee_Name, d.Amount, d.Relationship, d.Bank, "
      "b.Description, b.Online_Bank_Code, b.ACH_Code, b.Rounting_ID, d.Account_No, d.Account_Holder, "
      "d.Account_Holder_Old_NRIC, d.Account_Holder_New_NRIC, d.Pay_Type, t.Description, e.Foreign_Workers, "
      "e.IC_No, e.New_IC_No, e.Passport_No, eb.Employee_EMail_Address "
      "FROM tblPayment_Listing_Details d "
      "JOIN Employee e ON d.Employee_No = e.Employee_No "
      "LEFT JOIN Bank b ON d.Bank = b.Bank_Code "
      "JOIN Pay_Type t ON d.Pay_Type = t.Pay_Type "
      "JOIN Payslip p ON d.Payslip_No = p.PaySlip_No AND d.Employee_No = p.Employee_No "
      "LEFT JOIN Employee_B eb ON eb.Employee_No = d.Employee_No "
      "WHERE d.Payment_Ref_No = " +
          db::SqlLiteral(paymentRefNo) + " ORDER BY " + sort,
      [&lines](const db::RowView& row) {
        SavedLine& line = lines.emplace_back();
        line.idd = row.Text(0);
        line.payslipNo = row.Text(1);
        line.employeeNo = row.Text(2);
        line.employeeName = row.Text(3);
        line.amountNull = row.IsNull(4);
        line.sen = diskfiles::SenOf(row.Value(4));
        line.relationship = row.Text(5);
        line.bankCode = row.Text(6);
        line.bankName = row.Text(7);
        line.onlineBankCode = row.Text(8);
        line.achCode = row.Text(9);
        line.routingId = row.Text(10);
        line.accountNo = row.Text(11);
        line.accountHolder = row.Text(12);
        line.holderOldNric = row.Text(13);
        line.holderNewNric = row.Text(14);
        line.payTypeCode = row.Text(15);
        line.payTypeDescription = row.Text(16);
        line.foreignWorkers = row.Value(17);
        line.icNo = row.Text(18);
        line.newIcNo = row.Text(19);
        line.passportNo = row.Text(20);
        line.email = row.Text(21);
      });
  return lines;
}

std::vector<SavedLine> LinesOfRows(const forms::ListView& list, std::vector<SavedLine> lines,
                                   const std::function<bool(const forms::ListItem&)>& take) {
  QHash<QString, std::vector<size_t>> unclaimed;
  unclaimed.reserve(static_cast<qsizetype>(lines.size()));
  for (size_t i = lines.size(); i-- > 0;)
    unclaimed[Key(lines[i].payslipNo, lines[i].employeeNo, lines[i].sen)].push_back(i);
  std::vector<size_t> taken;
  const forms::ListItemCollection& items = list.ListItems();
  for (int index = 1; index <= items.Count(); ++index) {
    const forms::ListItem& row = items(index);
    if (!take(row)) continue;
    const std::optional<qint64> sen = SenOfRow(row);
    if (!sen) continue;
    const auto found = unclaimed.find(Key(row.SubItems(kPayslipNo), row.SubItems(kEmployeeNo), *sen));
    if (found == unclaimed.end()) continue;
    std::vector<size_t>& candidates = *found;
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
      if (!RowShows(row, lines[*candidate])) continue;
      taken.push_back(*candidate);
      candidates.erase(std::next(candidate).base());
      break;
    }
  }
  std::sort(taken.begin(), taken.end());
  std::vector<SavedLine> chosen;
  chosen.reserve(taken.size());
  for (const size_t i : taken) chosen.push_back(std::move(lines[i]));
  return chosen;
}

}  // namespace payments
