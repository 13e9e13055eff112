#pragma once

#include <QString>

// How a message shows a value that was stored or typed, so that the clerk
// reads it as it is and the message around it stays whole and in its order:
// the one way for every layer that shows one.
namespace SystemFunction {

// A control character (below 0x20, 0x7F to 0x9F, or the line and paragraph
// separators U+2028 and U+2029), which would split or shift what follows it.
bool IsControlCharacter(char32_t c);

// The code of a character as the clerk is told it: "U+200B", "U+1F600".
QString CharacterCode(char32_t c);

// What a character is that shows as nothing ("an invisible character": a
// zero-width space, a soft hyphen, a byte order mark, a joiner; "a variation
// selector", as pasted with emoji-styled digits), that turns the text around
// it ("a direction character": a left-to-right or right-to-left mark,
// embedding, override or isolate), or that shows as part of the character
// before it ("a combining mark": an accent, a vowel sign); empty for any
// other. None of them is ever part of a number or a code.
QString UnseenKind(char32_t c);

// The value on one line and in the message's order: each line break shown
// as "↵" (a carriage return and line feed together as one), any other
// control character as one blank, and each character UnseenKind names as
// "◌", named after the value by its code and place, counted in characters
// (a character beyond the basic plane is one) from 1: "1234◌5678 (an
// invisible character, U+200B, at position 5)". A combining mark on a
// letter is shown as part of its letter, as a name holds it. A
// value written right to left is set apart, so that neither it nor the
// message reorders the other. namedAt: the place of a character that the
// message names itself, not named again after the value (0: none).
QString ShownValue(const QString& value, qsizetype namedAt = 0);

// The value between double quotes, shown as ShownValue shows it:
// "\"1234◌5678\" (an invisible character, U+200B, at position 5)".
QString QuotedValue(const QString& value, qsizetype namedAt = 0);

}  // namespace SystemFunction
