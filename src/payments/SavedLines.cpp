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

QString Text(const db::Recordset::Row& row, int column) { return row[column].toString(); }

QString Key(const QString& payslipNo, const QString& employeeNo, qint64 sen, const QString& relationship,
            const QString& payType, const QString& bank, const QString& account, const QString& holder,
            const QString& oldNric, const QString& newNric) {
  return QStringList{payslipNo, employeeNo, QString::number(sen), relationship, payType, bank, account, holder,
                     oldNric, newNric}
      .join(QChar(0x1f))
      .toLower();
}

QString KeyOf(const SavedLine& line) {
  return Key(line.payslipNo, line.employeeNo, line.sen, line.relationship, line.payTypeCode, line.bankCode,
             line.accountNo, line.accountHolder, line.holderOldNric, line.holderNewNric);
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

std::vector<SavedLine> ReadSavedLines(const QString& paymentRefNo) {
  const db::Recordset rows = DBConnection::CompanyConnection().OpenNative(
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
      db::SqlLiteral(paymentRefNo) + " ORDER BY d.IDD");
  std::vector<SavedLine> lines;
  lines.reserve(rows.Rows().size());
  for (const db::Recordset::Row& row : rows.Rows()) {
    SavedLine line;
    line.idd = Text(row, 0);
    line.payslipNo = Text(row, 1);
    line.employeeNo = Text(row, 2);
    line.employeeName = Text(row, 3);
    line.amountNull = db::Recordset::IsNull(row[4]);
    line.sen = diskfiles::SenOf(row[4]);
    line.relationship = Text(row, 5);
    line.bankCode = Text(row, 6);
    line.bankName = Text(row, 7);
    line.onlineBankCode = Text(row, 8);
    line.achCode = Text(row, 9);
    line.routingId = Text(row, 10);
    line.accountNo = Text(row, 11);
    line.accountHolder = Text(row, 12);
    line.holderOldNric = Text(row, 13);
    line.holderNewNric = Text(row, 14);
    line.payTypeCode = Text(row, 15);
    line.payTypeDescription = Text(row, 16);
    line.foreignWorkers = row[17];
    line.icNo = Text(row, 18);
    line.newIcNo = Text(row, 19);
    line.passportNo = Text(row, 20);
    line.email = Text(row, 21);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<SavedLine> LinesOfRows(const forms::ListView& list, const std::vector<SavedLine>& lines,
                                     const std::function<bool(const forms::ListItem&)>& take) {
  QHash<QString, std::vector<size_t>> unclaimed;
  for (size_t i = lines.size(); i-- > 0;) unclaimed[KeyOf(lines[i])].push_back(i);
  std::vector<size_t> taken;
  const forms::ListItemCollection& items = list.ListItems();
  for (int index = 1; index <= items.Count(); ++index) {
    const forms::ListItem& row = items(index);
    if (!take(row)) continue;
    const std::optional<qint64> sen = SenOfRow(row);
    if (!sen) continue;
    const QString key = Key(row.SubItems(kPayslipNo), row.SubItems(kEmployeeNo), *sen, row.SubItems(kRelationship),
                            SystemFunction::GetBracketCode(row.SubItems(kPayType)),
                            SystemFunction::GetBracketCode(row.SubItems(kBank)), row.SubItems(kAccountNo),
                            row.SubItems(kHolder), row.SubItems(kOldNric), row.SubItems(kNewNric));
    auto found = unclaimed.find(key);
    if (found == unclaimed.end() || found->empty()) continue;
    taken.push_back(found->back());
    found->pop_back();
  }
  std::sort(taken.begin(), taken.end());
  std::vector<SavedLine> chosen;
  chosen.reserve(taken.size());
  for (const size_t i : taken) chosen.push_back(lines[i]);
  return chosen;
}

void SortByEmployeeName(std::vector<SavedLine>& lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const SavedLine& a, const SavedLine& b) {
    return a.employeeName.compare(b.employeeName, Qt::CaseInsensitive) < 0;
  });
}

void SortByEmployeeNo(std::vector<SavedLine>& lines) {
  std::stable_sort(lines.begin(), lines.end(), [](const SavedLine& a, const SavedLine& b) {
    return a.employeeNo.compare(b.employeeNo, Qt::CaseInsensitive) < 0;
  });
}

}  // namespace payments
