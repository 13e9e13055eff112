#pragma once

#include <QString>

// The one rule every statutory and bank file applies to the values it takes
// from the data. A control character (below 0x20, or 0x7F) inside a field
// would split its record in two (a carriage return, a line feed) or shift
// what the bank or agency reads (a tab). A name, an address or other free
// text keeps its length: each control character is written as one blank. An
// identifier (an account, an identity card or passport number, an EPF, SOCSO
// or tax number, an employee number, a code) is never guessed at: one that
// holds a control character refuses the file.
namespace diskfiles {

bool IsControlCharacter(QChar c);

// The free text with each control character replaced by one blank.
QString FreeText(const QString& text);

// The identifier, unchanged. One that holds a control character is a
// DiskFileError that names the field and whose it is (whose: "of line 3
// (AHMAD BIN ALI)"): "The account number of line 3 (AHMAD BIN ALI) holds a tab
// (at position 5), which cannot stand in the file." An empty whose leaves it
// to the caller to say whose it is.
QString Identifier(const QString& text, const QString& field, const QString& whose = {});

}  // namespace diskfiles
