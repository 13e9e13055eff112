/*
 * Builds the fixed-width records of the Maybank diskette and online allotment files, and the
 * checks that tell why a payment cannot go in either file. Each record is one chain of
 * FixedWidthRecord calls, one literal, padded text, amount or count per field, in file order. The
 * phrases in the anonymous namespace name the value a refusal is about. The fault checks take each
 * account in the same writing that the records use, so the width they check is the width the field
 * gets.
 */
#include "diskfiles/MaybankAllotmentRecords.h"


#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FileProcedures.h"
#include "foundation/TrimBlanks.h"

namespace MaybankAllotment {
namespace {

using diskfiles::FixedWidthRecord;
using diskfiles::FreeText;
using diskfiles::Identifier;
using SystemFunction::TrimBlanks;

const QString kMaybankCode = QStringLiteral("MBBEMYKL");
// These phrases name a value in a refusal: what the field is and whose it is, handed to
// Identifier, Amount and Count.
const QString kCompany = QStringLiteral("of the company");
const QString kAccountNumber = QStringLiteral("account number");
const QString kTotal = QStringLiteral("total of the file's payments");
const QString kCount = QStringLiteral("number of the file's payments");

QString Blanks(int count) { return QString(count, ' '); }
// By the numbers rather than a date format: a payment record writes it twice.
QString Yyyymmdd(const QDate& date) {
  // For example, 5 March 2024 gives 20240000 + 300 + 5 = 20240305; the zero fill matters only for
  // years below 1000.
  return QString::number(date.year() * 10000 + date.month() * 100 + date.day()).rightJustified(8, '0');
}
QString IcField(const QString& ic) { return OutputEPFSOCSOTAXToDisk::FormatICField(ic, QStringLiteral("-")); }
const QString kOldIc = QStringLiteral("holder's old identity card number");
const QString kNewIc = QStringLiteral("holder's new identity card number");

}  // namespace

// The name loses its outer blanks before it is shown; the number is shown as stored.
QString Named(const Payee& payee) {
  return QStringLiteral("%1 of employee %2 (%3)")
      .arg(payee.line, diskfiles::ShownValue(payee.employeeNo), diskfiles::ShownValue(payee.employeeName.trimmed()));
}

QString DiskAccountAsWritten(const QString& accountNo) { return accountNo; }

QString OnlineAccountAsWritten(const QString& accountNo) { return TrimBlanks(accountNo); }

// Gathers every fault instead of stopping at the first. The checks follow the fields DiskCredit
// writes: an account in 12 places, an amount in 15 digits, the holder, and both identity cards.
diskfiles::LineFaults DiskFaults(const Payment& payment) {
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, payment.accountNo, kDiskAccountWriting, kDiskAccountWidth);
  diskfiles::CheckAmount(faults, payment.sen, 15);
  diskfiles::CheckHolderName(faults, diskfiles::FreeText(payment.holder), payment.accountNo);
  diskfiles::CheckIdentifier(faults, diskfiles::LineValue::Identity, kOldIc, payment.holderOldIc);
  diskfiles::CheckIdentifier(faults, diskfiles::LineValue::Identity, kNewIc, payment.holderNewIc);
  return faults;
}

// The hash check reads the account the way OnlineHashAccount does, because the trailer's hash
// total is summed from that same reading.
diskfiles::LineFaults OnlineFaults(const Payment& payment) {
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, payment.accountNo, kOnlineAccountWriting, kOnlineAccountWidth);
  diskfiles::CheckTotalDigits(faults, payment.accountNo, OnlineHashAccount(payment.accountNo), 6,
                              QStringLiteral("hash total"));
  diskfiles::CheckAmount(faults, payment.sen, 15);
  diskfiles::CheckHolderName(faults, diskfiles::FreeText(payment.holder), payment.accountNo);
  // The record routes the payment by this code: without one it reaches no bank.
  if (payment.onlineBankCode.trimmed().isEmpty())
    faults.push_back({diskfiles::LineValue::Bank, QStringLiteral("its employee's bank has no online bank code")});
  diskfiles::CheckIdentifier(faults, diskfiles::LineValue::Bank, QStringLiteral("bank code"), payment.onlineBankCode);
  // New card before old, the order in which OnlinePayment writes them.
  diskfiles::CheckIdentifier(faults, diskfiles::LineValue::Identity, kNewIc, payment.holderNewIc);
  diskfiles::CheckIdentifier(faults, diskfiles::LineValue::Identity, kOldIc, payment.holderOldIc);
  return faults;
}

FixedWidthRecord DiskHeader(const QDate& paymentDate, const Company& company) {
  FixedWidthRecord record;
  // With every field at its width, the header is 1 + 3 + 2 + 1 + 8 + 5 + 6 + 3 + 14 + 1 = 44
  // characters.
  record.Literal("H" + Blanks(3) + "10" + Blanks(1) + Yyyymmdd(paymentDate))
      .Text(Identifier(company.corporateCode, QStringLiteral("corporate code"), kCompany), 5)
      .Literal(Blanks(6))
      .Text(Identifier(company.diskBatchCode, QStringLiteral("batch code"), kCompany), 3)
      .Literal(Blanks(14) + "C");
  return record;
}

// A credit record is written for every line: its blanks go in as bytes.
FixedWidthRecord DiskCredit(const Payment& payment) {
  FixedWidthRecord record;
  record.Literal(QStringLiteral("D"))
      .Repeated(' ', 6)
      .Literal(QStringLiteral("C"))
      .Literal(kMaybankCode)
      .Repeated(' ', 3)
      .Text(Identifier(DiskAccountAsWritten(payment.accountNo), kAccountNumber, payment.whose), kDiskAccountWidth)
      .Repeated(' ', 5)
      .Amount(payment.sen, 15, "amount " + payment.whose)
      .Text(FreeText(TrimBlanks(payment.holder)), 40)
      .Repeated(' ', 2)
      .Literal(IcField(Identifier(payment.holderOldIc, kOldIc, payment.whose)))
      .Literal(IcField(Identifier(payment.holderNewIc, kNewIc, payment.whose)))
      .Repeated(' ', 12 + 20 + 40 + 20)
      .Literal(QStringLiteral("0000"));
  return record;
}

// The company's account is written exactly as given, neither cut nor filled
// out, and the total follows it at once: without an account the record is
// 196 characters.
FixedWidthRecord DiskContra(qint64 totalSen, const Company& company) {
  FixedWidthRecord record;
  // The record is 19 characters before the account and 15 + 40 + 118 + 4 after it, so a
  // 12-character account makes 208.
  record.Literal("D" + Blanks(6) + "D" + kMaybankCode + Blanks(3))
      .Literal(Identifier(company.accountNo, kAccountNumber, kCompany))
      .Amount(totalSen, 15, kTotal)
      .Text(FreeText(company.contraName), 40)
      .Literal(Blanks(2 + 12 + 12 + 12 + 20 + 40 + 20) + "0000");
  return record;
}

FixedWidthRecord DiskTrailer(int count, qint64 totalSen) {
  FixedWidthRecord record;
  // The record is 16 + 15 + 15 + 15 + 15 = 76 characters, with the total written twice.
  record.Literal("T000000000000001")
      .Count(count, 15, kCount)
      .Amount(totalSen, 15, kTotal)
      .Amount(totalSen, 15, kTotal)
      .Literal(Blanks(15));
  return record;
}

FixedWidthRecord OnlineHeader(const QDate& paymentDate, const QString& time, bool confidential,
                              const Company& company) {
  FixedWidthRecord record;
  // The confidential flag writes "C" or a blank. With no originator id the header is 54
  // characters.
  record.Literal("H" + Identifier(company.originatorId, QStringLiteral("originator id"), kCompany) + Blanks(14) + "H" +
                 Yyyymmdd(paymentDate))
      .Text(time, 6)
      .Text(Identifier(company.corporateCode, QStringLiteral("corporate code"), kCompany), 5)
      .Literal(Blanks(2) + (confidential ? "C" : " ") + Blanks(8) + Yyyymmdd(paymentDate));
  return record;
}

// A payment record is some 1,130 characters, most of them the blanks that
// end it: it is made at its width at once, its blanks put in as bytes.
FixedWidthRecord OnlinePayment(const Payment& payment, const QDate& paymentDate, const Company& company) {
  static const QString kPaymentKind = QStringLiteral("SALARY");
  const QString date = Yyyymmdd(paymentDate);
  // Only the first 8 characters of the formatted old identity card go into the record, near its
  // end.
  const QString oldIc = IcField(Identifier(payment.holderOldIc, kOldIc, payment.whose));
  FixedWidthRecord record(1200);
  record.Literal(QStringLiteral("D"))
      .Repeated(' ', 20)
      .Literal(kPaymentKind)
      .Repeated(' ', 4 + 10)
      .Amount(payment.sen, 15, "amount " + payment.whose)
      .Literal(Identifier(TrimBlanks(company.accountNo), kAccountNumber, kCompany))
      .Repeated(' ', 8 + 54)
      .Literal(date)
      .Literal(date)
      .Repeated(' ', 1)
      .Text(Identifier(payment.onlineBankCode, QStringLiteral("bank code"), payment.whose), 8)
      .Text(Identifier(OnlineAccountAsWritten(payment.accountNo), kAccountNumber, payment.whose), kOnlineAccountWidth)
      .Text(FreeText(TrimBlanks(payment.holder)), 40)
      .Literal(IcField(Identifier(payment.holderNewIc, kNewIc, payment.whose)))
      .Repeated(' ', 3)
      .Literal(oldIc.left(8))
      .Repeated(' ', 20 + 20 + 850);
  return record;
}

QString OnlineHashAccount(const QString& accountNo) {
  // For example, "  1234-5678-9012 " gives "1234-5678-9012" and then "123456789012". The cut to 20
  // comes before the dashes are removed, matching the field the record writes.
  return accountNo.trimmed().left(kOnlineAccountWidth).remove('-').trimmed();
}

FixedWidthRecord OnlineTrailer(int count, qint64 totalSen, qint32 hashTotal) {
  FixedWidthRecord record;
  // The record is 1 + 5 + 15 + 15 = 36 characters. The count has 5 places here against 15 on the
  // diskette trailer, so a larger count is refused.
  record.Literal("T").Count(count, 5, kCount).Amount(totalSen, 15, kTotal).ZeroFilled(hashTotal, 15);
  return record;
}

}  // namespace MaybankAllotment
