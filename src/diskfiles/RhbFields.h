#pragma once

#include <QString>

#include "diskfiles/FixedWidthRecord.h"

// The proposed names, the character filter and the record of the outputs
// the chooser writes for submission through the bank RHB.
namespace RhbFields {

// Whether the text is one of the accepted characters: a letter a to z or
// A to Z, a digit or the blank. "" and longer texts are not.
bool AcceptedString(const QString& text);

// The text with every character AcceptedString refuses removed.
QString ReplaceSpecialChar(const QString& text);

// Which month a name carries: the pay period's own, or the month contributed
// for (the one after it; a December period names January of the next year).
enum class NamedMonth { Period, Contribution };

// prefix + month name + "_" + year + "_" + running number + suffix, from a
// pay period "mm-yyyy". A period that names no month is a DiskFileError.
QString ProposedName(const QString& prefix, const QString& payPeriod, NamedMonth month, const QString& runningNumber,
                     const QString& suffix);

// One employee's line of the RHB SOCSO and EIS text files.
struct TextLine {
  QString employeeNo;  // as the return list shows it
  QString name;
  QString icNo;
  QString socsoNo;
  QString amount;  // ringgit with two decimals, "12.50"
};

// Nine blanks, the identity-card number (12, blank unless exactly 12
// characters without dashes and blanks), the SOCSO number (9, the same
// rule), four blanks, the name (45) and the amount in sen right-aligned in
// four. An amount of five or more digits is written whole, with no blank
// before it: it is the last field, so the record grows by the extra digits
// and no other field moves; the bank reads it so.
diskfiles::FixedWidthRecord TextRecord(const TextLine& line);

// Why the EIS text file and listing leave out a ticked row: its EIS amount,
// as the return list shows it, is no amount above 0.00.
QString NoEisAmount(const QString& shownAmount);

}  // namespace RhbFields
