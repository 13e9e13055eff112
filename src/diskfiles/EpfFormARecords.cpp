/*
 * Builds the four records of the EPF Form A file on FixedWidthRecord, checking each field as it is
 * written, so an identifier, amount or count that cannot stand throws a DiskFileError naming it.
 * The employer's EPF number is shaped once by EmployerNumberField, and that same field is handed
 * to both the header and the employer record. The header and the trailer write their two share
 * totals through ShareTotals, so both carry the same totals in the same widths.
 */
#include "diskfiles/EpfFormARecords.h"

#include "diskfiles/ControlCharacters.h"
#include "diskfiles/IdentifierFit.h"
#include "foundation/TrimBlanks.h"

namespace EpfFormA {
namespace {

using diskfiles::FixedWidthRecord;
using diskfiles::FreeText;
using diskfiles::FittingIdentifier;
using diskfiles::Identifier;
using diskfiles::ShownValue;
using SystemFunction::TrimBlanks;

// Where the refusal of an over-long identity card number tells the user to correct it.
const QString kEmployeeRecord = QStringLiteral("the employee's record");

// The header holds the whole 21-character field, while the employer record keeps only its last 19:
// "12345" is sixteen zeros and 12345 in the header, and fourteen zeros and 12345 in the employer
// record.
constexpr int kEmployerFieldWidth = 21;
constexpr int kEmployerRecordNumberWidth = 19;

// The identity-card number without its separators (blanks among them).
QString IcWithoutSeparators(const QString& icNo) {
  // Sized to the whole input, filled by index and truncated to the count kept, so the string is
  // allocated once. For example, "850101-14-5678" gives "850101145678".
  QString kept(icNo.size(), Qt::Uninitialized);
  qsizetype length = 0;
  for (const QChar c : icNo)
    if (c != '-' && c != ' ' && c != '/' && c != '.') kept[length++] = c;
  kept.truncate(length);
  return kept;
}

// Writes the employer's total, then the employees', in 15 digits each; a negative total, or one
// wider than 15 digits, throws naming that total.
FixedWidthRecord& ShareTotals(FixedWidthRecord& record, const Totals& totals) {
  return record.Amount(totals.employerShareSen, 15, QStringLiteral("total of the employer's shares"))
      .Amount(totals.employeeShareSen, 15, QStringLiteral("total of the employees' shares"));
}

}  // namespace

QString EmployerNumberField(const QString& employerEpfNumber) {
  // Identifier checks the trimmed number. right keeps the last 21 characters of a longer one, and
  // rightJustified zero-fills a shorter one, so the result is always 21 characters.
  return Identifier(TrimBlanks(employerEpfNumber), QStringLiteral("EPF number"), QStringLiteral("of the company"))
      .right(kEmployerFieldWidth)
      .rightJustified(kEmployerFieldWidth, '0');
}

FixedWidthRecord HeaderRecord(const QDate& created, const Totals& totals, const QString& employerField) {
  FixedWidthRecord record;
  // The header is 20 + 8 + 5 + 15 + 15 + 21 = 84 characters: the literal, the creation date,
  // "00001", the two totals and the employer field.
  record.Literal("00EPF MONTHLY FORM A").Text(created.toString("yyyyMMdd"), 8).Literal("00001");
  return ShareTotals(record, totals).Text(employerField, kEmployerFieldWidth);
}

FixedWidthRecord EmployerRecord(const QString& employerField, const QDate& contributionMonth) {
  // The employer record is 2 + 19 + 6 + 3 + 13 = 43 characters; the month is written as two month
  // digits followed by the four-digit year.
  return FixedWidthRecord()
      .Literal("01")
      .Text(employerField.right(kEmployerRecordNumberWidth), kEmployerRecordNumberWidth)
      .Text(contributionMonth.toString("MMyyyy"), 6)
      .Literal("DSK")
      .Literal("0000100000000");
}

FixedWidthRecord MemberRecord(const Member& member) {
  // Named only for a record refused: the file writes thousands that stand.
  const auto whose = [&member] {
    return QStringLiteral("of the employee %1 (%2)")
        .arg(ShownValue(member.employeeNo), ShownValue(member.employeeName));
  };
  FixedWidthRecord record;
  // The EPF number keeps its last 19 characters, zero-filled on the left. The identity card
  // number, with separators removed, must fit 15 characters or the file is refused. The name is
  // cut to 40 characters, and the employee number to 20.
  record.Literal("02")
      .ZeroFilledTail(Identifier(TrimBlanks(member.epfNumber), QStringLiteral("EPF number"), whose), 19)
      .Text(FittingIdentifier(IcWithoutSeparators(member.icNo), QStringLiteral("identity card number"), whose, 15,
                              kEmployeeRecord),
            15)
      .Text(FreeText(TrimBlanks(member.employeeName)), 40)
      // The employer's own reference, the key of every payroll table: the
      // clerk cannot shorten it, so the layout's first twenty characters
      // stand.
      .Text(Identifier(TrimBlanks(member.employeeNo), QStringLiteral("employee number"), whose), 20);
  // Each name producer captures the member by reference, so it is valid only while this call runs,
  // which is the only time Amount can call it.
  const auto of = [&member](const char* field) {
    return [&member, field] {
      return QStringLiteral("%1 of employee %2").arg(QLatin1String(field), ShownValue(member.employeeNo));
    };
  };
  // Employer share, employee share, then wages, in 9, 9 and 15 digits, for a record of 2 + 19 + 15
  // + 40 + 20 + 33 = 129 characters.
  return record.Amount(member.employerShareSen, 9, of("employer's share"))
      .Amount(member.employeeShareSen, 9, of("employee's share"))
      .Amount(member.wagesSen, 15, of("amount of wages"));
}

FixedWidthRecord TrailerRecord(int memberCount, const Totals& totals, const QString& hashTotal) {
  FixedWidthRecord record;
  // The trailer is 2 + 7 + 15 + 15 + 21 = 60 characters. The hash total must be digits only; its
  // leading zeros are dropped, and more than 21 significant digits refuses the record.
  record.Literal("99").Count(memberCount, 7, QStringLiteral("number of members"));
  return ShareTotals(record, totals).ZeroFilledDigits(hashTotal, 21);
}

}  // namespace EpfFormA
