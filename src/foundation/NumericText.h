#pragma once

#include <QString>
#include <optional>

// How the field procedures read and write numbers typed as text.
namespace SystemFunction::NumericText {

// A text that reads as a number: an optional leading sign, then digits with
// at most one decimal point, at least one digit. No blanks, thousands
// separators or exponents.
bool IsNumeric(const QString& text);

// The value of a text made of the digits 0 to 9 alone; nothing for any other
// text (a sign or a point included) or one too long to hold.
std::optional<long long> DigitsValue(const QString& text);

// A numeric text formatted with a number pattern such as "0" or "0.00",
// rounding half away from zero on its decimal digits.
QString Format(const QString& numericText, const char* pattern);

}  // namespace SystemFunction::NumericText
