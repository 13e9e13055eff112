#include "annual/BorangERecords.h"

#include <QLocale>
#include <QStringList>
#include <initializer_list>

#include "annual/ExactAmount.h"
#include "annual/StoredAmount.h"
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

// Two decimals after a point: the figure to the sen, as the statement
// prints it; empty when it is 0.00.
QString TwoDecimals(const ExactAmount& sen) { return sen.IsZero() ? QString() : sen.Rounded(2); }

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

// A stored amount and the statement column it is stored in.
struct Stored {
  QVariant value;
  const char* column;
};

// The amount of a field, the sum of the figures to the sen of the columns
// given, as the statement prints each of them. A column stored as no
// amount is refused naming its box; a sum the file cannot hold exactly
// (digits past the fifteen a stored amount is exact to) is refused, as the
// other statutory files refuse an amount that does not fit.
ExactAmount Held(const Statement& s, const char* field, std::initializer_list<Stored> stored, int decimals) {
  ExactAmount amount = ExactAmount::Of(QVariant());
  QStringList shown;
  for (const Stored& one : stored) {
    const std::optional<ExactAmount> sen = annual::SenFigure(one.value);
    if (!sen)
      throw diskfiles::DiskFileError(
          QStringLiteral("The statement of employee %1 holds %2 in its box %3, which is no amount: type on the "
                         "statement screen the amount it stands for, and save.")
              .arg(diskfiles::ShownValue(s.employeeNo), diskfiles::QuotedValue(one.value.toString()),
                   annual::BoxName(QLatin1String(one.column))));
    amount = amount + *sen;
    shown << QStringLiteral("RM ") + StoredText(one.value);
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
  const ExactAmount children = Held(s, "children", {{s.children, "Number_Of_Children"}}, 0);
  const bool hasChildren = !children.IsZero();
  const ExactAmount gross =
      Held(s, "gross remuneration", {{s.gross, "Gross_Salary_Amt"}, {s.bonus, "Bonus_Amt"}}, 0);
  const QStringList fields = {
      Name(s),
      EmployeeTaxNumber(s.employeeTaxCode),
      Identifier(s, "identity number", IdentityOf(s)),
      Identifier(s, "category of employee", TextOf(s.category)),
      Identifier(s, "tax borne by the employer", TextOf(s.taxBorne)),
      hasChildren ? children.Rounded(0) : QString(),
      hasChildren ? Held(s, "qualifying child relief", {{s.childRelief, "Qualifying_Child_Relief_Amt"}}, 0).Rounded(0)
                  : QString(),
      gross.IsZero() ? QString() : gross.WholePart(),
      WholeNumber(Held(s, "benefits-in-kind", {{s.benefits, "Benefits_Amt"}}, 0)),
      WholeNumber(Held(s, "value of living accommodation", {{s.living, "Values_Of_Living_Amt"}}, 0)),
      WholeNumber(Held(s, "share option benefit", {{s.shareOption, "Employee_Share_Amt"}}, 0)),
      WholeNumber(Held(s, "tax-exempt allowances", {{s.taxExempt, "Tax_Exempt_Amt"}}, 0)),
      WholeNumber(Held(s, "relief claimed via Form TP1", {{s.relief, "Relief_Amt"}}, 0)),
      TwoDecimals(Held(s, "zakat other than by salary deduction", {{s.zakatOther, "Zakat_Other_Amt"}}, 2)),
      WholeNumber(Held(s, "compulsory EPF contribution", {{s.epf, "Amount_Compulsory_EPF"}}, 0)),
      TwoDecimals(Held(s, "zakat by salary deduction", {{s.zakat, "Zakat_Amt"}}, 2)),
      TwoDecimals(Held(s, "monthly tax deductions", {{s.monthlyTax, "Monthly_Tax_Amt"}}, 2)),
      TwoDecimals(Held(s, "CP38 deductions", {{s.cp38, "CP_38_Amt"}}, 2)),
  };
  return fields.join('|');
}

}  // namespace BorangE
