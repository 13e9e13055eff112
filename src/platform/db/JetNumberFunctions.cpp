// Jet's number functions: Val, CStr, CDbl, CInt, CLng, Int, Fix, Round, Abs.
// Results that are whole come back as integers, so that they compare, sort
// and are stored as the whole numbers they are; CDbl's result, and Round's
// to a number of decimals, stay doubles.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/db/DecimalDigits.h"
#include "platform/db/JetFunctionSupport.h"

namespace db::jet {
namespace {

// Only ASCII digits count, whatever the locale.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// VB's Val: the number at the start of a text, blanks anywhere passed over;
// reading stops at the first character that cannot continue it.
JetNumber ValOf(std::string_view text) {
  // plain gathers what from_chars can parse: a sign, the digits without blanks, the point and an
  // exponent written with 'e'. For example, " 1 2.5x" becomes "12.5" and gives 12.5.
  std::string plain;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  };
  auto readDigits = [&] {
    int count = 0;
    // Blanks are skipped before each digit, so "1 2" reads as 12; the loop stops at the first
    // character that is not a digit.
    for (skipBlanks(); i < text.size() && IsDigit(text[i]); skipBlanks(), ++count) plain += text[i++];
    return count;
  };
  skipBlanks();
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    // A '+' is dropped rather than copied, because from_chars takes no leading plus sign.
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = readDigits();
  if (i < text.size() && text[i] == '.') {
    plain += '.';
    ++i;
    digits += readDigits();
  }
  // With no digit on either side of the point, as in "abc" or "-.", the result is 0 and no
  // exponent is read.
  if (digits == 0) return JetNumber::Whole(0);
  // A 'd' or 'D' marks an exponent just as 'e' does. Its digits are read without skipping blanks.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    std::string exponent = "e";
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    const size_t digitsFrom = exponent.size();
    while (j < text.size() && IsDigit(text[j])) exponent += text[j++];
    // The exponent is kept only if at least one digit follows the marker, so "1e" reads as 1.
    if (exponent.size() > digitsFrom) plain += exponent;
  }
  double value = 0;
  std::from_chars(plain.data(), plain.data() + plain.size(), value);
  return JetNumber::FromDouble(value);
}

void Val(sqlite3_context* context, int, sqlite3_value** argv) {
  const JetValue value = ReadValue(argv[0]);
  std::string buffer;
  switch (value.kind) {
    case JetValue::Kind::Null: sqlite3_result_null(context); return;
    case JetValue::Kind::Text: ResultNumber(context, ValOf(value.text)); return;
    // Any other kind of value is first written as text, as CStr writes it, and then read as Val
    // reads text.
    default: ResultNumber(context, ValOf(TextOf(value, buffer))); return;
  }
}

void CStr(sqlite3_context* context, int, sqlite3_value** argv) {
  const JetValue value = ReadValue(argv[0]);
  if (value.IsNull()) {
    sqlite3_result_null(context);
    return;
  }
  std::string buffer;
  ResultText(context, TextOf(value, buffer));
}

void CDbl(sqlite3_context* context, int, sqlite3_value** argv) {
  JetNumber number;
  // The result is always a double, even for a whole number.
  if (NumberArgument(context, argv[0], number)) sqlite3_result_double(context, number.AsDouble());
}

// The value is rounded half to even and then checked against the template's bounds. For example,
// CInt(2.5) gives 2, and CInt(32767.5) rounds to 32768 and gives Overflow.
template <int64_t Lowest, int64_t Highest>
void WholeConversion(sqlite3_context* context, int, sqlite3_value** argv) {
  JetNumber number;
  if (!NumberArgument(context, argv[0], number)) return;
  const auto rounded = RoundHalfToEven(number);
  if (!rounded || *rounded < Lowest || *rounded > Highest) {
    ResultError(context, kOverflow);
    return;
  }
  sqlite3_result_int64(context, *rounded);
}

template <double (*Whole)(double)>
void WholePart(sqlite3_context* context, int, sqlite3_value** argv) {
  JetNumber number;
  if (!NumberArgument(context, argv[0], number)) return;
  // A whole number passes unchanged. A double goes through Whole and then FromDouble, so Int(-2.5)
  // gives -3 and Fix(-2.5) gives -2.
  ResultNumber(context, number.integral ? number : JetNumber::FromDouble(Whole(number.real)));
}

// These are plain functions because std::floor and std::trunc are overloaded, and only a single
// function's address can be a template argument.
double Floor(double value) { return std::floor(value); }
double Truncate(double value) { return std::trunc(value); }

// VB's Round: half to even, on the decimal digits the number shows.
void Round(sqlite3_context* context, int argc, sqlite3_value** argv) {
  JetNumber number;
  int64_t decimals = 0;
  if (!NumberArgument(context, argv[0], number)) return;
  // decimals defaults to 0 when no second argument is given. It is checked even when the number is
  // already whole.
  if (argc > 1 && !WholeArgument(context, argv[1], decimals)) return;
  if (decimals < 0) {
    ResultError(context, kInvalidArgument);
    return;
  }
  if (number.integral) {
    ResultNumber(context, number);
    return;
  }
  // Rounding works on the magnitude in decimal digits, so ties are judged on the digits the number
  // shows rather than its binary value. The sign is restored afterwards, so Round(-2.5) gives -2.
  DecimalDigits digits = DecimalDigits::FromDouble(std::fabs(number.real));
  // decimals is capped at 30 before it is narrowed to int.
  digits.RoundToDecimals(static_cast<int>(std::min<int64_t>(decimals, 30)), DecimalDigits::Tie::ToEven);
  const double magnitude = digits.ToDouble();
  const double rounded = number.real < 0 ? -magnitude : magnitude;
  // Only with no decimals can the result come back as an integer.
  if (decimals == 0)
    ResultNumber(context, JetNumber::FromDouble(rounded));
  else
    sqlite3_result_double(context, rounded);
}

void Abs(sqlite3_context* context, int, sqlite3_value** argv) {
  JetNumber number;
  if (!NumberArgument(context, argv[0], number)) return;
  // The lowest int64 has no positive int64 to match, so its absolute value is returned as a
  // double.
  if (number.integral && number.integer == std::numeric_limits<int64_t>::min())
    ResultNumber(context, JetNumber{false, 0, -static_cast<double>(number.integer)});
  else if (number.integral)
    ResultNumber(context, JetNumber::Whole(number.integer < 0 ? -number.integer : number.integer));
  else
    ResultNumber(context, JetNumber{false, 0, std::fabs(number.real)});
}

}  // namespace

void RegisterNumberFunctions(sqlite3* handle) {
  // Round appears twice, once for each argument count, and SQLite picks the entry whose count
  // matches the call.
  static const ScalarEntry kFunctions[] = {
      {"Val", 1, Val},
      {"CStr", 1, CStr},
      {"CDbl", 1, CDbl},
      {"CInt", 1, WholeConversion<-32768, 32767>},
      {"CLng", 1, WholeConversion<std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()>},
      {"Int", 1, WholePart<Floor>},
      {"Fix", 1, WholePart<Truncate>},
      {"Round", 1, Round},
      {"Round", 2, Round},
      {"Abs", 1, Abs},
  };
  for (const ScalarEntry& entry : kFunctions) RegisterScalar(handle, entry);
}

}  // namespace db::jet
