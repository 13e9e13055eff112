#include "payments/SavedLines.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <iterator>
#include <bit>
#include <optional>

#include "diskfiles/SenAmount.h"
#include "foundation/BracketCode.h"
#include "foundation/DBConnection.h"
#include "foundation/NumericText.h"
#include "payments/ListingAmounts.h"
#include "payments/PaymentToDiskRun.h"
#include "payments/PayslipWrittenTwoWays.h"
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
// rest of what the row shows. The payslip and the employee are keys, matched
// exactly as stored: "QT " is another payslip than "QT", and "qt" than "QT"
// (the rows show the lines' own numbers, so a row whose numbers differ from
// its line's in any way, case included, stands for another line or none).
size_t KeyHash(QStringView payslipNo, QStringView employeeNo, qint64 sen) {
  return qHashMulti(0, payslipNo, employeeNo, sen);
}

// Texts the same but for case; most are the same outright, which is quickly
// seen.
bool Same(const QString& a, const QString& b) { return a == b || a.compare(b, Qt::CaseInsensitive) == 0; }

// Keys the engine's comparison takes for one: the same but for the case of
// ASCII letters. A row that finds no line is told against such a line of its
// payslip and employee, naming what differs, the numbers included.
bool SameToTheEngine(const QString& a, const QString& b) {
  return a.size() == b.size() && AsTheDatabaseMatches(a) == AsTheDatabaseMatches(b);
}

// The codes in the brackets of the list's pay type and bank texts, as
// written there; a list names few of them, so each text is read once.
class BracketCodes {
 public:
  const QString& Of(const QString& text) {
    auto known = codes_.constFind(text);
    if (known == codes_.cend()) known = codes_.insert(text, SystemFunction::GetBracketCodeAsWritten(text));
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

// A column of the list that a line is told apart by, as the clerk reads it
// (its caption), and what the line stores in it as the list would show it.
struct ShownColumn {
  Column column;
  const char* caption;
  QString (*stored)(const SavedLine&);
};

const ShownColumn kShownColumns[] = {
    {kPayslipNo, "Payslip No.", [](const SavedLine& line) { return line.payslipNo; }},
    {kEmployeeNo, "Employee No", [](const SavedLine& line) { return line.employeeNo; }},
    {kAmount, "Amount", [](const SavedLine& line) { return AmountText(line.sen); }},
    {kRelationship, "Relationship", [](const SavedLine& line) { return line.relationship; }},
    {kPayType, "Pay Type",
     [](const SavedLine& line) { return QStringLiteral("%1 (%2)").arg(line.payTypeName, line.payTypeCode); }},
    {kBank, "Bank",
     [](const SavedLine& line) { return QStringLiteral("%1 (%2)").arg(line.bankName, line.bankCode); }},
    {kAccountNo, "Account No.", [](const SavedLine& line) { return line.accountNo; }},
    {kHolder, "A/c Holder", [](const SavedLine& line) { return line.accountHolder; }},
    {kOldNric, "Old NRIC", [](const SavedLine& line) { return line.holderOldNric; }},
    {kNewNric, "NRIC No.", [](const SavedLine& line) { return line.holderNewNric; }},
};

// Whether the row shows the line's value in the column: the keys (payslip,
// employee, and the pay type and bank by the codes in their brackets)
// exactly, the amount to the sen (sen: the row's, read once), the other
// texts but for case.
bool ColumnShows(const ShownColumn& column, const forms::ListItem& item, std::optional<qint64> sen,
                 const SavedLine& line, BracketCodes& codes) {
  switch (column.column) {
    case kPayslipNo: return item.SubItems(kPayslipNo) == line.payslipNo;
    case kEmployeeNo: return item.SubItems(kEmployeeNo) == line.employeeNo;
    case kAmount: return sen == line.sen;
    case kPayType: return codes.Of(item.SubItems(kPayType)) == line.payTypeCode;
    case kBank: return codes.Of(item.SubItems(kBank)) == line.bankCode;
    default: break;
  }
  return Same(item.SubItems(column.column), column.stored(line));
}

bool RowShows(const Row& row, const SavedLine& line, BracketCodes& codes) {
  return line.sen == row.sen && row.payslipNo == line.payslipNo && row.employeeNo == line.employeeNo &&
         std::all_of(std::begin(kShownColumns), std::end(kShownColumns), [&](const ShownColumn& column) {
           return ColumnShows(column, row.item, row.sen, line, codes);
         });
}

// The columns of the row that show the line otherwise.
std::vector<const ShownColumn*> Differing(const forms::ListItem& item, const SavedLine& line, BracketCodes& codes) {
  const std::optional<qint64> sen = SenOfRow(item);
  std::vector<const ShownColumn*> differing;
  for (const ShownColumn& column : kShownColumns)
    if (!ColumnShows(column, item, sen, line, codes)) differing.push_back(&column);
  return differing;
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

// The row claims the first line of its key still unclaimed that it shows,
// becoming its row (rowOf); false when it finds none.
bool ClaimLine(const forms::ListItem& item, std::vector<SavedLine>& lines,
               const FirstLines& first, const std::vector<size_t>& next,
               std::vector<const forms::ListItem*>& rowOf, BracketCodes& codes) {
  const std::optional<qint64> sen = SenOfRow(item);
  if (!sen) return false;
  const Row row{item, item.SubItems(kPayslipNo), item.SubItems(kEmployeeNo), *sen};
  for (size_t candidate = first.Find(KeyHash(row.payslipNo, row.employeeNo, row.sen)); candidate != kEnd;
       candidate = next[candidate]) {
    if (rowOf[candidate] || !RowShows(row, lines[candidate], codes)) continue;
    rowOf[candidate] = &item;
    lines[candidate].shownNo = item.Text();
    return true;
  }
  return false;
}

// The texts every line is read with: what the print screen's rows are
// recognised by, the line's number and its pay type's description.
struct TextColumn {
  const char* sql;
  QString SavedLine::*text;
};

constexpr TextColumn kLineTexts[] = {
    {"d.IDD", &SavedLine::idd},
    {"d.Payslip_No", &SavedLine::payslipNo},
    {"e.Employee_No", &SavedLine::employeeNo},
    {"d.Relationship", &SavedLine::relationship},
    {"d.Bank", &SavedLine::bankCode},
    {"d.Account_No", &SavedLine::accountNo},
    {"d.Account_Holder", &SavedLine::accountHolder},
    {"d.Account_Holder_Old_NRIC", &SavedLine::holderOldNric},
    {"d.Account_Holder_New_NRIC", &SavedLine::holderNewNric},
    {"d.Pay_Type", &SavedLine::payTypeCode},
    {"t.Description", &SavedLine::payTypeName},
};

using ReadField = void (*)(SavedLine&, const db::RowView&, int);

// A column read only for the files that ask for it: a text, or a value read
// so.
struct OptionalColumn {
  LineField field;
  const char* sql;
  QString SavedLine::*text;
  ReadField read = nullptr;
};

constexpr OptionalColumn kOptionalColumns[] = {
    {kEmployeeName, "e.Employee_Name", &SavedLine::employeeName},
    {kBankName, "b.Description", &SavedLine::bankName},
    {kOnlineBankCode, "b.Online_Bank_Code", &SavedLine::onlineBankCode},
    {kAchCode, "b.ACH_Code", &SavedLine::achCode},
    {kRoutingId, "b.Rounting_ID", &SavedLine::routingId},
    {kForeignWorkers, "e.Foreign_Workers", nullptr,
     [](SavedLine& line, const db::RowView& row, int at) { line.foreignWorkers = row.Value(at); }},
    {kIcNo, "e.IC_No", &SavedLine::icNo},
    {kNewIcNo, "e.New_IC_No", &SavedLine::newIcNo},
    {kPassportNo, "e.Passport_No", &SavedLine::passportNo},
    {kEmail, "eb.Employee_EMail_Address", &SavedLine::email},
    {kOwnHolderOldIc, "e.Account_Holder_Old_IC", &SavedLine::ownHolderOldIc},
    {kBankRow, "b.Bank_Code IS NOT NULL", nullptr,
     [](SavedLine& line, const db::RowView& row, int at) { line.bankRow = row.Value(at).toBool(); }},
};

}  // namespace

QStringList ShownOtherwise(const forms::ListItem& row, std::vector<SavedLine>& lines) {
  BracketCodes codes;
  const QString& payslipNo = row.SubItems(kPayslipNo);
  const QString& employeeNo = row.SubItems(kEmployeeNo);
  std::optional<size_t> best;
  std::vector<const ShownColumn*> differing;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!SameToTheEngine(payslipNo, lines[i].payslipNo) || !SameToTheEngine(employeeNo, lines[i].employeeNo)) continue;
    std::vector<const ShownColumn*> columns = Differing(row, lines[i], codes);
    if (best && columns.size() >= differing.size()) continue;
    best = i;
    differing = std::move(columns);
  }
  if (!best) return {};
  QStringList told;
  for (const ShownColumn* column : differing)
    told << PaymentToDiskRun::ShownOtherwise(QLatin1String(column->caption), row.SubItems(column->column),
                                             column->stored(lines[*best]));
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*best));
  return told;
}

std::vector<SavedLine> ReadSavedLines(const QString& paymentRefNo, LineOrder order, LineFields fields) {
  const QString sort = order == LineOrder::EmployeeName ? QStringLiteral("e.Employee_Name, d.IDD")
                       : order == LineOrder::EmployeeNo ? QStringLiteral("e.Employee_No, d.IDD")
                                                        : QStringLiteral("d.IDD");
  // The texts first, then the amount and whether the pay type has its row,
  // then the other values asked for.
  QStringList columns;
  std::vector<QString SavedLine::*> texts;
  for (const TextColumn& column : kLineTexts) {
    columns << QLatin1String(column.sql);
    texts.push_back(column.text);
  }
  for (const OptionalColumn& column : kOptionalColumns)
    if ((fields & column.field) && column.text) {
      columns << QLatin1String(column.sql);
      texts.push_back(column.text);
    }
  columns << QStringLiteral("d.Amount") << QStringLiteral("t.Pay_Type IS NOT NULL");
  std::vector<ReadField> values;
  for (const OptionalColumn& column : kOptionalColumns)
    if ((fields & column.field) && !column.text) {
      columns << QLatin1String(column.sql);
      values.push_back(column.read);
    }
  db::Connection& company = DBConnection::CompanyConnection();
  // Room for every line of the listing at once, counted on its index: a
  // listing's lines are many and large, and grown one by one they would be
  // moved again and again.
  std::vector<SavedLine> lines;
  company.ReadNative("SELECT COUNT(*) FROM tblPayment_Listing_Details WHERE Payment_Ref_No = " +
                         db::SqlLiteral(paymentRefNo),
                     [&lines](const db::RowView& row) { lines.reserve(row.Value(0).toULongLong()); });
  // Most lines share many of their texts (their bank's, their pay type's):
  // a text the line before read too is that line's copy, so that the lines
  // take less room and each text is made once.
  std::vector<db::RepeatedText> repeated(texts.size());
  // The joins stay whatever is read: they choose the lines. The engine leaves
  // out a left join to a unique key whose columns are not read.
  company.ReadNative(
      "SELECT " + columns.join(QStringLiteral(", ")) +
          " FROM tblPayment_Listing_Details d "
          "JOIN Employee e ON d.Employee_No = e.Employee_No "
          "LEFT JOIN Bank b ON d.Bank = b.Bank_Code "
          "LEFT JOIN Pay_Type t ON d.Pay_Type = t.Pay_Type "
          "JOIN Payslip p ON d.Payslip_No = p.PaySlip_No AND d.Employee_No = p.Employee_No "
          "LEFT JOIN Employee_B eb ON eb.Employee_No = d.Employee_No "
          "WHERE d.Payment_Ref_No = " +
          db::SqlLiteral(paymentRefNo) + " ORDER BY " + sort,
      [&](const db::RowView& row) {
        SavedLine& line = lines.emplace_back();
        int at = 0;
        for (; at < static_cast<int>(texts.size()); ++at)
          line.*texts[static_cast<size_t>(at)] = row.Text(at, repeated[static_cast<size_t>(at)]);
        line.amountNull = row.IsNull(at);
        line.sen = diskfiles::SenOf(row.Value(at++));
        line.payTypeRow = row.Value(at++).toBool();
        for (const ReadField read : values) read(line, row, at++);
      });
  return lines;
}

std::vector<SavedLine> LinesOfRows(const forms::ListView& list, std::vector<SavedLine> lines,
                                   const std::function<bool(const forms::ListItem&)>& take,
                                   std::vector<int>* rowsWithoutLine,
                                   std::vector<const forms::ListItem*>* rowsOfLines) {
  // The lines of a key are chained from the first in the given order, and a
  // row takes the first one still unclaimed that it shows.
  FirstLines first(lines.size());
  std::vector<size_t> next(lines.size(), kEnd);
  for (size_t i = lines.size(); i-- > 0;) {
    size_t& slot = first.Of(KeyHash(lines[i].payslipNo, lines[i].employeeNo, lines[i].sen));
    next[i] = slot;
    slot = i;
  }
  std::vector<const forms::ListItem*> rowOf(lines.size(), nullptr);
  BracketCodes codes;
  const forms::ListItemCollection& items = list.ListItems();
  for (int index = 1; index <= items.Count(); ++index) {
    const forms::ListItem& item = items(index);
    if (!take(item)) continue;
    if (!ClaimLine(item, lines, first, next, rowOf, codes) && rowsWithoutLine) rowsWithoutLine->push_back(index);
  }
  if (rowsOfLines) std::copy_if(rowOf.begin(), rowOf.end(), std::back_inserter(*rowsOfLines), std::identity());
  KeepLines(lines, [&](const SavedLine& line) { return rowOf[static_cast<size_t>(&line - lines.data())] != nullptr; });
  return lines;
}

}  // namespace payments
