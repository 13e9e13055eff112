/*
 * Builds the 79-character records of the payment data file, together with the account field and
 * the check-total share that the trailer needs. AccountField turns a stored account into the field
 * Detail writes, and CheckPart reads that same field's share of the check total, so both use
 * identical digits. Faults reports the same account, amount and identity problems as line faults.
 * Trailer receives the count, the total sen and the summed check parts.
 */
#include "diskfiles/PaymentDataRecords.h"

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FileProcedures.h"
#include "foundation/TrimBlanks.h"

namespace PaymentDataRecords {
namespace {

using diskfiles::DiskFileError;
using diskfiles::FixedWidthRecord;

const QString kCompanyAccount = QStringLiteral("7740385160432");
const QString kCompanyName = QStringLiteral("TIRSEN ENTERPRISE ");
constexpr int kAccountWidth = 14;
constexpr int kCheckDigits = 9;
constexpr int kCheckWidth = 12;
// kWidth is every record's length; Trailer pads itself up to it.
constexpr int kWidth = 79;

QString IcField(const QString& ic) { return OutputEPFSOCSOTAXToDisk::FormatICField(ic, QStringLiteral("-")); }

// The holder's new identity card number as stored, or the old one where the
// new one is blank; a refusal quotes it so, and the file writes its field.
QString HolderIc(const QString& holderNewIc, const QString& holderOldIc) {
  // The test uses the formatted new number, so a new number that formats to blanks falls back to
  // the old one. The value returned is still the stored one, not the formatted one.
  return SystemFunction::TrimBlanks(IcField(holderNewIc)).isEmpty() ? holderOldIc : holderNewIc;
}

}  // namespace

QString AccountAsWritten(const QString& accountNo) { return SystemFunction::TrimBlanks(QString(accountNo).remove('-')); }

QString AccountField(const QString& accountNo) {
  const QString field = diskfiles::Identifier(AccountAsWritten(accountNo), QStringLiteral("account number"));
  // The emptiness test comes after dashes and blanks are removed, so "--" counts as no account.
  if (field.isEmpty()) throw DiskFileError(QStringLiteral("There is no account number."));
  if (field.size() > kAccountWidth)
    throw DiskFileError(QStringLiteral("The account number %1 is longer than the file's %2 places.")
                            .arg(diskfiles::QuotedValue(field), QString::number(kAccountWidth)));
  // On a field shorter than nine characters, right() returns the whole field, so every character
  // must then be a digit. "AB123456789" passes because its last nine are digits.
  for (const QChar c : field.right(kCheckDigits))
    if (c < '0' || c > '9')
      throw DiskFileError(
          QStringLiteral("The account number %1 does not end in digits, so the file's check total cannot be made.")
              .arg(diskfiles::QuotedValue(field)));
  return field;
}

diskfiles::LineFaults Faults(const QString& accountNo, qint64 sen, const QString& holderNewIc,
                             const QString& holderOldIc) {
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, accountNo, kAccountWriting, kAccountWidth);
  // The raw and the written account are both passed, to match the last-nine-digit rule that
  // AccountField and CheckPart apply.
  diskfiles::CheckTotalDigits(faults, accountNo, AccountAsWritten(accountNo), kCheckDigits,
                              QStringLiteral("check total"));
  diskfiles::CheckAmount(faults, sen, 15);
  diskfiles::CheckIdentifier(faults, diskfiles::LineValue::Identity, QStringLiteral("holder's identity card number"),
                             HolderIc(holderNewIc, holderOldIc));
  return faults;
}

// At most nine digits, so each share is no more than 999999999; "0012345678901" gives 345678901.
qint64 CheckPart(const QString& accountField) { return accountField.right(kCheckDigits).toLongLong(); }

FixedWidthRecord Header(const QDate& paymentDate) {
  FixedWidthRecord record;
  // 13 + 2 + 18 + 2 + 8 characters make 43, and the 36 blanks bring the header to 79.
  record.Literal(kCompanyAccount + "00" + kCompanyName + "SD" + paymentDate.toString("ddMMyyyy"))
      .Literal(QString(36, ' '));
  return record;
}

FixedWidthRecord Detail(const QString& accountField, qint64 sen, const QString& employeeName,
                        const QString& holderNewIc, const QString& holderOldIc) {
  FixedWidthRecord record;
  record.Literal(kCompanyAccount + "88")
      .Text(accountField, kAccountWidth)
      .Amount(sen, 15, QStringLiteral("amount"))
      .Text(diskfiles::FreeText(SystemFunction::TrimBlanks(employeeName)), 20)
      .Literal(IcField(
          diskfiles::Identifier(HolderIc(holderNewIc, holderOldIc), QStringLiteral("holder's identity card number"))))
      .Literal(QString(3, ' '));
  return record;
}

// The layout's own rule: a check total of more than 12 digits is written as
// its first 12, so that "N0" stays at offset 54, where the bank's reader
// looks for it.
FixedWidthRecord Trailer(int count, qint64 totalSen, qint64 checkTotal) {
  FixedWidthRecord record;
  record.Literal(kCompanyAccount + "99")
      .Count(count, 12, QStringLiteral("number of the file's payments"))
      .Amount(totalSen, 15, QStringLiteral("total of the file's payments"))
      .ZeroFilledDigits(QString::number(checkTotal).left(kCheckWidth), kCheckWidth)
      .Literal("N0");
  // The fields before this come to 13 + 2 + 12 + 15 + 12 + 2 = 56 characters, so 23 blanks
  // complete the 79.
  record.Literal(QString(kWidth - record.Width(), ' '));
  return record;
}

}  // namespace PaymentDataRecords
