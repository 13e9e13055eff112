#include "annual/BorangERecords.h"

#include <QStringList>

#include "annual/ExactAmount.h"
#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"

namespace BorangE {
namespace {

constexpr int kNameLength = 60;
constexpr int kEmployerNumberDigits = 10;
constexpr int kEmployeeNumberDigits = 11;

QString TextOf(const QVariant& value) { return value.isValid() && !value.isNull() ? value.toString() : QString(); }

// The whole part rounded down, without decimals; empty when it is 0.
QString WholeNumber(const ExactAmount& amount) {
  const QString whole = amount.WholePart();
  return whole == QLatin1String("0") ? QString() : whole;
}

// Two decimals after a point, rounded half away from zero; empty under the
// whole-number rule's condition on the value itself, so an amount below 1
// is left out even when it would round to 1.00.
QString TwoDecimals(const ExactAmount& amount) {
  return WholeNumber(amount).isEmpty() ? QString() : amount.Rounded(2);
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
  if (text.contains('|'))
    throw diskfiles::DiskFileError(
        QStringLiteral("The statement of employee %1 holds \"|\" in its %2, which would split its line of the Borang E "
                       "file.")
            .arg(diskfiles::ShownValue(s.employeeNo), QString::fromUtf8(field)));
  return text;
}

// A name under the one rule on names: written as near as the file can hold
// it, then cut to its field.
QString Name(const Statement& s) {
  return Checked(s, "name", diskfiles::FreeText(TextOf(s.employeeName)).left(kNameLength));
}

// An identifier or code under the one rule on identifiers.
QString Identifier(const Statement& s, const char* field, const QString& text) {
  const QString whose = QStringLiteral("of the statement of employee %1").arg(s.employeeNo);
  return Checked(s, field, diskfiles::Identifier(text, QString::fromUtf8(field), whose));
}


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
  const ExactAmount children = ExactAmount::Of(s.children);
  const bool hasChildren = !children.IsZero();
  const ExactAmount gross = ExactAmount::Of(s.gross) + ExactAmount::Of(s.bonus);
  const QStringList fields = {
      Name(s),
      EmployeeTaxNumber(s.employeeTaxCode),
      Identifier(s, "identity number", IdentityOf(s)),
      Identifier(s, "category of employee", TextOf(s.category)),
      Identifier(s, "tax borne by the employer", TextOf(s.taxBorne)),
      hasChildren ? children.Rounded(0) : QString(),
      hasChildren ? ExactAmount::Of(s.childRelief).Rounded(0) : QString(),
      gross.IsZero() ? QString() : gross.WholePart(),
      WholeNumber(ExactAmount::Of(s.benefits)),
      WholeNumber(ExactAmount::Of(s.living)),
      WholeNumber(ExactAmount::Of(s.shareOption)),
      WholeNumber(ExactAmount::Of(s.taxExempt)),
      WholeNumber(ExactAmount::Of(s.relief)),
      TwoDecimals(ExactAmount::Of(s.zakatOther)),
      WholeNumber(ExactAmount::Of(s.epf)),
      TwoDecimals(ExactAmount::Of(s.zakat)),
      TwoDecimals(ExactAmount::Of(s.monthlyTax)),
      TwoDecimals(ExactAmount::Of(s.cp38)),
  };
  return fields.join('|');
}

}  // namespace BorangE
