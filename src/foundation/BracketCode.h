#pragma once

#include <QString>

// Drop-down values that show a description, a blank and a code in brackets,
// such as "Maybank (MBB)".
namespace SystemFunction {

// The code in the last brackets, trimmed ("MBB"). A code that itself ends in
// a closing bracket comes back whole ("Plant (P(1))" gives "P(1)"); a text
// without brackets comes back whole, trimmed.
QString GetBracketCode(const QString& text);

// The code in the last brackets as it is written there, blanks and all
// ("Maybank (MBB )" gives "MBB "): a code that finds a row is the code as
// stored, and "MBB " is another code than "MBB". Blanks around the whole
// value are no part of it.
QString GetBracketCodeAsWritten(const QString& text);

// The text without " (" & code & ")", code as GetBracketCode finds it, trimmed:
// the description ("Maybank").
QString RemoveBracketCode(const QString& text);

}  // namespace SystemFunction
