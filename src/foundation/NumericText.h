#pragma once

#include <QString>
#include <optional>

// How the field procedures read and write numbers typed as text.
namespace SystemFunction::NumericText {

// A text that reads as a number: an optional leading sign, then digits with
// at most one decimal point, at least one digit. No blanks, thousands
// separators or exponents.
bool IsNumeric(const QString& text);

// An amount as a clerk types or pastes it, as every amount box takes it:
// blanks around it, an optional leading sign, digits with at most one
// decimal point, and a comma only as a thousands separator, between groups
// of three digits ("1,000.00", "12,345"). Gives the amount's plain text,
// without blanks or separators ("1000.00"); nothing for any other text
// ("3955,25", "1,2,3", ",5", "5,", "1e3").
std::optional<QString> PlainAmount(const QString& text);

// The value of a text made of the digits 0 to 9 alone; nothing for any other
// text (a sign or a point included) or one too long to hold.
std::optional<long long> DigitsValue(const QString& text);

// A numeric text formatted with a number pattern such as "0" or "0.00",
// rounding half away from zero on its decimal digits.
QString Format(const QString& numericText, const char* pattern);

}  // namespace SystemFunction::NumericText
