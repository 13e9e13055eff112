#pragma once

#include <QString>

#include <functional>

#include "diskfiles/ShownValue.h"

// The one rule every statutory and bank file applies to the values it takes
// from the data.
//
// A control character (below 0x20, 0x7F to 0x9F, or the line and paragraph
// separators U+2028 and U+2029) inside a field would split its record in two
// (a carriage return, a line feed, a next line) or shift what the bank or
// agency reads (a tab). A character that the file's code page has no byte
// for would reach the bank or agency as "?".
//
// A name, an address or other free text is written as near as the file can
// hold it: each control character as one blank, and each character the code
// page lacks left out, with the blanks around it closed up ("LIM MEI LING"
// and a name in Chinese characters after it is written "LIM MEI LING").
//
// An identifier (an account, an identity card or passport number, an EPF,
// SOCSO or tax number, an employee number, a code, a reference) is never
// guessed at, and is held to one rule in every file, a workbook too: one
// that holds a control character, a character that the single-byte code
// page lacks (a replacement character, a braille blank, one of no character
// yet, one of private use, a noncharacter, any script's beyond it), one that
// shows as nothing, as part of the character before it or turns the text
// round (ShownValue.h), or a blank other than the plain one, refuses the
// file, the character named by its code and its place in the value as
// stored. What agencies and banks read as a number or code is of that page.
namespace diskfiles {

// What a file can hold besides the control characters: a text file one
// Windows-1252 byte per character, a workbook any character.
enum class CodePage { Windows1252, Unicode };

bool IsControlCharacter(char32_t c);

// The free text as the file writes it.
QString FreeText(const QString& text, CodePage page = CodePage::Windows1252);

// Why the identifier cannot stand in a file ("holds a tab (at position 5),
// which cannot stand in the file"), or empty when it can.
QString IdentifierFault(const QString& text);

// The place (from 1) of the character IdentifierFault names; 0 for none.
qsizetype IdentifierFaultPosition(const QString& text);

// The identifier, unchanged. One that cannot stand in the file is a
// DiskFileError that names the field and whose it is (whose: "of line 3
// (AHMAD BIN ALI)", its values shown by ShownValue): "The account number of
// line 3 (AHMAD BIN ALI) holds a tab (at position 5), which cannot stand in
// the file." An empty whose leaves it to the caller to say whose it is.
QString Identifier(const QString& text, const QString& field, const QString& whose = {});
// The same, whose named only when the identifier is refused: a file of
// thousands of records spends nothing on naming those that stand.
QString Identifier(const QString& text, const QString& field, const std::function<QString()>& whose);

// One character of a value as a message names it: "a blank", "a tab", "a
// line feed", "the control character 0x7F", "an invisible character,
// U+200B", "a combining mark, U+0301", "a blank other than the plain one,
// U+00A0", "a broken character" (half of a pair), any other beyond ASCII
// between double quotes with its code ("the character \"😀\", U+1F600"), and
// an ASCII one between double quotes.
QString NamedCharacter(char32_t c);

// Where the first of `characters` stands in `text`, -1 when it holds none:
// each is looked for at once along the text, the characters (a file's field
// separators) being few and the texts many.
qsizetype FirstOf(const QString& text, const QString& characters);

}  // namespace diskfiles
