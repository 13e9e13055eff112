#pragma once

#include <QString>

namespace SystemFunction {

// The whole number at a zero-based index of a list in which every item ends
// with ";" (a column-width list such as "600;2000;5000;"), or 0 when the list
// has no item there. The items before the index are cut off the caller's
// text. Throws std::invalid_argument when the item found is not followed by
// ";" or is not a 16-bit whole number.
int GetDelimitedNumber(QString& text, int index);

}  // namespace SystemFunction
