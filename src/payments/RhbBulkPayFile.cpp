/*
 * Builds the comma-separated records of an RHB BulkPay file from saved payment lines, and checks
 * in advance what a line holds that the file cannot carry. Payable keeps the lines that go in,
 * Faults names each line's problems, and Records puts together the header, one detail per line
 * numbered from 1, and a footer whose count, total and hash total come from TotalsOf over those
 * same lines. Every field passes through StrQ, which wraps a value holding a comma in double
 * quotes. It refuses a value that holds a double quote as well, the case Faults reports line by
 * line.
 */
#include "payments/RhbBulkPayFile.h"

#include <QStringList>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/SenAmount.h"
#include "payments/BankFileRefusal.h"
#include "payments/BankRoute.h"

namespace RhbBulkPayFile {
namespace {

// Only the last six digits of the account and of the whole ringgit enter the hash total.
constexpr int kHashDigits = 6;

// Empty text is not a number, even though it has no other character.
bool AllDigits(const QString& text) {
  for (const QChar c : text)
    if (c < '0' || c > '9') return false;
  return !text.isEmpty();
}

// A field as the file holds it: between double quotes when it holds a comma.
QString StrQ(const QString& employeeNo, const QString& field, const QString& value) {
  // A value without a comma is written bare, even when it holds a double quote.
  if (!value.contains(',')) return value;
  // Quoting cannot protect a value that already holds a double quote. The header's fields pass an
  // empty employee number, so those refusals name no employee.
  if (value.contains('"'))
    payments::Refuse(employeeNo, QStringLiteral("%1 %2 holds both a comma and a double quote")
                                     .arg(field, diskfiles::QuotedValue(value)));
  return '"' + value + '"';
}

// A name or other free text, and an identifier, under the one rule on names
// and identifiers.
QString Name(const QString& employeeNo, const QString& field, const QString& value) {
  // Quoting is judged on the text FreeText returns, which is the text the file writes.
  return StrQ(employeeNo, field, diskfiles::FreeText(value));
}

QString Id(const QString& employeeNo, const QString& field, const QString& value) {
  // The quoting applies to the value payments::Identifier returns for the field.
  return StrQ(employeeNo, field, payments::Identifier(employeeNo, field, value));
}

diskfiles::FixedWidthRecord Line(const QStringList& values, int emptyFields) {
  diskfiles::FixedWidthRecord record;
  // emptyFields adds trailing commas after the values. For example, the footer's 5 values give 4
  // separators plus 6 commas, so 11 fields, the last six empty.
  record.Literal(values.join(',') + QString(emptyFields, ','));
  return record;
}

QString IdIndicator(const payments::SavedLine& line) {
  // "03" when the line has no IC number (empty or "-"), "01" when the IC equals the new IC,
  // otherwise "02".
  if (line.icNo.isEmpty() || line.icNo == "-") return QStringLiteral("03");
  return line.icNo == line.newIcNo ? QStringLiteral("01") : QStringLiteral("02");
}

QString Identity(const payments::SavedLine& line) {
  // Passport when there is no IC, the same case in which IdIndicator gives "03".
  return line.icNo.isEmpty() || line.icNo == "-" ? line.passportNo : line.icNo;
}

QString BankCode(const payments::SavedLine& line) {
  // RHB's own code is written as an empty field.
  return line.onlineBankCode == "RHBBMYKL" ? QString() : line.onlineBankCode;
}

QString Bop(const payments::SavedLine& line) {
  const QVariant& foreign = line.foreignWorkers;
  // "1" only when the value is set, not null and false. An unset, null or true value gives "2".
  return foreign.isValid() && !foreign.isNull() && !foreign.toBool() ? QStringLiteral("1") : QStringLiteral("2");
}

}  // namespace

QString AccountAsWritten(const QString& accountNo) {
  // For example, "12-34 5" becomes "12345", and blanks alone become "0".
  const QString digits = QString(accountNo).remove(' ').remove('-');
  return digits.isEmpty() ? QStringLiteral("0") : digits;
}

QString AccountNumber(const payments::SavedLine& line) {
  const QString digits = AccountAsWritten(line.accountNo);
  // Anything left after the blanks and dashes are removed must be digits. "0" passes.
  if (!AllDigits(digits))
    payments::Refuse(line.employeeNo, QStringLiteral("its account number %1 is not a number")
                                          .arg(diskfiles::QuotedValue(line.accountNo)));
  return digits;
}

diskfiles::LineFaults Faults(const payments::SavedLine& line) {
  using diskfiles::LineValue;
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, line.accountNo, kAccountWriting);
  diskfiles::CheckAmount(faults, line.sen);
  // RHB's own accounts go without a bank code, as the file writes RHB's.
  payments::CheckRoute(faults, line, {{"online bank code", &payments::SavedLine::onlineBankCode}},
                       payments::IsOwnBank(line.bankName, payments::OwnBank::Rhb));
  // The same condition that makes StrQ refuse the file, reported here per line before anything is
  // written.
  const auto quotable = [&](LineValue value, const QString& field, const QString& text) {
    if (text.contains(',') && text.contains('"'))
      faults.push_back({value, QStringLiteral("the %1 %2 holds both a comma and a double quote, which this file "
                                              "cannot carry together")
                                   .arg(field, diskfiles::QuotedValue(text))});
  };
  // The holder is checked as FreeText renders it, since that is the text Name writes.
  const QString holder = diskfiles::FreeText(line.accountHolder);
  diskfiles::CheckHolderName(faults, holder, line.accountNo);
  quotable(LineValue::Holder, QStringLiteral("account holder"), holder);
  struct Id {
    LineValue value;
    QString field;
    QString text;
  };
  // The bank code and identity are checked as BankCode and Identity produce them for the detail
  // record.
  const Id ids[] = {{LineValue::Bank, QStringLiteral("bank code"), BankCode(line)},
                    {LineValue::Identity, QStringLiteral("identity number"), Identity(line)}};
  for (const Id& id : ids) {
    diskfiles::CheckIdentifier(faults, id.value, id.field, id.text);
    quotable(id.value, id.field, id.text);
  }
  return faults;
}

std::vector<payments::SavedLine> Payable(const std::vector<payments::SavedLine>& chosen) {
  std::vector<payments::SavedLine> written;
  // Lines for which diskfiles::Counts holds are kept in their given order.
  for (const payments::SavedLine& line : chosen)
    if (diskfiles::Counts(line.sen)) written.push_back(line);
  return written;
}

qint64 RhbHashTotal(const std::vector<payments::SavedLine>& written) {
  // Worked example: one line whose account ends "100000" with 50 ringgit gives S = 5,000,000, and
  // (120,000,000 + 2994) / 285 = 421,063. With no lines, 2994 / 285 = 10.
  qint64 sum = 0;
  for (const payments::SavedLine& line : written) {
    // Leading zeros change nothing in the number of the last six digits.
    const qint64 account = AccountNumber(line).right(kHashDigits).toLongLong();
    // Integer division drops the sen: 123456 sen counts as 1234 ringgit.
    const qint64 ringgit = QString::number(line.sen / 100).right(kHashDigits).toLongLong();
    sum += account * ringgit;
  }
  // Every term is positive, so the quotient rounds down as integers divide.
  return (sum * 24 + 2994) / 285;
}

Totals TotalsOf(const std::vector<payments::SavedLine>& written) {
  Totals totals;
  totals.hashTotal = RhbHashTotal(written);
  for (const payments::SavedLine& line : written) {
    // The total adds through diskfiles::AddedSen rather than a plain +.
    totals.totalSen = diskfiles::AddedSen(totals.totalSen, line.sen);
    ++totals.count;
  }
  return totals;
}

diskfiles::FixedWidthRecord Generate_Header(const Company& company, const Batch& batch) {
  // Twelve values and 6 trailing empty fields follow the "00","02" record type.
  return Line({"00", "02", Id({}, "the company's organisation id", company.organisationId), {},
               Name({}, "the company name", company.name), Id({}, "the company's debit account", company.debitAccount),
               Id({}, "the pay date", batch.payDate), batch.batchStamp,
               Id({}, "the company's registration number", company.registrationNo), "A", "N", "Y", "N"},
              6);
}

diskfiles::FixedWidthRecord Generate_Transaction(const QString& payrollCode, int sequence,
                                                 const payments::SavedLine& line, const QString& reference) {
  // The sequence is padded to at least four digits: payroll code "PAY" with sequence 7 gives
  // "PAY0007".
  return Line({"10", "10", payrollCode + QStringLiteral("%1").arg(sequence, 4, 10, QLatin1Char('0')),
               diskfiles::RinggitText(line.sen), Id(line.employeeNo, "the bank code", BankCode(line)), Bop(line),
               Name(line.employeeNo, "the account holder", line.accountHolder), AccountNumber(line),
               IdIndicator(line), Id(line.employeeNo, "the identity number", Identity(line)), {}, {}, {}, reference},
              20);
}

diskfiles::FixedWidthRecord Generate_Footer(const QString& batchStamp, const Totals& totals) {
  return Line({"99", batchStamp, QString::number(totals.count), diskfiles::RinggitText(totals.totalSen),
               QString::number(totals.hashTotal)},
              6);
}

std::vector<diskfiles::FixedWidthRecord> Records(const Batch& batch, const std::vector<payments::SavedLine>& written) {
  std::vector<diskfiles::FixedWidthRecord> records;
  // Without a company profile the file starts directly with the details.
  if (batch.company) records.push_back(Generate_Header(*batch.company, batch));
  // The description is prepared once, quoting included, and shared by every detail.
  const QString reference = Name({}, "the listing's description", batch.reference);
  int sequence = 0;
  for (const payments::SavedLine& line : written)
    records.push_back(Generate_Transaction(batch.payrollCode, ++sequence, line, reference));
  // The footer is computed from the same lines as the details, so its count equals the number of
  // details.
  records.push_back(Generate_Footer(batch.batchStamp, TotalsOf(written)));
  return records;
}

}  // namespace RhbBulkPayFile
