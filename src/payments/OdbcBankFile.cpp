/*
 * Writes the bank's fixed-width payment records and checks lines against them. Faults gathers what
 * would keep a line out, reading the account, name, routing code and payslip number as Records
 * writes them. Records refuses on the company's account and branch first. It then writes a header,
 * a detail and a reference record for each line, and a trailer whose count and total are checked
 * only after every line is summed.
 */
#include "payments/OdbcBankFile.h"

#include <QLocale>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/SenAmount.h"
#include "payments/BankFileRefusal.h"
#include "payments/BankRoute.h"

namespace OdbcBankFile {
namespace {

// Header and trailer are padded with blanks to kRecordWidth, detail records to kDetailWidth; the
// digit counts are the zero-filled widths of amount, count and total.
constexpr int kRecordWidth = 480;
constexpr int kDetailWidth = 468;
constexpr int kAccountWidth = 20;
constexpr int kAmountDigits = 17;
constexpr int kCountDigits = 6;
constexpr int kTotalDigits = 19;

// Month names are English whatever the machine's language.
QString English(const QDate& date, const QString& format) { return QLocale::c().toString(date, format); }

// The first `width` characters of the trimmed text, zero-filled on the left.
QString ZeroFilledHead(const QString& text, int width) { return text.trimmed().left(width).rightJustified(width, '0'); }

// A negative value is refused with its field and value named; RefuseWider then judges the value's
// decimal text against the digit width.
void RefuseDigits(const QString& employeeNo, const QString& field, qint64 value, int digits) {
  if (value < 0) payments::Refuse(employeeNo, QStringLiteral("%1 %2 is below zero").arg(field).arg(value));
  payments::RefuseWider(employeeNo, field, QString::number(value), digits);
}

}  // namespace

// Drops each character found in kInvalid and keeps the rest in order, so "12-345 67" becomes
// "1234567"; nothing is put in their place.
QString ReplaceInvalidCharacter(const QString& GetStr) {
  static const QString kInvalid = QStringLiteral("- /\\.*+|~#_'");
  QString kept;
  for (const QChar c : GetStr)
    if (!kInvalid.contains(c)) kept.append(c);
  return kept;
}

QString AccountAsWritten(const QString& accountNo) { return ReplaceInvalidCharacter(accountNo).trimmed(); }

diskfiles::LineFaults Faults(const payments::SavedLine& line) {
  using diskfiles::LineValue;
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, line.accountNo, kAccountWriting, kAccountWidth);
  diskfiles::CheckAmount(faults, line.sen, kAmountDigits);
  // The beneficiary is named by the employee's name, as cleaned.
  diskfiles::CheckEmployeeName(faults, line.employeeName,
                               ReplaceInvalidCharacter(diskfiles::FreeText(line.employeeName)).trimmed());
  payments::CheckRoute(faults, line, {{"routing code (Routing ID)", &payments::SavedLine::routingId}});
  diskfiles::CheckIdentifier(faults, LineValue::Bank, QStringLiteral("bank's routing code"), line.routingId);
  diskfiles::CheckIdentifier(faults, LineValue::Record, QStringLiteral("payslip number"), line.payslipNo.trimmed());
  return faults;
}

std::vector<diskfiles::FixedWidthRecord> Records(const Company& company, const QDate& today, const QDate& paymentDate,
                                                 const std::vector<payments::SavedLine>& lines) {
  // The company's account and branch are checked before any record is built; the header then
  // zero-fills them to 20 and 5 characters, trimmed as the checks were.
  payments::RefuseWider({}, "the company's account",
                        payments::Identifier({}, "the company's account", company.account.trimmed()), kAccountWidth);
  const QString branch = payments::Identifier({}, "the branch number", company.branch.trimmed());
  payments::RefuseWider({}, "the branch number", branch, 5);
  // Three digits always hold the sum, which is at most 31 + 12 + 99 = 142.
  const int dayNumber = today.day() + today.month() + today.year() % 100;
  diskfiles::FixedWidthRecord header;
  header.Literal("01")
      .Literal(QStringLiteral("%1").arg(dayNumber, 3, 10, QLatin1Char('0')))
      .Literal(ZeroFilledHead(company.branch, 5))
      .Text("A999999", 20)
      .Text(diskfiles::FreeText(company.name).trimmed(), 30)
      .Literal(ZeroFilledHead(company.account, kAccountWidth))
      .Literal("DN")
      .Literal(English(paymentDate, "ddMMyyyy"))
      .Text({}, 40)
      .Text("PAY " + English(paymentDate, "dd MMM yyyy"), 16);
  // The fields above take 146 characters, so 334 blanks bring the header to 480.
  header.Text({}, kRecordWidth - header.Width());
  std::vector<diskfiles::FixedWidthRecord> records{header};
  // Built once, so every detail line carries the same payment text and reference prefix, with
  // English month names.
  const QString paymentText = "PAY " + English(paymentDate, "MMMM yyyy");
  const QString referencePrefix = "PAY" + English(paymentDate, "MMyyyy");
  qint64 totalSen = 0;
  for (const payments::SavedLine& line : lines) {
    const QString account =
        payments::Identifier(line.employeeNo, "the account number", AccountAsWritten(line.accountNo));
    const QString name = diskfiles::FreeText(line.employeeName);
    payments::RefuseWider(line.employeeNo, "the account number", account, kAccountWidth);
    RefuseDigits(line.employeeNo, "the amount in sen", line.sen, kAmountDigits);
    diskfiles::FixedWidthRecord detail;
    detail.Literal("02")
        .Text(account, kAccountWidth)
        .ZeroFilled(line.sen, kAmountDigits)
        .Literal("C")
        .Text({}, 8)
        .Text(paymentText, 20)
        .Text({}, 20)
        .Text(ReplaceInvalidCharacter(referencePrefix + " " + name).trimmed(), 20)
        .Literal(ZeroFilledHead(payments::Identifier(line.employeeNo, "the bank's routing code", line.routingId), 9))
        .Text(ReplaceInvalidCharacter(name).trimmed(), 22)
        .Text({}, 95)
        .Literal("N");
    // The fields above come to 235 characters, so 233 blanks pad the detail to 468.
    detail.Text({}, kDetailWidth - detail.Width());
    records.push_back(detail);
    // Each detail is followed by a record of type 21 holding the line's trimmed payslip number.
    diskfiles::FixedWidthRecord reference;
    reference.Literal("21").Text(
        payments::Identifier(line.employeeNo, "the payslip number", line.payslipNo.trimmed()), 75);
    records.push_back(reference);
    // Summed through diskfiles::AddedSen as each line is written, so the trailer's total covers
    // exactly the lines in the file.
    totalSen = diskfiles::AddedSen(totalSen, line.sen);
  }
  const qint64 count = static_cast<qint64>(lines.size());
  // Count and total are checked after the loop, once both are known; the trailer's 27 characters
  // are then padded to 480.
  RefuseDigits({}, "the number of payments", count, kCountDigits);
  RefuseDigits({}, "the total in sen", totalSen, kTotalDigits);
  diskfiles::FixedWidthRecord trailer;
  trailer.Literal("03").ZeroFilled(count, kCountDigits).ZeroFilled(totalSen, kTotalDigits);
  trailer.Text({}, kRecordWidth - trailer.Width());
  records.push_back(trailer);
  return records;
}

}  // namespace OdbcBankFile
