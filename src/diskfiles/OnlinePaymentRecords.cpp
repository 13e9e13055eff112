/*
 * Builds the fixed-width records of the online payment upload file, and the list of faults that
 * say why a payment's detail record could not carry it. Header takes the total sen of the
 * payments, Detail takes one payment, and Trailer takes their count and the same total.
 * FixedWidthRecord pads the text fields and writes the amounts and counts. Faults runs, as line
 * faults, the same account, bank code and identity checks that Detail makes by throwing.
 */
#include "diskfiles/OnlinePaymentRecords.h"

#include <QLocale>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FileProcedures.h"
#include "foundation/TrimBlanks.h"

namespace OnlinePaymentRecords {
namespace {

using diskfiles::DiskFileError;
using diskfiles::FixedWidthRecord;
using diskfiles::FreeText;
using diskfiles::Identifier;
using SystemFunction::TrimBlanks;

const QString kOriginatorCode = QStringLiteral("38254");
const QString kShortName = QStringLiteral("TIRSENTK");
const QString kCompanyName = QStringLiteral("TIRSEN ENTERPRISE SDN BHD");
const QString kCompanyAccount = QStringLiteral("908147325036");
const QString kTotal = QStringLiteral("total of the file's payments");
// Faults and Detail share these widths, so the width a payment is checked against is the width its
// field is written in.
constexpr int kAccountWidth = 20;
constexpr int kBankCodeWidth = 3;
constexpr int kAmountDigits = 15;

QString Blanks(int count) { return QString(count, ' '); }
QString IcField(const QString& ic) { return OutputEPFSOCSOTAXToDisk::FormatICField(ic, QStringLiteral("-")); }

// Month names are English whatever the machine's locale.
QString Description(const QDate& paymentDate) {
  // The month name comes from the English locale whatever the machine's settings; a March payment
  // date gives "March Salaries".
  return QLocale(QLocale::English).monthName(paymentDate.month()) + " Salaries";
}

// A value that is too long is refused rather than cut, so a field never silently loses characters.
// A shorter value is returned unchanged, and Text pads it.
QString Fitting(const QString& value, int width, const char* what) {
  if (value.size() > width)
    throw DiskFileError(QStringLiteral("The %1 %2 is longer than the file's %3 places.")
                            .arg(QString::fromUtf8(what), diskfiles::QuotedValue(value), QString::number(width)));
  return value;
}

}  // namespace

QString FileName(const QDate& today) { return "C:\\" + kOriginatorCode + today.toString("ddMMyyyy") + ".TXT"; }

FixedWidthRecord Header(const QDate& paymentDate, qint64 totalSen) {
  // The same ddMMyyyy date text appears twice in the header literal, on either side of 20 blanks.
  const QString date = paymentDate.toString("ddMMyyyy");
  FixedWidthRecord record;
  record.Literal("HAPSP001" + kOriginatorCode)
      .Text(kShortName, 13)
      .Text(kCompanyName, 40)
      .Literal(kCompanyAccount + date + Blanks(20) + date)
      .Amount(totalSen, 15, kTotal)
      .Text(Description(paymentDate), 14)
      .Text(Description(paymentDate), 40)
      .Literal("S" + Blanks(29) + QString(14, '0') + Blanks(153));
  return record;
}

// remove() works on a copy, so the caller's text is untouched; " 12-345-678 " is written as
// "12345678".
QString AccountAsWritten(const QString& accountNo) { return TrimBlanks(QString(accountNo).remove('-')); }

diskfiles::LineFaults Faults(const QString& holderOldIc, const QString& holderNewIc, const QString& onlineBankCode,
                             const QString& accountNo, qint64 sen) {
  using diskfiles::LineValue;
  diskfiles::LineFaults faults;
  diskfiles::CheckAccount(faults, accountNo, kAccountWriting, kAccountWidth);
  diskfiles::CheckAmount(faults, sen, kAmountDigits);
  // An empty code would pass the width check below, so a blank bank code is reported as its own
  // fault.
  if (onlineBankCode.trimmed().isEmpty())
    faults.push_back({LineValue::Bank, QStringLiteral("its employee's bank has no online bank code")});
  // Faults are pushed in this order: account, amount, bank code, then the two identity numbers.
  diskfiles::CheckIdentifier(faults, LineValue::Bank, QStringLiteral("bank code"), onlineBankCode);
  diskfiles::CheckWidth(faults, LineValue::Bank, QStringLiteral("bank code"), onlineBankCode, kBankCodeWidth);
  diskfiles::CheckIdentifier(faults, LineValue::Identity, QStringLiteral("holder's old identity card number"),
                             holderOldIc);
  diskfiles::CheckIdentifier(faults, LineValue::Identity, QStringLiteral("holder's new identity card number"),
                             holderNewIc);
  return faults;
}

FixedWidthRecord Detail(const QString& holder, const QString& holderOldIc, const QString& holderNewIc,
                        const QString& onlineBankCode, const QString& accountNo, qint64 sen) {
  FixedWidthRecord record;
  record.Literal("D0000000 ")
      .Text(FreeText(TrimBlanks(holder)), 40)
      .Literal(IcField(Identifier(holderOldIc, QStringLiteral("holder's old identity card number"))))
      .Literal(IcField(Identifier(holderNewIc, QStringLiteral("holder's new identity card number"))))
      .Literal(Blanks(12))
      .Literal(onlineBankCode == QLatin1String("001") ? "015" : "012")
      .Text(Fitting(Identifier(onlineBankCode, QStringLiteral("bank code")), kBankCodeWidth, "bank code"),
            kBankCodeWidth)
      .Text(Fitting(Identifier(AccountAsWritten(accountNo), QStringLiteral("account number")), kAccountWidth,
                    "account number"),
            kAccountWidth)
      .Amount(sen, kAmountDigits, QStringLiteral("amount"))
      .Literal(Blanks(254));
  return record;
}

FixedWidthRecord Trailer(int count, qint64 totalSen) {
  FixedWidthRecord record;
  // The trailer's total uses the same label as the header's, so a refusal of either names the same
  // value.
  record.Literal("T")
      .Count(count, 15, QStringLiteral("number of the file's payments"))
      .Amount(totalSen, 15, kTotal)
      .Literal(QString(150, '0'));
  return record;
}

}  // namespace OnlinePaymentRecords
