#include "annual/BorangERecords.h"

#include <QStringList>
#include <cstdlib>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"

namespace BorangE {
namespace {

constexpr int kNameLength = 60;
constexpr int kEmployerNumberDigits = 10;
constexpr int kEmployeeNumberDigits = 11;

QString TextOf(const QVariant& value) { return value.isValid() && !value.isNull() ? value.toString() : QString(); }

// Whole ringgit rounded down (toward minus infinity), from the amount's sen.
qint64 WholeRinggit(qint64 sen) { return sen >= 0 ? sen / 100 : -((-sen + 99) / 100); }

// Whole ringgit without decimals; empty when the whole part is 0.
QString WholeNumber(const QVariant& amount) {
  const qint64 whole = WholeRinggit(diskfiles::SenOf(amount));
  return whole == 0 ? QString() : QString::number(whole);
}

// Two decimals after a point, rounded half away from zero; empty under the
// whole-number rule's condition, so an amount below 1 is left out.
QString TwoDecimals(const QVariant& amount) {
  const qint64 sen = diskfiles::SenOf(amount);
  if (WholeRinggit(sen) == 0) return {};
  const qint64 size = std::llabs(sen);
  return QStringLiteral("%1%2.%3").arg(sen < 0 ? "-" : "").arg(size / 100).arg(size % 100, 2, 10, QChar('0'));
}

// A number rounded to the nearest whole one, halves away from zero.
QString Rounded(const QVariant& number) {
  const qint64 sen = diskfiles::SenOf(number);
  const qint64 whole = sen >= 0 ? (sen + 50) / 100 : -((-sen + 50) / 100);
  return QString::number(whole);
}

// The identity card number, else the passport number, else the old identity
// card number, without its "-".
QString IdentityOf(const Statement& s) {
  QString identity = TextOf(s.icNo);
  if (identity.isEmpty() || identity == QLatin1String("-")) identity = TextOf(s.passportNo);
  if (identity.isEmpty()) identity = TextOf(s.oldIcNo);
  return identity.remove('-');
}

QString EmployeeTaxNumber(const QVariant& taxCode) {
  const QString digits = DigitsOf(TextOf(taxCode));
  if (digits.isEmpty()) return {};
  return digits.size() >= kEmployeeNumberDigits ? digits.left(kEmployeeNumberDigits)
                                                : digits.rightJustified(kEmployeeNumberDigits, '0');
}

QString Checked(const Statement& s, const char* field, const QString& text) {
  if (text.contains('|') || text.contains('\r') || text.contains('\n'))
    throw diskfiles::DiskFileError(
        QStringLiteral("The statement of employee %1 holds \"|\", a carriage return or a line feed in its %2, which "
                       "would split its line of the Borang E file.")
            .arg(s.employeeNo, QString::fromUtf8(field)));
  return text;
}

bool HasChildren(const Statement& s) { return diskfiles::SenOf(s.children) != 0; }

}  // namespace

QString DigitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

QString EmployerNumber(const QString& taxCode) {
  const QString digits = DigitsOf(taxCode);
  return digits.isEmpty() ? QString() : digits.rightJustified(kEmployerNumberDigits, '0');
}

QString Line(const Statement& s) {
  const bool children = HasChildren(s);
  const qint64 grossSen = diskfiles::SenOf(s.gross) + diskfiles::SenOf(s.bonus);
  const QStringList fields = {
      Checked(s, "name", TextOf(s.employeeName).left(kNameLength)),
      EmployeeTaxNumber(s.employeeTaxCode),
      Checked(s, "identity number", IdentityOf(s)),
      Checked(s, "category of employee", TextOf(s.category)),
      Checked(s, "tax borne by the employer", TextOf(s.taxBorne)),
      children ? Rounded(s.children) : QString(),
      children ? Rounded(s.childRelief) : QString(),
      grossSen == 0 ? QString() : QString::number(WholeRinggit(grossSen)),
      WholeNumber(s.benefits),
      WholeNumber(s.living),
      WholeNumber(s.shareOption),
      WholeNumber(s.taxExempt),
      WholeNumber(s.relief),
      TwoDecimals(s.zakatOther),
      WholeNumber(s.epf),
      TwoDecimals(s.zakat),
      TwoDecimals(s.monthlyTax),
      TwoDecimals(s.cp38),
  };
  return fields.join('|');
}

}  // namespace BorangE
