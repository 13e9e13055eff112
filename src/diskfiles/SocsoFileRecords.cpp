#include "diskfiles/SocsoFileRecords.h"

#include <QStringTokenizer>
#include <algorithm>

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
using diskfiles::SenChars;
using diskfiles::ShownValue;

constexpr int kEmployerCodeWidth = 12;
constexpr int kRegistrationWidth = 20;
constexpr int kNumberWidth = 12;
constexpr int kNameWidth = 150;
constexpr int kTotalWidth = 14;
constexpr int kWagesWidth = 14;
constexpr int kShareWidth = 6;
constexpr int kCombinedTrailingBlanks = 40;
const QString kSocsoNumber = QStringLiteral("SOCSO number");

QString Trimmed(const QString& text) { return SystemFunction::TrimBlanks(text); }

// Left-aligned in width, blank-filled; longer text keeps its first width
// characters.
QString Cut(const QString& text, int width) { return text.left(width).leftJustified(width, ' '); }

QString Ringgit(qint64 sen) { return QStringLiteral("RM ") + diskfiles::ShownRinggit(sen); }

QString Whose(const Employee& employee) {
  return QStringLiteral("of the employee %1 (%2)").arg(ShownValue(employee.employeeNo), ShownValue(employee.name));
}

// An amount that must not move the fields after it. The field is named
// only when it is refused: a file has thousands of lines.
SenChars Fitting(qint64 sen, int width, const char* field, const Employee& employee) {
  const SenChars digits(sen, SenChars::Point::None);
  if (digits.Size() > width)
    throw DiskFileError(QStringLiteral("The %1 %2, %3, is wider than its field of %4 characters.")
                            .arg(QLatin1String(field), Whose(employee), Ringgit(sen), QString::number(width)));
  return digits;
}

// The amount right-aligned in its field, filled with `fill`.
FixedWidthRecord& Aligned(FixedWidthRecord& line, const SenChars& amount, int width, char fill) {
  return line.Repeated(fill, width - amount.Size()).Literal(amount.Text());
}

// The amounts of the combined layout, each right-aligned and blank-filled,
// and the blanks that end its line, put together on the stack and appended
// to the line at once: a file writes them on each of thousands of lines.
class CombinedAmounts {
 public:
  void Add(qint64 sen, int width, const char* field, const Employee& employee) {
    const SenChars digits = Fitting(sen, width, field, employee);
    const int blanks = width - digits.Size();
    std::fill_n(text_ + size_, blanks, ' ');
    std::copy_n(digits.Text().data(), digits.Size(), text_ + size_ + blanks);
    size_ += width;
  }
  void Blanks(int count) {
    std::fill_n(text_ + size_, count, ' ');
    size_ += count;
  }
  QLatin1String Text() const { return QLatin1String(text_, size_); }

 private:
  static constexpr int kRoom = kWagesWidth + 4 * kShareWidth + kCombinedTrailingBlanks;
  char text_[kRoom];
  int size_ = 0;
};

// Fields 1 to 5, shared by the layouts, from the employee's number (what
// numberField names) and name as each layout shapes them; the month is
// written without its dashes ("032024" of "03-2024").
FixedWidthRecord Leading(const Employer& employer, const QString& number, const QString& numberField,
                         const QString& name, const QString& month, const Employee& employee) {
  // The employee is named only when his number is refused: a file has
  // thousands of lines.
  const QString written = Identifier(Trimmed(number), numberField, [&employee] { return Whose(employee); });
  FixedWidthRecord line;
  line.Literal(employer.socsoCodeField)
      .Literal(employer.registrationField)
      .Text(written, kNumberWidth)
      .Text(FreeText(Trimmed(name)), kNameWidth);
  for (const QStringView part : QStringTokenizer(month, u'-')) line.Literal(part);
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
  const SenChars total = Fitting(employee.socsoTotalSen, kTotalWidth, "SOCSO contribution", employee);
  FixedWidthRecord line = Leading(employer, WithoutFirstTwoDashes(employee.socsoNumber), kSocsoNumber,
                                  employee.name.toUpper(), employee.payPeriod, employee);
  Aligned(line, total, kTotalWidth, '0').Repeated(' ', 9);
  return line;
}

std::optional<FixedWidthRecord> CombinedLine(const Employer& employer, const Employee& employee) {
  if (!diskfiles::Counts(employee.socsoTotalSen) && !diskfiles::Counts(employee.eisTotalSen)) return std::nullopt;
  // The number and the name are cut to their widths before their blanks go.
  FixedWidthRecord line = Leading(employer, WithoutFirstTwoDashes(employee.socsoNumber).left(kNumberWidth),
                                  kSocsoNumber, employee.name.toUpper().left(kNameWidth), employee.payPeriod, employee);
  CombinedAmounts amounts;
  amounts.Add(employee.wagesSen, kWagesWidth, "SOCSO wages", employee);
  amounts.Add(employee.employerSocsoSen, kShareWidth, "employer's SOCSO share", employee);
  amounts.Add(employee.employeeSocsoSen, kShareWidth, "employee's SOCSO share", employee);
  amounts.Add(employee.employerEisSen, kShareWidth, "employer's EIS share", employee);
  amounts.Add(employee.employeeEisSen, kShareWidth, "employee's EIS share", employee);
  amounts.Blanks(kCombinedTrailingBlanks);
  line.Literal(amounts.Text());
  return line;
}

std::optional<FixedWidthRecord> EisLine(const Employer& employer, const QString& monthField,
                                        const Employee& employee) {
  if (!diskfiles::Counts(employee.eisTotalSen)) return std::nullopt;
  const SenChars total = Fitting(employee.eisTotalSen, kTotalWidth, "EIS contribution", employee);
  FixedWidthRecord line = Leading(employer, WithoutFirstTwoDashes(employee.icNo),
                                  QStringLiteral("identity card number"), employee.name.toUpper(), monthField, employee);
  Aligned(line, total, kTotalWidth, '0').Repeated(' ', 9);
  return line;
}

}  // namespace SocsoFile
