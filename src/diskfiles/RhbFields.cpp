/*
 * Supplies the pieces of the RHB outputs: a filter that keeps only ASCII letters, digits and
 * blanks, file names built from a pay period, one employee's fixed-width text line, and the
 * wording used when an EIS amount is missing or not above zero. TextRecord appends literals and
 * fields to a FixedWidthRecord one after another, so the order of the calls is the record layout.
 */
#include "diskfiles/RhbFields.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/DiskFileError.h"

namespace RhbFields {
namespace {

constexpr int kIcWidth = 12;
constexpr int kSocsoWidth = 9;
constexpr int kNameWidth = 45;
constexpr int kAmountWidth = 4;

QString WithoutDashesAndBlanks(QString text) { return text.remove('-').remove(' '); }

// The cleaned number when it has exactly the field's width; otherwise the
// field stays blank.
QString WhenExactly(const QString& number, int width) {
  const QString cleaned = WithoutDashesAndBlanks(number);
  // A 12-digit IC typed with two dashes (14 characters) cleans to 12 and is kept; a 9-character
  // one leaves the field blank.
  return cleaned.size() == width ? cleaned : QString();
}

bool Accepted(QChar character) {
  const char16_t c = character.unicode();
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u' ';
}

}  // namespace

bool AcceptedString(const QString& text) { return text.size() == 1 && Accepted(text[0]); }

QString ReplaceSpecialChar(const QString& text) {
  // Most values hold nothing to remove: they are kept as they are, shared.
  if (!text.isEmpty() && std::all_of(text.cbegin(), text.cend(), Accepted)) return text;
  QString kept;
  kept.reserve(text.size());
  for (const QChar c : text)
    if (Accepted(c)) kept += c;
  return kept;
}

QString ProposedName(const QString& prefix, const QString& payPeriod, NamedMonth month, const QString& runningNumber,
                     const QString& suffix) {
  // Prefixing "01-" reads "mm-yyyy" as the first day of that month; a one-digit month or any other
  // form gives an invalid date.
  QDate first = QDate::fromString("01-" + payPeriod, QStringLiteral("dd-MM-yyyy"));
  if (!first.isValid())
    throw diskfiles::DiskFileError(QStringLiteral("%1 is not a pay period.").arg(diskfiles::QuotedValue(payPeriod)));
  // Counting from the first of the month clips no day, and a December period rolls into January of
  // the next year.
  if (month == NamedMonth::Contribution) first = first.addMonths(1);
  // English month names keep the proposed name the same whatever the system locale.
  return prefix + QLocale(QLocale::English).monthName(first.month()) + "_" + QString::number(first.year()) + "_" +
         runningNumber + suffix;
}

diskfiles::FixedWidthRecord TextRecord(const TextLine& line) {
  // Dropping the point gives sen: "12.50" becomes "1250", which fills the four-wide field.
  const QString sen = QString(line.amount).remove('.');
  const QString whose = QStringLiteral("of the employee %1 (%2)")
                            .arg(diskfiles::ShownValue(line.employeeNo), diskfiles::ShownValue(line.name));
  diskfiles::FixedWidthRecord record;
  record.Literal(QString(9, ' '))
      .Text(diskfiles::Identifier(WhenExactly(line.icNo, kIcWidth), QStringLiteral("identity card number"), whose),
            kIcWidth)
      .Text(diskfiles::Identifier(WhenExactly(line.socsoNo, kSocsoWidth), QStringLiteral("SOCSO number"), whose),
            kSocsoWidth)
      .Literal(QString(4, ' '))
      .Text(diskfiles::FreeText(line.name), kNameWidth)
      .Literal(sen.rightJustified(kAmountWidth, ' '));  // a longer amount is written whole
  return record;
}

}  // namespace RhbFields

namespace RhbFields {

QString NoEisAmount(const QString& shownAmount) {
  // A blank or whitespace-only amount gets the missing-amount wording; anything else is quoted as
  // shown.
  const QString shown = shownAmount.trimmed();
  if (shown.isEmpty())
    return QStringLiteral("the employee has no EIS amount in the list, and this file carries EIS amounts above 0.00 "
                          "alone");
  return QStringLiteral("the employee's EIS amount %1 is no amount above 0.00, and this file carries EIS amounts above "
                        "0.00 alone")
      .arg(diskfiles::QuotedValue(shown));
}

}  // namespace RhbFields
