/*
 * Builds the bank's payment file as fixed-width records, and separately lists why a line cannot go
 * into it. Faults checks a line against the same widths and rules that Records enforces, so a
 * listing can show a refused line before any file is written. Records checks again as it writes
 * and hands any value that does not fit to the refusal helpers. RoutingCode, Holder and Identity
 * pick the values both paths use, so the listed faults and the written record agree.
 */
#include "payments/CimbPaymentFile.h"

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/NamelessEmployees.h"
#include "diskfiles/SenAmount.h"
#include "payments/BankFileRefusal.h"
#include "payments/BankRoute.h"

namespace CimbPaymentFile {
namespace {

// Field widths in characters, and digit counts for the zero-filled amount, count and total. Faults
// and Records share them, so a line that passes Faults fits its record.
constexpr int kRoutingWidth = 2;
constexpr int kAccountWidth = 16;
constexpr int kHolderWidth = 40;
constexpr int kAmountDigits = 11;
constexpr int kIdentityWidth = 20;
constexpr int kCountDigits = 6;
constexpr int kTotalDigits = 13;

// The bank's routing code: "35" for none, a single character followed by
// "0". A longer code would move every field after it, so it is refused,
// telling the clerk which bank's row to correct and how long it may be.
QString RoutingCode(const payments::SavedLine& line) {
  // Traced: an empty Routing ID writes "35", "7" writes "70", "12" is written as it is, and "123"
  // goes to Refuse because two characters is the field's width.
  const QString code = payments::Identifier(
      line.employeeNo, QStringLiteral("the routing code of the bank %1").arg(diskfiles::ShownValue(line.bankCode)),
      line.routingId.trimmed());
  if (code.isEmpty()) return QStringLiteral("35");
  if (code.size() == 1) return code + '0';
  if (code.size() > kRoutingWidth)
    payments::Refuse(line.employeeNo,
                     QStringLiteral("the bank %1 (%2) has the routing code %3 in the Routing ID column of its "
                                    "row in the Bank table, and the CIMB file takes a routing code of at most %4 "
                                    "characters; correct that bank's Routing ID in the bank codes of the payroll")
                         .arg(diskfiles::ShownValue(line.bankCode), diskfiles::ShownValue(line.bankName.trimmed()),
                              diskfiles::QuotedValue(code), QString::number(kRoutingWidth)));
  return code;
}

// The holder's name; the employee's own name where the employee's own line
// has none. A line paid to another holder must name that holder.
QString Holder(const payments::SavedLine& line) {
  // Emptiness is judged on the trimmed text, but the holder is returned as FreeText gave it.
  const QString holder = diskfiles::FreeText(line.accountHolder);
  if (!holder.trimmed().isEmpty()) return holder;
  if (!line.relationship.trimmed().isEmpty())
    payments::Refuse(line.employeeNo, QStringLiteral("its line to the %1 names no account holder")
                                          .arg(diskfiles::ShownValue(line.relationship)));
  return diskfiles::FreeText(line.employeeName);
}

// The holder's identity card number, new before old. On the employee's own
// line, whose old number a computed listing leaves empty, the old number of
// the employee's own account holder and then the employee's passport follow.
QString Identity(const payments::SavedLine& line) {
  // Each candidate is returned untrimmed once its trimmed text is non-empty. A line to a relative
  // stops after the holder's two numbers and gives an empty identity.
  for (const QString& number : {line.holderNewNric, line.holderOldNric})
    if (!number.trimmed().isEmpty()) return number;
  if (!line.relationship.trimmed().isEmpty()) return {};
  for (const QString& number : {line.ownHolderOldIc, line.passportNo})
    if (!number.trimmed().isEmpty()) return number;
  return {};
}

void RefuseDigits(const QString& employeeNo, const QString& field, qint64 value, int digits) {
  // A negative value is refused outright. Otherwise its decimal text is checked against the digit
  // count through RefuseWider.
  if (value < 0) payments::Refuse(employeeNo, QStringLiteral("%1 %2 is below zero").arg(field).arg(value));
  payments::RefuseWider(employeeNo, field, QString::number(value), digits);
}

}  // namespace

QString AccountAsWritten(const QString& accountNo) { return accountNo; }

diskfiles::LineFaults Faults(const payments::SavedLine& line) {
  using diskfiles::LineValue;
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, line.accountNo, kAccountWriting, kAccountWidth);
  diskfiles::CheckAmount(faults, line.sen, kAmountDigits);
  const QString holder = diskfiles::FreeText(line.accountHolder);
  // A blank holder on a line to a relative is a fault in itself. Otherwise the name checked is the
  // one Holder would write, which is the employee's own name when the line names no holder.
  if (diskfiles::HasNoName(holder) && !line.relationship.trimmed().isEmpty())
    faults.push_back({LineValue::Holder, QStringLiteral("its line to the %1 names no account holder")
                                             .arg(diskfiles::ShownValue(line.relationship.trimmed()))});
  else
    diskfiles::CheckHolderName(
        faults, diskfiles::HasNoName(holder) ? diskfiles::FreeText(line.employeeName) : holder, line.accountNo);
  const QString identity = Identity(line);
  diskfiles::CheckIdentifier(faults, LineValue::Identity, QStringLiteral("identity number"), identity);
  diskfiles::CheckWidth(faults, LineValue::Identity, QStringLiteral("identity number"), identity, kIdentityWidth);
  // "35", written for a bank without a routing code, is CIMB's own: only a
  // CIMB account may go without one.
  payments::CheckRoute(faults, line, {{"routing code (Routing ID)", &payments::SavedLine::routingId}},
                       payments::IsOwnBank(line.bankName, payments::OwnBank::Cimb));
  const QString routing = line.routingId.trimmed();
  diskfiles::CheckIdentifier(faults, LineValue::Bank,
                             QStringLiteral("routing code of the bank %1").arg(diskfiles::ShownValue(line.bankCode)),
                             routing);
  // This repeats the width rule that RoutingCode enforces while writing, so a code that is too
  // long is listed as a fault before the file is attempted.
  if (routing.size() > kRoutingWidth)
    faults.push_back({LineValue::Bank, QStringLiteral("its bank %1 (%2) has the routing code %3 in the Routing ID "
                                                      "column of its row in the Bank table, and this file takes a "
                                                      "routing code of at most %4 characters")
                                           .arg(diskfiles::ShownValue(line.bankCode),
                                                diskfiles::ShownValue(line.bankName.trimmed()),
                                                diskfiles::QuotedValue(routing), QString::number(kRoutingWidth))});
  return faults;
}

std::vector<diskfiles::FixedWidthRecord> Records(const Company& company, const QString& paymentDate,
                                                 const QString& description,
                                                 const std::vector<payments::SavedLine>& lines) {
  // The dialog's dd-mm-yyyy date loses its dashes, giving ddmmyyyy: eight characters, the width
  // the header gives it.
  const QString date = QString(paymentDate).remove('-');
  payments::RefuseWider({}, "the payment date", date, 8);
  std::vector<diskfiles::FixedWidthRecord> records;
  diskfiles::FixedWidthRecord header;
  // Header: "01", the organisation code at its own length, the company name in 40 characters, the
  // date in 8, then a fixed tail of sixteen zeros and two blanks.
  header.Literal("01")
      .Literal(payments::Identifier({}, "the company's organisation code", company.organisationCode))
      .Text(diskfiles::FreeText(company.name), kHolderWidth)
      .Text(date, 8)
      .Literal("0000000000000000  ");
  records.push_back(header);
  qint64 totalSen = 0;
  for (const payments::SavedLine& line : lines) {
    const QString account = payments::Identifier(line.employeeNo, "the account number", AccountAsWritten(line.accountNo));
    payments::RefuseWider(line.employeeNo, "the account number", account, kAccountWidth);
    const QString identity = payments::Identifier(line.employeeNo, "the identity number", Identity(line));
    payments::RefuseWider(line.employeeNo, "the identity number", identity, kIdentityWidth);
    RefuseDigits(line.employeeNo, "the amount in sen", line.sen, kAmountDigits);
    diskfiles::FixedWidthRecord detail;
    // Detail layout in order: "02", a two-character routing code, "00000", account in 16, holder
    // in 40, amount in 11 digits, 30 blanks, identity in 20, "2", then the description in 20.
    detail.Literal("02")
        .Literal(RoutingCode(line))
        .Literal("00000")
        .Text(account, kAccountWidth)
        .Text(Holder(line), kHolderWidth)
        .ZeroFilled(line.sen, kAmountDigits)
        .Text({}, 30)
        .Text(identity, kIdentityWidth)
        .Literal("2")
        .Text(diskfiles::FreeText(description), 20);
    records.push_back(detail);
    // The total adds each amount as its detail is built, so it sums exactly the lines written.
    totalSen = diskfiles::AddedSen(totalSen, line.sen);
  }
  // The count and total are checked only after every detail is built. For example, with two lines
  // of 150000 and 50 sen, the trailer reads "03", "000002", then "0000000150050".
  const qint64 count = static_cast<qint64>(lines.size());
  RefuseDigits({}, "the number of payments", count, kCountDigits);
  RefuseDigits({}, "the total in sen", totalSen, kTotalDigits);
  diskfiles::FixedWidthRecord trailer;
  trailer.Literal("03").ZeroFilled(count, kCountDigits).ZeroFilled(totalSen, kTotalDigits);
  records.push_back(trailer);
  return records;
}

}  // namespace CimbPaymentFile
