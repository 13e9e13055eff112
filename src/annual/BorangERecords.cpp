#include "annual/BorangERecords.h"

#include <QLocale>
#include <QStringList>
#include <initializer_list>

#include "annual/ExactAmount.h"
#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"

namespace BorangE {
namespace {

constexpr int kNameLength = 60;
constexpr int kEmployerNumberDigits = 10;
constexpr int kEmployeeNumberDigits = 11;

QString TextOf(const QVariant& value) { return value.isValid() && !value.isNull() ? value.toString() : QString(); }

// The whole part cut toward zero, without decimals; empty when it is 0.
QString WholeNumber(const ExactAmount& amount) {
  const QString whole = amount.WholePart();
  return whole == QLatin1String("0") ? QString() : whole;
}

// An amount that rounds to no sen is the remainder of a computation, not
// a payment: it prints as 0.00, and the file writes nothing for it.
bool RoundsToNothing(const ExactAmount& amount) { return amount.Rounded(2) == QLatin1String("0.00"); }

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
  const QString whose = QStringLiteral("of the statement of employee %1").arg(diskfiles::ShownValue(s.employeeNo));
  return Checked(s, field, diskfiles::Identifier(text, QString::fromUtf8(field), whose));
}

// An amount as stored, for a message: a floating-point value as the shortest
// digits that give it back.
QString StoredText(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return QStringLiteral("0");
  if (value.typeId() == QMetaType::Double)
    return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
  return value.toString();
}

// The amount of a field, the sum of the columns given, as the field writes
// it to the decimals given; one the file cannot hold exactly (digits past
// the fifteen a stored amount is exact to) is refused, as the other
// statutory files refuse an amount that does not fit.
ExactAmount Held(const Statement& s, const char* field, std::initializer_list<QVariant> stored, int decimals) {
  ExactAmount amount = ExactAmount::Of(QVariant());
  QStringList shown;
  for (const QVariant& value : stored) {
    amount = amount + ExactAmount::Of(value);
    shown << QStringLiteral("RM ") + StoredText(value);
  }
  if (!amount.HoldsExactly(decimals))
    throw diskfiles::DiskFileError(
        QStringLiteral("The %1 of the statement of employee %2, %3, does not fit its field: the Borang E file "
                       "writes it %4, and a stored amount is exact to fifteen significant digits.")
            .arg(QString::fromUtf8(field), diskfiles::ShownValue(s.employeeNo), shown.join(QStringLiteral(" + ")),
                 decimals == 0 ? QStringLiteral("in whole ringgit") : QStringLiteral("to the sen")));
  return amount;
}

}  // namespace

QString DigitsOf(const QString& text) {
  QString digits;
  for (const QChar c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

QString Return_ICNo(const QString& IC_No) { return DigitsOf(IC_No); }

QString EmployerNumber(const QString& taxCode) {
  const QString digits = DigitsOf(taxCode);
  return digits.isEmpty() ? QString() : digits.rightJustified(kEmployerNumberDigits, '0');
}

QString Line(const Statement& s) {
  const ExactAmount children = ExactAmount::Of(s.children);
  const bool hasChildren = !children.IsZero();
  const ExactAmount gross = Held(s, "gross remuneration", {s.gross, s.bonus}, 0);
  const QStringList fields = {
      Name(s),
      EmployeeTaxNumber(s.employeeTaxCode),
      Identifier(s, "identity number", IdentityOf(s)),
      Identifier(s, "category of employee", TextOf(s.category)),
      Identifier(s, "tax borne by the employer", TextOf(s.taxBorne)),
      hasChildren ? children.Rounded(0) : QString(),
      hasChildren ? Held(s, "qualifying child relief", {s.childRelief}, 0).Rounded(0) : QString(),
      RoundsToNothing(gross) ? QString() : gross.WholePart(),
      WholeNumber(Held(s, "benefits-in-kind", {s.benefits}, 0)),
      WholeNumber(Held(s, "value of living accommodation", {s.living}, 0)),
      WholeNumber(Held(s, "share option benefit", {s.shareOption}, 0)),
      WholeNumber(Held(s, "tax-exempt allowances", {s.taxExempt}, 0)),
      WholeNumber(Held(s, "relief claimed via Form TP1", {s.relief}, 0)),
      TwoDecimals(Held(s, "zakat other than by salary deduction", {s.zakatOther}, 2)),
      WholeNumber(Held(s, "compulsory EPF contribution", {s.epf}, 0)),
      TwoDecimals(Held(s, "zakat by salary deduction", {s.zakat}, 2)),
      TwoDecimals(Held(s, "monthly tax deductions", {s.monthlyTax}, 2)),
      TwoDecimals(Held(s, "CP38 deductions", {s.cp38}, 2)),
  };
  return fields.join('|');
}

}  // namespace BorangE
