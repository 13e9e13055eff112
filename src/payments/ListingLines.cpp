/*
 * Computes the lines of a payment listing with one query that joins each payslip of the batch to
 * its employee, the pay type and bank descriptions, and every standing allotment of that employee.
 * A payslip with n allotments therefore comes back as n rows. Condition appends the batch, the
 * optional pay date span and the access condition, and orders by payslip number then allotment
 * IDD. ComputeListingLines depends on that order to treat consecutive rows with one payslip number
 * as one group. Each group yields either one own line carrying the net pay, or one line per
 * allotment with its share from SplitNetPay plus an own line for any leftover.
 */
#include "payments/ListingLines.h"

#include <QDate>

#include "foundation/ValueText.h"
#include "payments/NetPaySplit.h"
#include "payments/PayslipNetPay.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"

namespace payments {
namespace {

using db::Recordset;

// The net pay as the payslip prints it (PayslipNetPay.h), in sen, then its employee's
// pay type and bank and his standing allotments, one row each.
const QString kLinesSql =
    "SELECT p.PaySlip_No, p.Employee_No, e.Employee_Name, " + PayslipNetPaySenSql(QStringLiteral("p")) +
    " AS Net_Pay_Sen, "
    " e.Pay_Type, own_type.Description AS Pay_Type_Desc, e.Bank, own_bank.Description AS Bank_Desc, "
    " e.Bank_Account_No, e.Bank_Account_Name_Holder, e.Account_Holder_New_IC, e.Foreigner_New, "
    " a.Employee_No AS Allotted, a.Relationship, a.Payment_Type, a_type.Description AS A_Pay_Type_Desc, "
    " a.Bank AS A_Bank, a_bank.Description AS A_Bank_Desc, a.Account_Number, a.Account_Holder, "
    " a.Account_Holder_IC, a.Allotment_Amount, a.Percentage "
    "FROM Payslip p "
    " JOIN Employee e ON e.Employee_No = p.Employee_No "
    " LEFT JOIN Pay_Type own_type ON own_type.Pay_Type = e.Pay_Type "
    " LEFT JOIN Bank own_bank ON own_bank.Bank_Code = e.Bank "
    " LEFT JOIN Employee_Home_Allotment a ON a.Employee_No = p.Employee_No "
    " LEFT JOIN Pay_Type a_type ON a_type.Pay_Type = a.Payment_Type "
    " LEFT JOIN Bank a_bank ON a_bank.Bank_Code = a.Bank "
    "WHERE p.PaySlip_No <> '' AND p.Batch = ";

// A pay date "dd-mm-yyyy" as the stored date text it starts ("yyyy-MM-dd").
QString StoredDay(const QString& text) {
  // Rearranges "dd-mm-yyyy" by position: the last four characters, then the two at offset 3, then
  // the first two. Text in any other layout is rearranged all the same, without checking.
  const QString day = text.trimmed();
  return day.right(4) + '-' + day.mid(3, 2) + '-' + day.left(2);
}

QString Condition(const ListingRequest& request) {
  // The batch as stored: "B1 " is another batch than "B1".
  QString condition = db::SqlLiteral(request.batch);
  // The span applies only when both ends are given; one date alone filters nothing.
  if (!request.payDateFrom.trimmed().isEmpty() && !request.payDateTo.trimmed().isEmpty()) {
    // The stored pay date with its time: a day's range ends before the next day.
    condition += " AND p.Pay_Date >= " + db::SqlLiteral(StoredDay(request.payDateFrom)) +
                 " AND p.Pay_Date < " + db::SqlLiteral(StoredDay(request.payDateTo) + "~");
  }
  // The access text is appended as it stands, directly after the column name, so it must already
  // be a complete condition such as " IN (...)".
  if (!request.employeeAccess.trimmed().isEmpty()) condition += " AND e.Employee_No " + request.employeeAccess;
  // Rows of one payslip must be adjacent for the grouping loop, and within a payslip the IDD order
  // fixes which share goes to which allotment.
  return condition + " ORDER BY p.PaySlip_No, a.IDD";
}

QString Text(const Recordset::Row& row, int column) { return SystemFunction::DatabaseValueText(row[column]); }

QString CodeText(const QString& description, const QString& code) { return description + " (" + code + ")"; }

// The query's columns by name, looked up once.
struct Columns {
  // Each column is looked up by name once per recordset, so the loop below indexes rows by number.
  explicit Columns(const Recordset& rows)
      : payslip(rows.FieldIndex("PaySlip_No")), employee(rows.FieldIndex("Employee_No")),
        name(rows.FieldIndex("Employee_Name")), netPay(rows.FieldIndex("Net_Pay_Sen")),
        payType(rows.FieldIndex("Pay_Type")),
        payTypeDesc(rows.FieldIndex("Pay_Type_Desc")), bank(rows.FieldIndex("Bank")),
        bankDesc(rows.FieldIndex("Bank_Desc")), accountNo(rows.FieldIndex("Bank_Account_No")),
        holder(rows.FieldIndex("Bank_Account_Name_Holder")), holderIc(rows.FieldIndex("Account_Holder_New_IC")),
        foreigner(rows.FieldIndex("Foreigner_New")), allotted(rows.FieldIndex("Allotted")),
        relationship(rows.FieldIndex("Relationship")), allotmentType(rows.FieldIndex("Payment_Type")),
        allotmentTypeDesc(rows.FieldIndex("A_Pay_Type_Desc")), allotmentBank(rows.FieldIndex("A_Bank")),
        allotmentBankDesc(rows.FieldIndex("A_Bank_Desc")), allotmentAccount(rows.FieldIndex("Account_Number")),
        allotmentHolder(rows.FieldIndex("Account_Holder")), allotmentHolderIc(rows.FieldIndex("Account_Holder_IC")),
        fixed(rows.FieldIndex("Allotment_Amount")), percentage(rows.FieldIndex("Percentage")) {}
  int payslip, employee, name, netPay, payType, payTypeDesc, bank, bankDesc,
      accountNo, holder, holderIc, foreigner, allotted, relationship, allotmentType, allotmentTypeDesc,
      allotmentBank, allotmentBankDesc, allotmentAccount, allotmentHolder, allotmentHolderIc, fixed, percentage;
};

ListingLine OwnLine(const Recordset::Row& row, const Columns& at, Sen amount) {
  ListingLine line;
  line.payslipNo = Text(row, at.payslip);
  line.employeeNo = Text(row, at.employee);
  line.employeeName = Text(row, at.name);
  line.amount = amount;
  line.payTypeText = CodeText(Text(row, at.payTypeDesc), Text(row, at.payType));
  line.bankText = CodeText(Text(row, at.bankDesc), Text(row, at.bank));
  line.accountNo = Text(row, at.accountNo);
  line.accountHolder = Text(row, at.holder);
  line.holderIc = Text(row, at.holderIc);
  line.foreigner = Text(row, at.foreigner);
  return line;
}

// Keeps the payslip, employee, name, amount and foreigner values of the own line and replaces the
// payee details with the allotment's.
ListingLine AllotmentLine(const Recordset::Row& row, const Columns& at, Sen amount) {
  ListingLine line = OwnLine(row, at, amount);
  line.relationship = Text(row, at.relationship);
  line.payTypeText = CodeText(Text(row, at.allotmentTypeDesc), Text(row, at.allotmentType));
  const QString bank = Text(row, at.allotmentBank);
  // An allotment without a bank gets empty bank text rather than " ()".
  line.bankText = bank.isEmpty() ? QString() : CodeText(Text(row, at.allotmentBankDesc), bank);
  line.accountNo = Text(row, at.allotmentAccount);
  line.accountHolder = Text(row, at.allotmentHolder);
  line.holderIc = Text(row, at.allotmentHolderIc);
  return line;
}

}  // namespace

std::vector<ListingLine> ComputeListingLines(db::Connection& company, const ListingRequest& request) {
  const Recordset rows = company.OpenNative(kLinesSql + Condition(request));
  const Columns at(rows);
  const int payslipColumn = at.payslip;
  const int allottedColumn = at.allotted;
  std::vector<ListingLine> lines;
  const auto& all = rows.Rows();
  // Each pass consumes one group, the rows that share a payslip number, and first jumps to end.
  for (std::size_t first = 0; first < all.size();) {
    // end walks forward while the payslip number stays the same; with 2 allotments the group
    // covers first and first + 1.
    std::size_t end = first + 1;
    while (end < all.size() && all[end][payslipColumn] == all[first][payslipColumn]) ++end;
    const Recordset::Row& payslip = all[first];
    // The payslip columns repeat on every row of the group, so the first row's net pay stands for
    // the whole group.
    const Sen net = payslip[at.netPay].toLongLong();
    // A Null allotment column means the LEFT JOIN found no allotment, so the group is a single row
    // paid entirely to the employee.
    if (Recordset::IsNull(payslip[allottedColumn])) {
      lines.push_back(OwnLine(payslip, at, net));
    } else {
      std::vector<StandingAllotment> allotments;
      for (std::size_t i = first; i < end; ++i)
        allotments.push_back({ToSen(all[i][at.fixed]), all[i][at.percentage].toDouble()});
      const NetPaySplit split = SplitNetPay(net, allotments);
      // Shares are indexed by position within the group, so they must come back in the same order
      // the allotments were passed in.
      for (std::size_t i = first; i < end; ++i) lines.push_back(AllotmentLine(all[i], at, split.shares[i - first]));
      // The own line appears only when the allotments leave something, so a fully allotted payslip
      // shows allotment lines alone.
      if (split.leftover != 0) lines.push_back(OwnLine(payslip, at, split.leftover));
    }
    first = end;
  }
  return lines;
}

}  // namespace payments
