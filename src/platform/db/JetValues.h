#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_value;

// The values Jet's functions take, read from the engine without copying text,
// and the conversions between numbers and text that VB makes.
namespace db {

struct JetValue {
  enum class Kind { Null, Integer, Real, Text };
  Kind kind = Kind::Null;
  int64_t integer = 0;
  double real = 0;
  std::string_view text;  // UTF-8, valid while the engine's value is

  bool IsNull() const { return kind == Kind::Null; }
};

JetValue ReadValue(sqlite3_value* value);

// A number as Jet holds it: a whole number within 64 bits, or a double.
struct JetNumber {
  bool integral = true;
  int64_t integer = 0;
  double real = 0;

  static JetNumber Whole(int64_t value) { return {true, value, 0}; }
  // A double; whole values that fit become whole numbers.
  static JetNumber FromDouble(double value);
  double AsDouble() const { return integral ? static_cast<double>(integer) : real; }
  bool IsNegative() const { return integral ? integer < 0 : real < 0; }
  bool IsZero() const { return integral ? integer == 0 : real == 0; }
};

// Text VB reads as a number: blanks around, a sign, digits (thousands grouped
// with commas or not), a decimal point and an exponent. Anything else is not one.
std::optional<JetNumber> NumberFromText(std::string_view text);

// A value as a number the way VB converts it; nothing for Null or for text
// that is not a number.
std::optional<JetNumber> NumberOf(const JetValue& value);

// A number as VB's CStr writes it: 15 significant digits, no trailing zeros,
// an exponent from 1E+15 up and below 0.0001 ("1E-05").
void AppendVbNumberText(std::string& out, const JetNumber& number);
std::string VbNumberText(const JetNumber& number);

// Letters compared without regard to case (English letters only: the names
// and keywords Jet's functions read are English).
char LowerLetter(char c);
bool SameLetters(std::string_view a, std::string_view b);

// The value as text the way VB converts it (numbers as CStr writes them). The
// buffer holds the text of a number; text values are returned in place.
std::string_view TextOf(const JetValue& value, std::string& buffer);

}  // namespace db
