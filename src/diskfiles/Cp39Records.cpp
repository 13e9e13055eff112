/*
 * Builds the CP39 header and detail records as fixed-width text, checking each value against its
 * field before appending it. A value that does not fit throws DiskFileError naming the field (and
 * the employee for a detail) instead of shifting later fields. The helpers check amounts, counts,
 * the employer number, the tax reference and the period, and HeaderRecord and DetailRecord call
 * them in layout order. Amount field names are passed as std::function, so their text is built
 * only when a value is refused.
 */
#include "diskfiles/Cp39Records.h"

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/IdentifierFit.h"
#include "diskfiles/FileProcedures.h"
#include "diskfiles/SenAmount.h"

#include <functional>

namespace Cp39 {
namespace {

using diskfiles::DiskFileError;
using diskfiles::FixedWidthRecord;
using diskfiles::FreeText;
using diskfiles::FittingIdentifier;
using diskfiles::Identifier;

const QString kEmployeeRecord = QStringLiteral("the employee's record");

// Ten digits hold up to 9999999999 sen, RM 99,999,999.99; the detail's eight hold up to RM
// 999,999.99.
constexpr int kHeaderAmountDigits = 10;
constexpr int kDetailAmountDigits = 8;  // six of ringgit, two of sen
// Counts take five digits, 0 to 99999.
constexpr int kCountDigits = 5;
constexpr int kIcWidth = 12;
const QString kNoTaxReference = QStringLiteral("0000000000");

// An amount of at least zero in its digits, or the reason it cannot be;
// the field named only then.
void AmountField(FixedWidthRecord& record, qint64 sen, int digits, const std::function<QString()>& field) {
  qint64 largest = 0;
  // `largest` is `digits` nines: for 8 digits this is 99999999 sen. Negative amounts are refused
  // as well.
  for (int i = 0; i < digits; ++i) largest = largest * 10 + 9;
  if (sen < 0 || sen > largest)
    throw DiskFileError(QStringLiteral("%1, RM %2, does not fit its field: it holds RM 0.00 to RM %3.")
                            .arg(field(), diskfiles::ShownRinggit(sen), diskfiles::ShownRinggit(largest)));
  record.ZeroFilled(sen, digits);
}

std::function<QString()> Named(const QString& field) {
  return [field] { return field; };
}

void CountField(FixedWidthRecord& record, int count, const QString& field) {
  // Counts by digits written: 99999 fits and 100000, six digits, is refused.
  if (QString::number(count).size() > kCountDigits)
    throw DiskFileError(
        QStringLiteral("%1, %2, does not fit its field of %3 digits.").arg(field).arg(count).arg(kCountDigits));
  record.ZeroFilled(count, kCountDigits);
}

QString EmployerNumberField(const QString& stored) {
  const QString digits = OutputEPFSOCSOTAXToDisk::NumericField10(stored);
  // Unlike a tax reference, an employer number from which NumericField10 keeps no digit refuses
  // the header.
  if (digits.isEmpty())
    throw DiskFileError(
        QStringLiteral("The employer's income-tax number %1 holds no digit.").arg(diskfiles::QuotedValue(stored)));
  return digits;
}

// A reference with no digit, or none, is written as ten zeros.
QString TaxReferenceField(const QString& stored) {
  const QString digits = OutputEPFSOCSOTAXToDisk::NumericField10(stored);
  // A reference with no digits becomes ten zeros, so the record keeps its width.
  return digits.isEmpty() ? kNoTaxReference : digits;
}

// A period "mm-yyyy" as the header's year and month; anything else is no
// period.
void PeriodFields(FixedWidthRecord& record, const QString& payPeriod) {
  // "3-2024" (six characters), "13-2024", "00-2024" and "ab-2024" (toInt gives 0) are all refused,
  // as is the year "0000".
  const bool month = payPeriod.size() == 7 && payPeriod[2] == '-' && payPeriod.left(2).toInt() >= 1 &&
                     payPeriod.left(2).toInt() <= 12 && payPeriod.right(4).toInt() > 0;
  if (!month)
    throw DiskFileError(QStringLiteral("%1 is not a pay period (mm-yyyy).").arg(diskfiles::QuotedValue(payPeriod)));
  // Year first, then month: "03-2024" writes "2024" and then "03".
  record.Text(payPeriod.right(4), 4).Text(payPeriod.left(2), 2);
}

}  // namespace

FixedWidthRecord HeaderRecord(const Header& header) {
  const QString employer = EmployerNumberField(header.employerNumber);
  FixedWidthRecord record;
  // The same ten-character employer number fills two consecutive fields.
  record.Literal("H").Text(employer, 10).Text(employer, 10);
  PeriodFields(record, header.payPeriod);
  AmountField(record, header.taxSen, kHeaderAmountDigits, Named(QStringLiteral("The total tax deducted")));
  CountField(record, header.taxCount, QStringLiteral("The number of employees with tax deducted"));
  AmountField(record, header.cp38Sen, kHeaderAmountDigits, Named(QStringLiteral("The total CP38 deducted")));
  CountField(record, header.cp38Count, QStringLiteral("The number of employees with CP38 deducted"));
  return record;
}

FixedWidthRecord DetailRecord(const Employee& employee) {
  // Named only for a record refused: the file writes thousands that stand.
  const std::function<QString()> whose = [&employee] {
    return QStringLiteral("of the employee %1 (%2)")
        .arg(diskfiles::ShownValue(employee.employeeNo), diskfiles::ShownValue(employee.name));
  };
  // An empty country code is allowed; one or three characters are refused.
  if (!employee.countryCode.isEmpty() && employee.countryCode.size() != 2)
    throw DiskFileError(QStringLiteral("The country code %1 %2 is not of two characters.")
                            .arg(diskfiles::QuotedValue(employee.countryCode), whose()));
  // The flag is "1" only for exact "M" and "F"; "m" or "f" give "0".
  const bool marriedWoman = employee.maritalStatus == QLatin1String("M") && employee.sex == QLatin1String("F");
  FixedWidthRecord record;
  // Fields follow the layout order. The new IC number is uppercased with its dashes removed before
  // the fit check, so "800101-14-5555" becomes twelve characters. The passport field is written
  // blank unless a country code is present, and only then is the passport checked against its
  // width.
  record.Literal("D")
      .Text(TaxReferenceField(employee.taxCode), 10)
      .Literal(marriedWoman ? "1" : "0")
      .Text(FreeText(employee.name), 60)
      .Text(FittingIdentifier(employee.oldIcNo, QStringLiteral("old identity card number"), whose, kIcWidth,
                              kEmployeeRecord),
            kIcWidth)
      .Text(FittingIdentifier(employee.newIcNo.toUpper().remove('-'), QStringLiteral("new identity card number"),
                              whose, kIcWidth, kEmployeeRecord),
            kIcWidth)
      .Text(employee.countryCode.isEmpty() ? QString()
                                           : FittingIdentifier(employee.passportNo, QStringLiteral("passport number"),
                                                               whose, kIcWidth, kEmployeeRecord),
            kIcWidth)
      .Text(Identifier(employee.countryCode, QStringLiteral("country code"), whose), 2);
  // Tax and CP38 are checked separately against eight digits: 100000000 sen, RM 1,000,000.00,
  // refuses the record.
  AmountField(record, employee.taxSen, kDetailAmountDigits, [&whose] { return "The tax deducted " + whose(); });
  AmountField(record, employee.cp38Sen, kDetailAmountDigits, [&whose] { return "The CP38 deducted " + whose(); });
  // The employer's own reference, the key of every payroll table: the clerk
  // cannot shorten it, so the layout's first ten characters stand.
  return record.Text(Identifier(employee.employeeNo, QStringLiteral("employee number"), whose), 10);
}

}  // namespace Cp39
