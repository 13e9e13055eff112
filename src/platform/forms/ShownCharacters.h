#pragma once

#include <QString>

// The characters the clerk sees in a text. A box's length counts 16-bit
// units, as its stored field does, but a character may take several (an
// emoji or a plane-2 Han character takes two, a letter with a combining
// accent or a flag more): such a character is counted as one, and a text is
// cut only between characters, never inside one, which would leave half a
// character that no store can hold.
namespace forms::ShownCharacters {

qsizetype Count(const QString& text);
// The start of the character that the unit at position lies in: the longest
// start of the text, of at most position units, that ends between characters.
qsizetype CutBefore(const QString& text, qsizetype position);
// The first characters of the text, or its last, up to count characters.
QString First(const QString& text, qsizetype count);
QString Last(const QString& text, qsizetype count);
// The first character of the text that takes more than one unit; "" for none.
QString FirstWide(const QString& text);

}  // namespace forms::ShownCharacters
