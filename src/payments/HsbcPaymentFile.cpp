/*
 * Builds the HSBC payment file from a batch and its saved lines, and reports what keeps a line out
 * of it. Faults checks each value after the same cuts Records makes before writing it: the holder
 * to 20 characters, the employee number to 12 and the ACH code to 2. Records first passes the
 * company values through Checked. It then builds one payment line per saved line while summing the
 * sen. Only after that loop does it put the file header and batch header in front, because both
 * carry the line count and one carries the total.
 */
#include "payments/HsbcPaymentFile.h"

#include <QStringList>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/SenAmount.h"
#include "payments/BankFileRefusal.h"
#include "payments/BankRoute.h"

namespace HsbcPaymentFile {
namespace {

const QString kSeparator = QStringLiteral(",");
// The widest beneficiary account the payment line takes, counted after dashes are removed; Faults
// and Records both test against it.
constexpr int kAccountWidth = 34;

diskfiles::FixedWidthRecord Line(const QStringList& fields) {
  diskfiles::FixedWidthRecord record;
  // Fields are joined with no quoting or escaping, so a comma inside a value would shift every
  // field after it; Checked refuses such values for that reason.
  record.Literal(fields.join(kSeparator));
  return record;
}

// A value of the data, refused when it would split its line: a name or
// other free text under the one rule on names, an identifier under the one
// rule on identifiers.
QString Checked(const QString& employeeNo, const QString& field, const QString& value) {
  payments::RefuseSeparators(employeeNo, field, value, kSeparator);
  return value;
}

QString Company(const QString& field, const QString& value) {
  // A company value belongs to no line, so the refusal is named with an empty employee number.
  return Checked({}, field, payments::Identifier({}, field, value));
}

QString CompanyName(const QString& field, const QString& value) {
  return Checked({}, field, diskfiles::FreeText(value));
}

QString Of(const payments::SavedLine& line, const QString& field, const QString& value) {
  return Checked(line.employeeNo, field, payments::Identifier(line.employeeNo, field, value));
}

}  // namespace

QString AccountAsWritten(const QString& accountNo) { return QString(accountNo).remove('-'); }

diskfiles::LineFaults Faults(const payments::SavedLine& line) {
  using diskfiles::LineValue;
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, line.accountNo, kAccountWriting, kAccountWidth);
  diskfiles::CheckAmount(faults, line.sen);
  payments::CheckRoute(faults, line, {{"ACH code", &payments::SavedLine::achCode}});
  // Cut exactly as Records writes the holder, so the name checked here is the name that would
  // appear in the file.
  const QString holder = diskfiles::FreeText(line.accountHolder).trimmed().left(20);
  diskfiles::CheckHolderName(faults, holder, line.accountNo);
  diskfiles::CheckSeparators(faults, LineValue::Holder, QStringLiteral("account holder"), holder, kSeparator);
  struct Code {
    LineValue value;
    QString field;
    QString text;
  };
  // The employee number is cut to 12 characters and the ACH code to 2, the same cuts Records
  // applies, so both checks see the written text.
  const Code codes[] = {{LineValue::Record, QStringLiteral("employee number"), line.employeeNo.trimmed().left(12)},
                        {LineValue::Bank, QStringLiteral("bank code"), line.achCode.left(2)}};
  for (const Code& code : codes) {
    diskfiles::CheckIdentifier(faults, code.value, code.field, code.text);
    diskfiles::CheckSeparators(faults, code.value, code.field, code.text, kSeparator);
  }
  return faults;
}

std::vector<diskfiles::FixedWidthRecord> Records(const Batch& batch, const std::vector<payments::SavedLine>& lines) {
  const QString connectId = Company("the HSBC Connect customer ID", batch.connectCustomerId);
  const QString netId = Company("the HSBCnet customer ID", batch.netCustomerId);
  const QString account = Company("the company's bank account", batch.debitAccount);
  const QString reference = Company("the payment reference", batch.reference);
  const QString companyName = CompanyName("the company name", batch.companyName);
  std::vector<diskfiles::FixedWidthRecord> paymentLines;
  qint64 totalSen = 0;
  for (const payments::SavedLine& line : lines) {
    const QString beneficiary =
        payments::Identifier(line.employeeNo, "the account number", AccountAsWritten(line.accountNo));
    payments::RefuseWider(line.employeeNo, "the account number", beneficiary, kAccountWidth);
    // A line whose amount is Null gets an empty amount field, but its sen still go into the total
    // below.
    paymentLines.push_back(Line({"SECPTY", Of(line, "the account number", beneficiary),
                             Checked(line.employeeNo, "the account holder",
                                     diskfiles::FreeText(line.accountHolder).trimmed().left(20)),
                             Of(line, "the employee number", line.employeeNo.trimmed().left(12)),
                             Of(line, "the bank code", line.achCode.left(2)), {}, {},
                             line.amountNull ? QString() : diskfiles::RinggitText(line.sen), batch.valueDate, {}, {},
                             {}, {}, {}, "N", "N"}));
    // The running total goes into the batch header, which is built after this loop.
    totalSen = diskfiles::AddedSen(totalSen, line.sen);
  }
  // The file header's last field is count + 2, the payment lines plus the two headers; with 3
  // lines it reads "5", the size of the returned vector.
  const int count = static_cast<int>(lines.size());
  std::vector<diskfiles::FixedWidthRecord> records{
      Line({"IFH", "IFILE", "CSV", connectId, netId, reference, batch.created.toString("yyyy/MM/dd"),
            batch.created.toString("HH:mm:ss"), "P", "1.0", QString::number(count + 2)}),
      Line({"BATHDR", "ACH-CR", QString::number(count), {}, {}, {}, {}, {}, {}, "@1ST@", batch.valueDate, account,
            "MYR", diskfiles::RinggitText(totalSen), {}, {}, "MY", "HBMB", "MYR", {}, companyName, {}, {}, {}, {},
            "C11", reference})};
  // The payment lines follow both headers in the order the saved lines were given.
  records.insert(records.end(), paymentLines.begin(), paymentLines.end());
  return records;
}

}  // namespace HsbcPaymentFile
