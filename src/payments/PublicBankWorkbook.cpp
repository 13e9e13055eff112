/*
 * Builds the Public Bank salary workbook and checks the lines it carries. Save lays out one sheet:
 * the payment date in row 0, the 21 headings and their size notes in rows 1 and 2, one row per
 * line from row 3, written by InsertLine, and a total eleven empty rows below the last line.
 * Faults lists everything a line breaks of the file's rules. DebitAccount and FileName build the
 * file's name from the company's debit account and the pay date.
 */
#include "payments/PublicBankWorkbook.h"

#include <algorithm>
#include <array>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
#include "payments/BankFileRefusal.h"
#include "payments/BankRoute.h"
#include "platform/sheet/OneSheet.h"
#include "platform/sheet/Workbook.h"

namespace PublicBankWorkbook {
namespace {

// One column of the sheet: its heading, null where Heading builds it instead; the note on size and
// type printed under it; and its width.
struct Column {
  const char* heading;
  const char* note;
  double width;
};

// The shared start of the two ID-type headings, which Heading completes. The line breaks show
// because the heading style copies the title's wrap.
const QString kIdTypes = QStringLiteral("ID Type:\r\nFor Intrabank & IBG\r\nNI , OI, BR, PL, ML, PP\r\n\r\nFor Rentas\r\n");

const std::array<Column, 21> kColumns{{
    {"Payment Type/ Mode : PBB/IBG/REN", "(M) - Char: 3 - A", 12},
    {"Bene Account No.", "(M) - Char:20 - N", 10},
    {"BIC", "(M) - Char: 11 - A", 13.6},
    {"Bene Full Name", "(M) - Char: 120 - A", 8.3},
    {nullptr, "(O) - Char: 2 - A", 15.6},
    {"Bene Identification No / Passport", "(O) - Char: 29 - AN", 16.6},
    {"Payment Amount (with 2 decimal points)", "(M) - Char: 18 - N", 13.5},
    {"Recipient Reference (shown in sender and bene statement)", "(M) - Char: 20 - AN", 16.2},
    {"Other Payment Details (shown in sender and bene statement)", "(O) - Char: 20 - AN", 11.2},
    {"Bene Email 1", "(O) - Char: 70 - AN", 13.7},
    {"Bene Email 2", "(O) - Char: 70 - AN", 16.4},
    {"Bene Mobile No. 1 (charge of RM0.20 per number)", "(O) - Char: 15 - N", 14.6},
    {"Bene Mobile No. 2 (charge of RM0.20 per number)", "(O) - Char: 15 - N", 16.2},
    {"Joint Bene Name", "(O) - Char: 120 - A", 11.2},
    {"Joint Beneficiary Identification No. ", "(O) - Char: 29 - AN", 13.7},
    {nullptr, "(O) - Char: 2 - A", 11.2},
    {"E-mail Content Line 1 (will be shown in bene email)", "(O) - Char: 40 - AN", 13.7},
    {"E-mail Content Line 2 (will be shown in bene email)", "(O) - Char: 40 - AN", 13.7},
    {"E-mail Content Line 3 (will be shown in bene email)", "(O) - Char: 40 - AN", 13.7},
    {"E-mail Content Line 4 (will be shown in bene email)", "(O) - Char: 40 - AN", 13.7},
    {"E-mail Content Line 5 (will be shown in bene email)", "(O) - Char: 40 - AN", 13.7},
}};

// Zero-based columns: 4 and 15 are the two with null headings in kColumns, and 6 is written as a
// number rather than text.
constexpr int kIdTypeColumn = 4;
constexpr int kJointIdTypeColumn = 15;
constexpr int kAmountColumn = 6;
// Rows 0 to 2 hold the date, the headings and the notes.
constexpr int kFirstPaymentRow = 3;
// The total stands eleven empty rows below the last payment.
constexpr int kRowsBeforeTotal = 11;

// Columns 4 and 15 are answered here before kColumns is read, since their headings there are null.
QString Heading(int column) {
  if (column == kIdTypeColumn) return kIdTypes + "NI, OI, BR, OT\"";
  if (column == kJointIdTypeColumn) return "Joint " + kIdTypes + "NI , OI, BR, OT";
  return QString::fromUtf8(kColumns[column].heading);
}

// 8-point centred text, the style every cell of the sheet starts from.
sheet::CellStyle Base() {
  sheet::CellStyle style;
  style.font.points = 8;
  style.horizontal = sheet::HorizontalAlignment::Centre;
  return style;
}

// An identifier of the line, under the rule every file holds its identifiers
// to, though the workbook could hold any script: the bank reads a number or
// code of the single-byte page (diskfiles/ControlCharacters.h).
QString Id(const payments::SavedLine& line, const QString& field, const QString& value) {
  return payments::Identifier(line.employeeNo, field, value);
}

// Identification of the line's holder: old card, new card, or none.
std::pair<QString, QString> Identification(const payments::SavedLine& line) {
  // The old card is taken first when both are given. A blank or all-space number counts as none,
  // and with neither the line writes "None" under type OT.
  if (!line.holderOldNric.trimmed().isEmpty()) return {line.holderOldNric, "OI"};
  if (!line.holderNewNric.trimmed().isEmpty()) return {line.holderNewNric, "NI"};
  return {"None", "OT"};
}

}  // namespace

// The account goes in as stored. Faults checks it under kAccountWriting, so the check and the cell
// see the same text.
QString AccountAsWritten(const QString& accountNo) { return accountNo; }

// Collects every fault of the line rather than stopping at the first, so that one refusal can name
// them all: account, amount, holder name, route codes, then each identifier under the kind of
// value it is.
diskfiles::LineFaults Faults(const payments::SavedLine& line) {
  using diskfiles::LineValue;
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, line.accountNo, kAccountWriting);
  diskfiles::CheckAmount(faults, line.sen);
  // Its "Bene Full Name" is one the bank requires.
  diskfiles::CheckHolderName(faults, diskfiles::FreeText(line.accountHolder, diskfiles::CodePage::Unicode),
                             line.accountNo);
  payments::CheckRoute(faults, line,
                       {{"ACH code (its payment type)", &payments::SavedLine::achCode},
                        {"online bank code (BIC)", &payments::SavedLine::onlineBankCode}});
  struct Field {
    LineValue value;
    QString name;
    QString text;
  };
  // The identity checked is the one Identification chooses, which is the same one InsertLine
  // writes. A line with an old card is therefore never faulted on its new card.
  const Field fields[] = {{LineValue::Bank, QStringLiteral("ACH code"), line.achCode},
                          {LineValue::Bank, QStringLiteral("bank code"), line.onlineBankCode},
                          {LineValue::Identity, QStringLiteral("identity number"), Identification(line).first},
                          {LineValue::Record, QStringLiteral("e-mail address"), line.email}};
  for (const Field& field : fields)
    diskfiles::CheckIdentifier(faults, field.value, field.name, field.text);
  return faults;
}

// The account must be one or more ASCII digits once trimmed: " 1234 " gives "1234", while "1234-5"
// or a blank line is refused. The refusal quotes the line as stored, untrimmed.
QString DebitAccount(const QString& addressLine3) {
  const QString account = addressLine3.trimmed();
  if (account.isEmpty() ||
      !std::all_of(account.begin(), account.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
    payments::Refuse({}, QStringLiteral("the company's debit account number, kept in address line 3 of the company "
                                        "profile, reads %1; it must be the account number in digits alone. "
                                        "Correct address line 3 in the company profile")
                             .arg(diskfiles::QuotedValue(addressLine3)));
  return account;
}

// The pay date is read by position, with the day at 0, the month at 3 and the year ending the
// text. For a date written dd-mm-yyyy and account "1234", the name is "1234PR" followed by the
// year's last two digits, the month, the day and "01.xls".
QString FileName(const QString& debitAccount, const QString& payDateTo) {
  return debitAccount + "PR" + payDateTo.right(2) + payDateTo.mid(3, 2) + payDateTo.left(2) + "01.xls";
}

void InsertLine(const payments::SavedLine& line, sheet::Worksheet& oSheet, int RowCount) {
  sheet::CellStyle cell = Base();
  cell.vertical = sheet::VerticalAlignment::Centre;
  cell.borders = sheet::Borders::All();
  const int text = oSheet.StyleNumber(cell);
  sheet::CellStyle amountStyle = cell;
  amountStyle.numberFormat = "#,##0.00";
  const int amount = oSheet.StyleNumber(amountStyle);
  const auto [identity, idType] = Identification(line);
  // Indexed like kColumns: the ACH code fills the payment type, the online code fills the BIC, and
  // "SALARY" goes under the recipient reference and the first e-mail content line. Entries past 17
  // are empty strings.
  const QString values[21] = {Id(line, "the ACH code", line.achCode),
                              Id(line, "the account number", AccountAsWritten(line.accountNo)),
                              Id(line, "the bank code", line.onlineBankCode),
                              diskfiles::FreeText(line.accountHolder, diskfiles::CodePage::Unicode),
                              idType,
                              Id(line, "the identity number", identity),
                              {},
                              "SALARY",
                              {},
                              Id(line, "the e-mail address", line.email),
                              {},           {},             {},                 {},                 {},
                              {},           {},             "SALARY"};
  for (int column = 0; column < 21; ++column) {
    // The amount is the one number in the row, in ringgit: 150050 sen gives 1500.5, shown as
    // 1,500.50. Its empty slot in values is never written.
    if (column == kAmountColumn)
      oSheet.SetNumber(RowCount, column, static_cast<double>(line.sen) / 100, amount);
    else
      oSheet.SetText(RowCount, column, values[column], text);
  }
  oSheet.SetRowHeight(RowCount, 45);
}

void Save(const QString& path, const QDate& today, const std::vector<payments::SavedLine>& lines) {
  // The rows are counted before anything is built: three top rows, one per line, eleven blank rows
  // and the total row. For example, 100 lines need 115 rows. A count past one sheet refuses the
  // workbook.
  const qint64 rows = kFirstPaymentRow + static_cast<qint64>(lines.size()) + kRowsBeforeTotal + 1;
  if (!sheet::FitsOneSheet(rows))
    throw diskfiles::DiskFileError(sheet::RowsPastOneSheet(QStringLiteral("The Public Bank workbook"), rows));
  sheet::Workbook book;
  sheet::Worksheet& sheet = book.AddSheet("Sheet1");
  const sheet::CellStyle plain = Base();
  sheet::CellStyle title = plain;
  title.font.bold = true;
  title.wrap = true;
  sheet.SetText(0, 0, "PAYMENT DATE : \r(DD/MM/YYYY)", title);
  sheet.SetRowHeight(0, 30);
  // The date written is the day passed as today, not the pay date that FileName takes.
  sheet.SetText(0, 1, today.toString("dd/MM/yyyy"), plain);

  sheet::CellStyle heading = title;
  heading.vertical = sheet::VerticalAlignment::Centre;
  heading.borders = sheet::Borders::All();
  sheet::CellStyle note = plain;
  note.borders = sheet::Borders::All();
  for (int column = 0; column < static_cast<int>(kColumns.size()); ++column) {
    sheet.SetText(1, column, Heading(column), heading);
    sheet.SetText(2, column, QString::fromUtf8(kColumns[column].note), note);
    sheet.SetColumnWidth(column, kColumns[column].width);
  }
  sheet.SetRowHeight(1, 78.75);

  int row = kFirstPaymentRow;
  qint64 totalSen = 0;
  for (const payments::SavedLine& line : lines) {
    InsertLine(line, sheet, row);
    // The total is added in whole sen through AddedSen, so it is the sum of the sen amounts
    // written. It becomes ringgit only in its cell.
    totalSen = diskfiles::AddedSen(totalSen, line.sen);
    ++row;
  }
  sheet::CellStyle totalLabel = plain;
  totalLabel.font.bold = true;
  totalLabel.horizontal = sheet::HorizontalAlignment::Left;
  sheet::CellStyle totalAmount = plain;
  totalAmount.numberFormat = "#,##0.00";
  // With two lines in rows 3 and 4, row is 5 and the total lands at row 16, leaving rows 5 to 15
  // empty.
  const int totalRow = row + kRowsBeforeTotal;
  sheet.SetText(totalRow, 0, "TOTAL:", totalLabel);
  sheet.SetNumber(totalRow, kAmountColumn, static_cast<double>(totalSen) / 100, totalAmount);
  book.Save(path);
}

}  // namespace PublicBankWorkbook
