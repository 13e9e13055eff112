#include "payments/SavedLines.h"

#include <QHash>
#include <array>
#include <bit>
#include <optional>

#include "diskfiles/SenAmount.h"
#include "foundation/BracketCode.h"
#include "foundation/DBConnection.h"
#include "foundation/NumericText.h"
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
// rest of what the row shows. The key is hashed as the texts compare, without
// case (a surrogate's case is its pair's, so surrogates are left out), and
// without a text of its own.
size_t KeyHash(QStringView payslipNo, QStringView employeeNo, qint64 sen) {
  size_t hash = qHash(sen);
  for (const QStringView text : {payslipNo, employeeNo}) {
    for (const QChar c : text) {
      // ASCII folds to its lower case, without Unicode's tables.
      const char16_t unit = c.unicode();
      if (unit < 0x80)
        hash = hash * 31 + (unit >= u'A' && unit <= u'Z' ? unit + 0x20 : unit);
      else if (!c.isSurrogate())
        hash = hash * 31 + c.toCaseFolded().unicode();
    }
    hash = hash * 31 + 0x1f;
  }
  return hash;
}

// Texts the same but for case; most are the same outright, which is quickly
// seen.
bool Same(const QString& a, const QString& b) { return a == b || a.compare(b, Qt::CaseInsensitive) == 0; }

// The codes in the brackets of the list's pay type and bank texts; a list
// names few of them, so each text is read once.
class BracketCodes {
 public:
  const QString& Of(const QString& text) {
    auto known = codes_.constFind(text);
    if (known == codes_.cend()) known = codes_.insert(text, SystemFunction::GetBracketCode(text));
    return *known;
  }

 private:
  QHash<QString, QString> codes_;
};

// A row of the list, with what finds its line.
struct Row {
  const forms::ListItem& item;
  QString payslipNo;
  QString employeeNo;
  qint64 sen;
};

bool RowShows(const Row& row, const SavedLine& line, BracketCodes& codes) {
  const forms::ListItem& item = row.item;
  return line.sen == row.sen && Same(row.payslipNo, line.payslipNo) && Same(row.employeeNo, line.employeeNo) &&
         Same(item.SubItems(kRelationship), line.relationship) &&
         Same(codes.Of(item.SubItems(kPayType)), line.payTypeCode) &&
         Same(codes.Of(item.SubItems(kBank)), line.bankCode) && Same(item.SubItems(kAccountNo), line.accountNo) &&
         Same(item.SubItems(kHolder), line.accountHolder) && Same(item.SubItems(kOldNric), line.holderOldNric) &&
         Same(item.SubItems(kNewNric), line.holderNewNric);
}

// A row's amount as the list shows it, thousands separators and all; a row
// whose amount cannot be read stands for no line.
std::optional<qint64> SenOfRow(const forms::ListItem& row) {
  try {
    const std::optional<QString> plain = SystemFunction::NumericText::PlainAmount(row.SubItems(kAmount));
    if (!plain) return std::nullopt;
    return diskfiles::SenOfText(*plain);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

constexpr size_t kEnd = static_cast<size_t>(-1);

// The first line of each key, in one table probed in place: a listing's
// lines are many, and a table of a node for each would be looked up all
// over memory.
class FirstLines {
 public:
  explicit FirstLines(size_t lines) : slots_(std::bit_ceil(lines * 2 + 2)) {}

  // The first line of the key, kEnd until one is set.
  size_t& Of(size_t hash) {
    Slot& slot = slots_[SlotOf(hash)];
    slot.hash = hash;
    return slot.line;
  }
  size_t Find(size_t hash) const { return slots_[SlotOf(hash)].line; }

 private:
  struct Slot {
    size_t hash = 0;
    size_t line = kEnd;
  };

  // The key's slot, or the empty one it would take.
  size_t SlotOf(size_t hash) const {
    const size_t mask = slots_.size() - 1;
    size_t at = (hash * 0x9E3779B97F4A7C15u) >> 17 & mask;
    while (slots_[at].line != kEnd && slots_[at].hash != hash) at = (at + 1) & mask;
    return at;
  }

  std::vector<Slot> slots_;
};

// The row claims the first line of its key still unclaimed that it shows;
// false when it finds none.
bool ClaimLine(const forms::ListItem& item, std::vector<SavedLine>& lines,
               const FirstLines& first, const std::vector<size_t>& next,
               std::vector<bool>& claimed, BracketCodes& codes) {
  const std::optional<qint64> sen = SenOfRow(item);
  if (!sen) return false;
  const Row row{item, item.SubItems(kPayslipNo), item.SubItems(kEmployeeNo), *sen};
  for (size_t candidate = first.Find(KeyHash(row.payslipNo, row.employeeNo, row.sen)); candidate != kEnd;
       candidate = next[candidate]) {
    if (claimed[candidate] || !RowShows(row, lines[candidate], codes)) continue;
    claimed[candidate] = true;
    lines[candidate].shownNo = item.Text();
    return true;
  }
  return false;
}

constexpr int kRecognisedColumns = 13;

// Texts most lines of a listing share, their bank's and their pay type's:
// a line whose text is the line before's holds that one, rather than a copy
// of its own, so that the lines take less room and what the files look at
// again and again is at hand.
constexpr QString SavedLine::*kSharedTexts[] = {&SavedLine::bankCode,    &SavedLine::bankName,
                                                &SavedLine::onlineBankCode, &SavedLine::achCode,
                                                &SavedLine::routingId,   &SavedLine::payTypeCode,
                                                &SavedLine::payTypeName};

class SharedTexts {
 public:
  void Share(SavedLine& line) {
    for (size_t i = 0; i < std::size(kSharedTexts); ++i) {
      QString& text = line.*kSharedTexts[i];
      if (text == last_[i])
        text = last_[i];
      else
        last_[i] = text;
    }
  }

 private:
  std::array<QString, std::size(kSharedTexts)> last_;
};

using ReadField = void (*)(SavedLine&, const db::RowView&, int);

// A column read only for the files that ask for it.
struct OptionalColumn {
  LineField field;
  const char* sql;
  ReadField read;
};

constexpr OptionalColumn kOptionalColumns[] = {
    {kEmployeeName, "e.Employee_Name",
     [](SavedLine& line, const db::RowView& row, int at) { line.employeeName = row.Text(at); }},
    {kBankName, "b.Description",
     [](SavedLine& line, const db::RowView& row, int at) { line.bankName = row.Text(at); }},
    {kOnlineBankCode, "b.Online_Bank_Code",
     [](SavedLine& line, const db::RowView& row, int at) { line.onlineBankCode = row.Text(at); }},
    {kAchCode, "b.ACH_Code", [](SavedLine& line, const db::RowView& row, int at) { line.achCode = row.Text(at); }},
    {kRoutingId, "b.Rounting_ID",
     [](SavedLine& line, const db::RowView& row, int at) { line.routingId = row.Text(at); }},
    {kForeignWorkers, "e.Foreign_Workers",
     [](SavedLine& line, const db::RowView& row, int at) { line.foreignWorkers = row.Value(at); }},
    {kIcNo, "e.IC_No", [](SavedLine& line, const db::RowView& row, int at) { line.icNo = row.Text(at); }},
    {kNewIcNo, "e.New_IC_No", [](SavedLine& line, const db::RowView& row, int at) { line.newIcNo = row.Text(at); }},
    {kPassportNo, "e.Passport_No",
     [](SavedLine& line, const db::RowView& row, int at) { line.passportNo = row.Text(at); }},
    {kEmail, "eb.Employee_EMail_Address",
     [](SavedLine& line, const db::RowView& row, int at) { line.email = row.Text(at); }},
    {kOwnHolderOldIc, "e.Account_Holder_Old_IC",
     [](SavedLine& line, const db::RowView& row, int at) { line.ownHolderOldIc = row.Text(at); }},
    {kBankRow, "b.Bank_Code IS NOT NULL",
     [](SavedLine& line, const db::RowView& row, int at) { line.bankRow = row.Value(at).toBool(); }},
};

}  // namespace

std::vector<SavedLine> ReadSavedLines(const QString& paymentRefNo, LineOrder order, LineFields fields) {
  const QString sort = order == LineOrder::EmployeeName ? QStringLiteral("e.Employee_Name, d.IDD")
                       : order == LineOrder::EmployeeNo ? QStringLiteral("e.Employee_No, d.IDD")
                                                        : QStringLiteral("d.IDD");
  QString columns = QStringLiteral(
      "d.IDD, d.Payslip_No, e.Employee_No, d.Amount, d.Relationship, d.Bank, d.Account_No, d.Account_Holder, "
      "d.Account_Holder_Old_NRIC, d.Account_Holder_New_NRIC, d.Pay_Type, t.Description, t.Pay_Type IS NOT NULL");
  std::vector<ReadField> asked;
  for (const OptionalColumn& column : kOptionalColumns) {
    if (!(fields & column.field)) continue;
    columns.append(QStringLiteral(", ")).append(QLatin1String(column.sql));
    asked.push_back(column.read);
  }
  db::Connection& company = DBConnection::CompanyConnection();
  // Room for every line of the listing at once, counted on its index: a
  // listing's lines are many and large, and grown one by one they would be
  // moved again and again.
  std::vector<SavedLine> lines;
  company.ReadNative("SELECT COUNT(*) FROM tblPayment_Listing_Details WHERE Payment_Ref_No = " +
                         db::SqlLiteral(paymentRefNo),
                     [&lines](const db::RowView& row) { lines.reserve(row.Value(0).toULongLong()); });
  // The joins stay whatever is read: they choose the lines. The engine leaves
  // out a left join to a unique key whose columns are not read.
  company.ReadNative(
      "SELECT " + columns +
          " FROM tblPayment_Listing_Details d "
          "JOIN Employee e ON d.Employee_No = e.Employee_No "
          "LEFT JOIN Bank b ON d.Bank = b.Bank_Code "
          "LEFT JOIN Pay_Type t ON d.Pay_Type = t.Pay_Type "
          "JOIN Payslip p ON d.Payslip_No = p.PaySlip_No AND d.Employee_No = p.Employee_No "
          "LEFT JOIN Employee_B eb ON eb.Employee_No = d.Employee_No "
          "WHERE d.Payment_Ref_No = " +
          db::SqlLiteral(paymentRefNo) + " ORDER BY " + sort,
      [&lines, &asked, shared = SharedTexts()](const db::RowView& row) mutable {
        SavedLine& line = lines.emplace_back();
        line.idd = row.Text(0);
        line.payslipNo = row.Text(1);
        line.employeeNo = row.Text(2);
        line.amountNull = row.IsNull(3);
        line.sen = diskfiles::SenOf(row.Value(3));
        line.relationship = row.Text(4);
        line.bankCode = row.Text(5);
        line.accountNo = row.Text(6);
        line.accountHolder = row.Text(7);
        line.holderOldNric = row.Text(8);
        line.holderNewNric = row.Text(9);
        line.payTypeCode = row.Text(10);
        line.payTypeName = row.Text(11);
        line.payTypeRow = row.Value(12).toBool();
        int at = kRecognisedColumns;
        for (const ReadField read : asked) read(line, row, at++);
        shared.Share(line);
      });
  return lines;
}

std::vector<SavedLine> LinesOfRows(const forms::ListView& list, std::vector<SavedLine> lines,
                                   const std::function<bool(const forms::ListItem&)>& take,
                                   std::vector<int>* rowsWithoutLine) {
  // The lines of a key are chained from the first in the given order, and a
  // row takes the first one still unclaimed that it shows.
  FirstLines first(lines.size());
  std::vector<size_t> next(lines.size(), kEnd);
  for (size_t i = lines.size(); i-- > 0;) {
    size_t& slot = first.Of(KeyHash(lines[i].payslipNo, lines[i].employeeNo, lines[i].sen));
    next[i] = slot;
    slot = i;
  }
  std::vector<bool> claimed(lines.size(), false);
  BracketCodes codes;
  const forms::ListItemCollection& items = list.ListItems();
  for (int index = 1; index <= items.Count(); ++index) {
    const forms::ListItem& item = items(index);
    if (!take(item)) continue;
    if (!ClaimLine(item, lines, first, next, claimed, codes) && rowsWithoutLine) rowsWithoutLine->push_back(index);
  }
  // The chosen lines move to the front in their order; none moves backwards.
  size_t kept = 0;
  for (size_t i = 0; i < lines.size(); ++i)
    if (claimed[i]) {
      if (i != kept) lines[kept] = std::move(lines[i]);
      ++kept;
    }
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(kept), lines.end());
  return lines;
}

}  // namespace payments
