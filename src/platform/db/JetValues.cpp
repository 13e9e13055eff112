/*
 * Reads SQLite values as JetValue, and reads and writes numbers the way VB does. NumberFromText
 * accepts blanks, a sign, thousands commas, a fraction and an E or D exponent. It rewrites the
 * text plainly and converts it to a whole JetNumber or a double. AppendVbNumberText writes a
 * JetNumber in VB's plain or exponent form. TextOf uses it to give any value as text.
 */
#include "platform/db/JetValues.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>

#include "platform/db/DecimalDigits.h"

namespace db {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A comma followed by exactly three digits.
bool IsThousandsSeparator(std::string_view rest) {
  // rest starts at the comma: "1,234" and "1,234.5" pass, while "1,23" and "1,2345" fail.
  return rest.size() >= 4 && IsDigit(rest[1]) && IsDigit(rest[2]) && IsDigit(rest[3]) &&
         (rest.size() == 4 || !IsDigit(rest[4]));
}

// Digits from the exponent on where VB switches to the exponent form.
constexpr int kLargestPlainExponent = 14;
// Exponents from -4 to 14 are written plainly: 0.0001 stays "0.0001", while 0.00001 becomes
// "1E-05".
constexpr int kSmallestPlainExponent = -4;

// The exponent gets at least two digits: 5 gives "E+05", and -12 gives "E-12".
void AppendExponent(std::string& out, int exponent) {
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
}

}  // namespace

JetValue ReadValue(sqlite3_value* value) {
  JetValue result;
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER:
      result.kind = JetValue::Kind::Integer;
      result.integer = sqlite3_value_int64(value);
      break;
    case SQLITE_FLOAT:
      result.kind = JetValue::Kind::Real;
      result.real = sqlite3_value_double(value);
      break;
    default: {
      result.kind = JetValue::Kind::Text;
      // A null text pointer is read as empty. The length is asked for after the text, so it counts
      // the UTF-8 bytes. The view borrows SQLite's memory.
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
      result.text = std::string_view(text ? text : "", static_cast<size_t>(sqlite3_value_bytes(value)));
    }
  }
  return result;
}

JetNumber JetNumber::FromDouble(double value) {
  // 2^63 is the first double outside a 64-bit integer.
  constexpr double kIntegerLimit = 9223372036854775808.0;
  // 3.0 becomes Whole(3). NaN, infinities, 3.5 and 2^63 itself stay real.
  if (std::isfinite(value) && std::trunc(value) == value && value >= -kIntegerLimit && value < kIntegerLimit)
    return Whole(static_cast<int64_t>(value));
  return {false, 0, value};
}

std::optional<JetNumber> NumberFromText(std::string_view text) {
  size_t i = 0;
  size_t end = text.size();
  while (i < end && IsBlank(text[i])) ++i;
  while (end > i && IsBlank(text[end - 1])) --end;

  // The number rewritten plainly ("-1234.5e3") for the standard conversions.
  std::string plain;
  plain.reserve(end - i + 1);
  // Blanks are trimmed only at the two ends, so "- 5" fails. A '+' is dropped.
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  for (; i < end; ++i) {
    if (IsDigit(text[i])) {
      plain += text[i];
      ++digits;
    } else if (text[i] == ',' && digits > 0 && IsThousandsSeparator(text.substr(i, end - i))) {
      continue;
    } else {
      break;
    }
  }
  bool integral = true;
  if (i < end && text[i] == '.') {
    integral = false;
    plain += '.';
    // Fraction digits count too, so ".5" and "5." are accepted, but "." alone returns nothing.
    for (++i; i < end && IsDigit(text[i]); ++i, ++digits) plain += text[i];
  }
  if (digits == 0) return std::nullopt;
  // D is read as E: "1.5D2" becomes "1.5e2", which is 150 and comes back as Whole(150).
  if (i < end && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    integral = false;
    plain += 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int exponentDigits = 0;
    for (; i < end && IsDigit(text[i]); ++i, ++exponentDigits) plain += text[i];
    if (exponentDigits == 0) return std::nullopt;
  }
  // Anything left over fails the whole text, for example "12abc" or "1,23".
  if (i != end) return std::nullopt;

  const char* first = plain.data();
  const char* last = plain.data() + plain.size();
  if (integral) {
    int64_t whole = 0;
    // A whole number beyond int64 fails here and falls through to the double.
    if (std::from_chars(first, last, whole).ec == std::errc()) return JetNumber::Whole(whole);
  }
  double real = 0;
  const auto parsed = std::from_chars(first, last, real);
  // Out-of-range text such as "1e999" fails from_chars, so no number is returned.
  if (parsed.ec != std::errc() || !std::isfinite(real)) return std::nullopt;
  return JetNumber::FromDouble(real);
}

std::optional<JetNumber> NumberOf(const JetValue& value) {
  switch (value.kind) {
    case JetValue::Kind::Integer: return JetNumber::Whole(value.integer);
    case JetValue::Kind::Real: return JetNumber{false, 0, value.real};
    case JetValue::Kind::Text: return NumberFromText(value.text);
    case JetValue::Kind::Null: break;
  }
  return std::nullopt;
}

void AppendVbNumberText(std::string& out, const JetNumber& number) {
  if (number.integral) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, number.integer).ptr);
    return;
  }
  // Point is the count of digits before the decimal point. For 0.05 the digits are 5 and Point is
  // -1, which gives "0." plus one '0' plus "5".
  const DecimalDigits digits = DecimalDigits::FromDouble(std::fabs(number.real));
  // Zero, negative zero included, is written as "0", since the sign is added only after this
  // check.
  if (digits.IsZero()) {
    out += '0';
    return;
  }
  if (number.real < 0) out += '-';
  const int exponent = digits.Point() - 1;
  // 1.5e20 has exponent 20, so it becomes "1.5E+20".
  if (exponent > kLargestPlainExponent || exponent < kSmallestPlainExponent) {
    out += digits.DigitAt(0);
    if (digits.Count() > 1) out += '.';
    for (int k = 1; k < digits.Count(); ++k) out += digits.DigitAt(k);
    AppendExponent(out, exponent);
    return;
  }
  if (digits.Point() <= 0) {
    out += "0.";
    out.append(static_cast<size_t>(-digits.Point()), '0');
    for (int k = 0; k < digits.Count(); ++k) out += digits.DigitAt(k);
    return;
  }
  out += digits.IntegerDigits();
  if (digits.Count() > digits.Point()) {
    out += '.';
    for (int k = digits.Point(); k < digits.Count(); ++k) out += digits.DigitAt(k);
  }
}

std::string VbNumberText(const JetNumber& number) {
  std::string text;
  AppendVbNumberText(text, number);
  return text;
}

// Only A to Z are lowered; every other byte compares as it is.
char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerLetter(a[i]) != LowerLetter(b[i])) return false;
  return true;
}

// For numbers, the view points into buffer and stays valid until buffer is next changed. Null
// gives an empty view.
std::string_view TextOf(const JetValue& value, std::string& buffer) {
  switch (value.kind) {
    case JetValue::Kind::Text: return value.text;
    case JetValue::Kind::Integer:
      buffer.clear();
      AppendVbNumberText(buffer, JetNumber::Whole(value.integer));
      return buffer;
    case JetValue::Kind::Real:
      buffer.clear();
      AppendVbNumberText(buffer, JetNumber{false, 0, value.real});
      return buffer;
    case JetValue::Kind::Null: break;
  }
  return {};
}

}  // namespace db
