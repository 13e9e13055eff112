#include "diskfiles/SocsoFileRecords.h"

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/SenAmount.h"
#include "foundation/TrimBlanks.h"

namespace SocsoFile {
namespace {

using diskfiles::DiskFileError;
using diskfiles::FixedWidthRecord;
using diskfiles::FreeText;
using diskfiles::Identifier;
using diskfiles::ShownValue;

constexpr int kEmployerCodeWidth = 12;
constexpr int kRegistrationWidth = 20;
constexpr int kNumberWidth = 12;
constexpr int kNameWidth = 150;
constexpr int kTotalWidth = 14;
constexpr int kWagesWidth = 14;
constexpr int kShareWidth = 6;
const QString kSocsoNumber = QStringLiteral("SOCSO number");

QString Trimmed(const QString& text) { return SystemFunction::TrimBlanks(text); }

// Left-aligned in width, blank-filled; longer text keeps its first width
// characters.
QString Cut(const QString& text, int width) { return text.left(width).leftJustified(width, ' '); }

QString Ringgit(qint64 sen) { return QStringLiteral("RM ") + diskfiles::ShownRinggit(sen); }

QString Whose(const Employee& employee) {
  return QStringLiteral("of the employee %1 (%2)").arg(ShownValue(employee.employeeNo), ShownValue(employee.name));
}

// An amount that must not move the fields after it.
QString Fitting(qint64 sen, int width, const QString& field, const Employee& employee) {
  const QString text = SenText(sen);
  if (text.size() > width)
    throw DiskFileError(QStringLiteral("The %1 %2, %3, is wider than its field of %4 characters.")
                            .arg(field, Whose(employee), Ringgit(sen), QString::number(width)));
  return text;
}

QString MonthOf(const Employee& employee) { return QString(employee.payPeriod).remove('-'); }

// Fields 1 to 5, shared by the layouts, from the employee's number (what
// numberField names) and name as each layout shapes them.
FixedWidthRecord Leading(const Employer& employer, const QString& number, const QString& numberField,
                         const QString& name, const QString& month, const Employee& employee) {
  // The employee is named only when his number is refused: a file has
  // thousands of lines.
  const QString trimmed = Trimmed(number);
  const QString written =
      diskfiles::IdentifierFault(trimmed).isEmpty() ? trimmed : Identifier(trimmed, numberField, Whose(employee));
  FixedWidthRecord line;
  line.Literal(employer.socsoCodeField)
      .Literal(employer.registrationField)
      .Text(written, kNumberWidth)
      .Text(FreeText(Trimmed(name)), kNameWidth)
      .Literal(month);
  return line;
}

}  // namespace

Employer EmployerFields(const QString& socsoCode, const QString& registrationNumber) {
  const QString code = Identifier(Trimmed(QString(Trimmed(socsoCode)).remove('-')), QStringLiteral("SOCSO code"),
                                  QStringLiteral("of the company"));
  if (code.size() > kEmployerCodeWidth)
    throw DiskFileError(QStringLiteral("The employer's SOCSO code %1 has %2 characters without its dashes; "
                                       "its field holds %3.")
                            .arg(diskfiles::QuotedValue(code), QString::number(code.size()),
                                 QString::number(kEmployerCodeWidth)));
  const QString registration = Identifier(Trimmed(registrationNumber), QStringLiteral("registration number"),
                                          QStringLiteral("of the company"));
  return {code.leftJustified(kEmployerCodeWidth, ' '), Cut(registration, kRegistrationWidth)};
}

QString SenText(qint64 sen) {
  quint64 magnitude = sen < 0 ? 0 - static_cast<quint64>(sen) : static_cast<quint64>(sen);
  char digits[24];
  char* first = digits + sizeof digits;
  // At least four digits: ringgit of two and the sen.
  for (int written = 0; magnitude != 0 || written < 4; ++written) {
    *--first = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  if (sen < 0) *--first = '-';
  return QString::fromLatin1(first, digits + sizeof digits - first);
}

QString WithoutFirstTwoDashes(QString text) {
  const qsizetype first = text.indexOf('-');
  if (first < 0) return text;
  text.remove(first, 1);
  const qsizetype second = text.indexOf('-', first);
  if (second >= 0) text.remove(second, 1);
  return text;
}

std::optional<FixedWidthRecord> Borang8ALine(const Employer& employer, const Employee& employee) {
  if (!diskfiles::Counts(employee.socsoTotalSen)) return std::nullopt;
  const QString total = Fitting(employee.socsoTotalSen, kTotalWidth, "SOCSO contribution", employee);
  FixedWidthRecord line = Leading(employer, WithoutFirstTwoDashes(employee.socsoNumber), kSocsoNumber,
                                  employee.name.toUpper(), MonthOf(employee), employee);
  line.ZeroFilledTail(total, kTotalWidth).Literal(QString(9, ' '));
  return line;
}

std::optional<FixedWidthRecord> CombinedLine(const Employer& employer, const Employee& employee) {
  if (!diskfiles::Counts(employee.socsoTotalSen) && !diskfiles::Counts(employee.eisTotalSen)) return std::nullopt;
  // The number and the name are cut to their widths before their blanks go.
  FixedWidthRecord line = Leading(employer, WithoutFirstTwoDashes(employee.socsoNumber).left(kNumberWidth),
                                  kSocsoNumber, employee.name.toUpper().left(kNameWidth), MonthOf(employee), employee);
  const QString wages = Fitting(employee.wagesSen, kWagesWidth, "SOCSO wages", employee);
  const QString employerSocso = Fitting(employee.employerSocsoSen, kShareWidth, "employer's SOCSO share", employee);
  const QString employeeSocso = Fitting(employee.employeeSocsoSen, kShareWidth, "employee's SOCSO share", employee);
  const QString employerEis = Fitting(employee.employerEisSen, kShareWidth, "employer's EIS share", employee);
  const QString employeeEis = Fitting(employee.employeeEisSen, kShareWidth, "employee's EIS share", employee);
  line.Literal(wages.rightJustified(kWagesWidth, ' '))
      .Literal(employerSocso.rightJustified(kShareWidth, ' '))
      .Literal(employeeSocso.rightJustified(kShareWidth, ' '))
      .Literal(employerEis.rightJustified(kShareWidth, ' '))
      .Literal(employeeEis.rightJustified(kShareWidth, ' '))
      .Text(QString(), 40);
  return line;
}

std::optional<FixedWidthRecord> EisLine(const Employer& employer, const QString& monthField,
                                        const Employee& employee) {
  if (!diskfiles::Counts(employee.eisTotalSen)) return std::nullopt;
  const QString total = Fitting(employee.eisTotalSen, kTotalWidth, "EIS contribution", employee);
  FixedWidthRecord line = Leading(employer, WithoutFirstTwoDashes(employee.icNo),
                                  QStringLiteral("identity card number"), employee.name.toUpper(), monthField, employee);
  line.ZeroFilledTail(total, kTotalWidth).Literal(QString(9, ' '));
  return line;
}

}  // namespace SocsoFile
