/*
 * Builds the zakat file's three record kinds as FixedWidthRecord chains: a header from the
 * Header's dates, company name, bank account and stamp, one detail line per Detail, and a trailer
 * from a count and total the caller supplies. Each amount is checked against its field before its
 * record is built, so a value that does not fit throws a DiskFileError instead of yielding a
 * record. A detail's error is thrown again with the employee number in front, so the message says
 * whose line failed.
 */
#include "diskfiles/ZakatPaymentRecords.h"

#include <QLocale>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/SenAmount.h"

namespace ZakatPayment {
namespace {

using diskfiles::DiskFileError;
using diskfiles::FixedWidthRecord;
using diskfiles::FreeText;
using diskfiles::Identifier;
using diskfiles::ShownValue;

constexpr int kAmountWidth = 15;
constexpr int kCountWidth = 5;
// Fifteen nines, the largest value kAmountWidth digits hold.
constexpr qint64 kWidestAmount = 999'999'999'999'999LL;

// "Mar 2024": the month's English abbreviation, whatever the machine's
// language.
QString MonthAndYear(const QDate& month) { return QLocale::c().toString(month, QStringLiteral("MMM yyyy")); }

// Negative amounts are refused along with oversized ones; 1,000,000,000,000,000 sen has sixteen
// digits and throws.
void CheckAmount(qint64 sen, const QString& what) {
  if (sen < 0 || sen > kWidestAmount)
    throw DiskFileError(QStringLiteral("The %1 of %2 ringgit does not fit its field of %3 digits.")
                            .arg(what, diskfiles::ShownRinggit(sen))
                            .arg(kAmountWidth));
}

}  // namespace

FixedWidthRecord HeaderRecord(const Header& header) {
  // Computed once because the month text goes into both description fields at the end of the
  // header.
  const QString monthAndYear = MonthAndYear(header.month);
  return FixedWidthRecord()
      .Literal("H")
      .Text("ZAKAT", 10)
      .Text("ZAKATKL", 10)
      .Text("BRELT", 10)
      .Literal("B ")
      .Text(header.paymentDate.toString("yyyyMMdd"), 8)
      .Text(FreeText(header.companyName), 100)
      .Text(QString(), 10)
      .Literal(
          Identifier(header.bankAccount, QStringLiteral("bank account number"), QStringLiteral("of the company")))
      .Text(header.month.toString("MM"), 2)
      .Text(header.month.toString("yyyy"), 4)
      .Text(header.month.toString("MMyyyy") + header.stamp, 20)
      .Text("ZAKAT " + monthAndYear, 14)
      .Text("ZAKAT PAYMENT FOR " + monthAndYear, 26);
}

FixedWidthRecord DetailRecord(const Detail& detail) {
  try {
    // The bare amount error is caught and thrown again below, prefixed with the employee number.
    CheckAmount(detail.zakatSen, QStringLiteral("zakat"));
  } catch (const DiskFileError& error) {
    throw DiskFileError(QStringLiteral("The employee %1: %2").arg(ShownValue(detail.employeeNo), error.Text()));
  }
  // Names both number and name, so an Identifier refusal on either identity card number points to
  // one employee.
  const QString whose =
      QStringLiteral("of the employee %1 (%2)").arg(ShownValue(detail.employeeNo), ShownValue(detail.employeeName));
  return FixedWidthRecord()
      .Literal("D")
      .Text(QString(), 6)
      .Literal(OutputEPFSOCSOTAXToDisk::FormatICField(
          Identifier(detail.oldIcNo, QStringLiteral("old identity card number"), whose), "-"))
      .Literal(OutputEPFSOCSOTAXToDisk::FormatICField(
          Identifier(detail.newIcNo, QStringLiteral("new identity card number"), whose), "-"))
      .ZeroFilled(detail.zakatSen, kAmountWidth)
      .Text(FreeText(detail.employeeName.toUpper()), 40)
      .Text("PENDAPATAN", 40);
}

FixedWidthRecord TrailerRecord(int detailCount, qint64 totalSen) {
  // 100,000 is the first count needing six digits, one more than kCountWidth; 99,999 lines still
  // fit.
  if (detailCount >= 100'000)
    throw DiskFileError(
        QStringLiteral("The file's %1 lines do not fit the trailer's count of %2 digits.").arg(detailCount).arg(kCountWidth));
  // The count is checked before the total, so a file failing both reports the count.
  CheckAmount(totalSen, QStringLiteral("total zakat"));
  return FixedWidthRecord().Literal("T").ZeroFilled(detailCount, kCountWidth).ZeroFilled(totalSen, kAmountWidth);
}

}  // namespace ZakatPayment
