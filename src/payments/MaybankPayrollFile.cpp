/*
 * Builds the Maybank payroll file: pipe-separated lines with fixed field counts, namely a header
 * of 29 fields, one detail line of 337 fields per saved line, and a trailer of 30. Line places the
 * given values by field number and fills the gaps with empty fields. Faults checks each line the
 * way Records writes it: the account without dashes and with its hash-total digits, the holder cut
 * to 40, the identity card number, and a bank code only for lines not at Maybank. Records feeds
 * each line's sen and written account into a MaybankHashTotal. Its line count numbers the detail
 * lines, and its count and total go into the trailer with the summed amounts.
 */
#include "payments/MaybankPayrollFile.h"

#include <initializer_list>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/MaybankHashTotal.h"
#include "diskfiles/SenAmount.h"
#include "payments/BankFileRefusal.h"
#include "payments/BankRoute.h"

namespace MaybankPayrollFile {
namespace {

constexpr int kHeaderFields = 29;
constexpr int kDetailFields = 337;
constexpr int kTrailerFields = 30;
const QString kSeparator = QStringLiteral("|");

// Room for the longest line, a detail line: its separators and its values.
constexpr int kLineWidth = 512;

struct Field {
  int number;
  QStringView value;
};

// A line of `count` fields, the given ones set by their number from 1, in
// ascending order; the others empty.
diskfiles::FixedWidthRecord Line(int count, std::initializer_list<Field> fields) {
  diskfiles::FixedWidthRecord record(kLineWidth);
  int at = 1;
  for (const Field& field : fields) {
    record.Repeated('|', field.number - at).Literal(field.value);
    at = field.number;
  }
  record.Repeated('|', count - at);
  return record;
}

// A value of the data as its field takes it: refused when it would split
// the line or shift the fields after it.
QString Checked(const QString& employeeNo, const QString& field, const QString& value) {
  payments::RefuseSeparators(employeeNo, field, value, kSeparator);
  return value;
}

QString Identifier(const QString& employeeNo, const QString& field, const QString& value) {
  return Checked(employeeNo, field, payments::Identifier(employeeNo, field, value));
}

}  // namespace

// Most accounts are written as they are kept, and need no copy.
QString AccountAsWritten(const QString& accountNo) {
  // The copy is made only when a dash is present; otherwise the stored text is returned as it is.
  return accountNo.contains(u'-') ? QString(accountNo).remove(u'-') : accountNo;
}

diskfiles::LineFaults Faults(const payments::SavedLine& line) {
  using diskfiles::LineValue;
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, line.accountNo, kAccountWriting);
  // The six-digit check runs on the account as Records writes it, mirroring the refusal Records
  // raises when hash.Add rejects that account.
  diskfiles::CheckTotalDigits(faults, line.accountNo, AccountAsWritten(line.accountNo), 6,
                              QStringLiteral("hash total"));
  diskfiles::CheckAmount(faults, line.sen);
  const QString holder = diskfiles::FreeText(line.accountHolder).trimmed().left(40);
  diskfiles::CheckHolderName(faults, holder, line.accountNo);
  diskfiles::CheckSeparators(faults, LineValue::Holder, QStringLiteral("account holder"), holder, kSeparator);
  diskfiles::CheckIdentifier(faults, LineValue::Identity, QStringLiteral("identity card number"),
                             line.holderNewNric);
  diskfiles::CheckSeparators(faults, LineValue::Identity, QStringLiteral("identity card number"),
                             line.holderNewNric, kSeparator);
  // A Maybank line goes under Maybank's own code; another bank's under its BIC.
  const bool maybank = payments::IsOwnBank(line.bankName, payments::OwnBank::Maybank);
  payments::CheckRoute(faults, line, {{"online bank code (BIC)", &payments::SavedLine::onlineBankCode}}, maybank);
  // Only lines at another bank write their online bank code; Maybank lines write a fixed code
  // instead, so their online bank code is not checked.
  if (!maybank) {
    diskfiles::CheckIdentifier(faults, LineValue::Bank, QStringLiteral("bank code"), line.onlineBankCode);
    diskfiles::CheckSeparators(faults, LineValue::Bank, QStringLiteral("bank code"), line.onlineBankCode, kSeparator);
  }
  return faults;
}

std::vector<diskfiles::FixedWidthRecord> Records(const Company& company, const QString& stamp,
                                                 const std::vector<payments::SavedLine>& lines) {
  // The results are discarded: these calls only refuse the file before any line is built, and the
  // header and detail lines write the company values as given.
  Identifier({}, "the company's organisation id", company.organisationId);
  Identifier({}, "the company's debit account", company.debitAccount);
  // The detail lines take the first 8 characters of the stamp as the payment date, and the header
  // takes the first 10.
  const QString paymentDate = stamp.left(8);
  const QString headerStamp = stamp.left(10);
  std::vector<diskfiles::FixedWidthRecord> records;
  // Room for every detail line plus the header and the trailer.
  records.reserve(lines.size() + 2);
  records.push_back(Line(kHeaderFields, {{1, u"00"}, {2, company.organisationId}, {3, headerStamp}}));
  diskfiles::MaybankHashTotal hash;
  qint64 totalSen = 0;
  for (const payments::SavedLine& line : lines) {
    const bool maybank = payments::IsOwnBank(line.bankName, payments::OwnBank::Maybank);
    const QString account =
        Identifier(line.employeeNo, QStringLiteral("the account number"), AccountAsWritten(line.accountNo));
    const QString holder = Checked(line.employeeNo, QStringLiteral("the account holder"),
                                   diskfiles::FreeText(line.accountHolder).trimmed().left(40));
    const QString icField = Checked(
        line.employeeNo, QStringLiteral("the identity card number"),
        OutputEPFSOCSOTAXToDisk::FormatICField(
            payments::Identifier(line.employeeNo, QStringLiteral("the identity card number"), line.holderNewNric),
            "-"));
    const QString bankCode = Identifier(line.employeeNo, QStringLiteral("the bank code"),
                                        maybank ? QStringLiteral("MBBEMYKL") : line.onlineBankCode);
    // A failure in the hash total becomes a refusal that names the employee and quotes the written
    // account.
    try {
      hash.Add(line.sen, account);
    } catch (const diskfiles::DiskFileError&) {
      payments::Refuse(line.employeeNo,
                       QStringLiteral("its account number %1 does not end in the six digits of the hash total")
                           .arg(diskfiles::QuotedValue(account)));
    }
    totalSen = diskfiles::AddedSen(totalSen, line.sen);
    // Field 2 separates Maybank lines ("IT") from other banks ("IG"). Field 8 is hash.Lines() read
    // after this line's Add, padded to five digits, so a count of 12 is written as "00012".
    records.push_back(Line(kDetailFields, {{1, u"01"},
                                           {2, maybank ? u"IT" : u"IG"},
                                           {3, u"Staff Payroll"},
                                           {5, paymentDate},
                                           {8, QString::number(hash.Lines()).rightJustified(5, '0')},
                                           {11, u"MYR"},
                                           {12, diskfiles::RinggitText(line.sen)},
                                           {13, u"Y"},
                                           {14, u"MYR"},
                                           {15, company.debitAccount},
                                           {16, account},
                                           {19, u"Y"},
                                           {20, holder},
                                           {25, icField},
                                           {37, bankCode},
                                           {110, u"01"}}));
  }
  // The trailer carries the hash's line count, the sum of every line's sen as ringgit, and the
  // hash total itself.
  records.push_back(Line(kTrailerFields, {{1, u"99"},
                                          {2, QString::number(hash.Lines())},
                                          {3, diskfiles::RinggitText(totalSen)},
                                          {4, QString::number(hash.Total())}}));
  return records;
}

}  // namespace MaybankPayrollFile
