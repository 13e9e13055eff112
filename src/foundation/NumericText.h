#pragma once

#include <QString>
#include <optional>

// How the field procedures read and write numbers typed as text.
namespace SystemFunction::NumericText {

// A text that reads as a number: an optional leading sign, then digits with
// at most one decimal point, at least one digit. No blanks, thousands
// separators or exponents.
bool IsNumeric(const QString& text);

// An amount as a clerk types or pastes it, as every amount box takes it
// (db::PlainAmountText, which reads a stored amount too): blanks around it,
// an optional leading sign, digits with at most one decimal point, and a
// comma only as a thousands separator, between groups of three digits, the
// first group not beginning with 0 ("1,000.00", "12,345"). Gives the
// amount's plain text, without blanks or separators ("1000.00"); nothing for
// any other text ("3955,25", "1,2,3", ",5", "5,", "0,123", "1e3").
std::optional<QString> PlainAmount(const QString& text);

// The most digits a figure of a number box keeps, counted to the decimals
// the box keeps. Amounts are stored as doubles, which hold 15 significant
// digits exactly and are read back as those (a stored value's text, the
// lists, the comparisons before a file is written); a longer figure would
// be stored, listed and compared as another one (1234567890123456 as
// 1.23456789012346e+15). The stored column is what every amount passes
// through; a file whose field is narrower (a bank's 11 digits of sen)
// refuses by name an amount wider than the field.
inline constexpr int kMostDigits = 15;

// Whether a plain amount (PlainAmount's text), rounded to the decimals its
// box keeps as the box shows it, holds at most kMostDigits digits, leading
// zeros not counted: 13 before the point of an amount with two decimals,
// up to 9,999,999,999,999.99.
bool FitsStored(const QString& plain, int decimals);

// Why a box refuses a figure FitsStored does not take, after the figure:
// "has more digits than an amount keeps: type at most 13 digits before the
// decimal point, up to 9,999,999,999,999.99"; with no decimals, "has more
// digits than a number keeps: type at most 15 digits, up to
// 999,999,999,999,999".
QString TooLongReason(int decimals);

// The value of a text made of the digits 0 to 9 alone; nothing for any other
// text (a sign or a point included) or one too long to hold.
std::optional<long long> DigitsValue(const QString& text);

// A numeric text formatted with a number pattern such as "0" or "0.00",
// rounding half away from zero on its decimal digits.
QString Format(const QString& numericText, const char* pattern);

}  // namespace SystemFunction::NumericText
