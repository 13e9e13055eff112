#pragma once

#include <QString>

namespace diskfiles {

// An amount written as decimal text, as the data may hold one: an optional
// sign, digits and an optional point with digits, blanks around it allowed
// ("12", "-0.5", ".25", "1234.565").
struct AmountText {
  bool negative = false;
  QString whole;     // the digits before the point without leading zeros, perhaps none
  QString fraction;  // the digits after it, perhaps none
};

// The text's parts; anything else is a DiskFileError that says the text is
// not an amount.
AmountText ReadAmountText(const QString& text);

// The DiskFileError of a value that is not an amount, naming it as shown.
[[noreturn]] void NotAnAmount(const QString& shown);

}  // namespace diskfiles
