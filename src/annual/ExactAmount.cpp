/*
 * Keeps an amount as a sign, a decimal digit string, a count of fraction digits and how far it is
 * known, and adds and rounds it digit by digit. Of turns a stored QVariant into a Written, through
 * OfDouble for floating point or OfText for integers and strings, and the private constructor
 * normalizes it. operator+ aligns both fractions and pads a leading zero before calling Sum or
 * Difference. Rounded works on the magnitude and then puts the sign back.
 */
#include "annual/ExactAmount.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "diskfiles/AmountText.h"
#include "platform/db/DecimalDigits.h"

namespace BorangE {
namespace {

using diskfiles::NotAnAmount;

// A magnitude's digits with one added, one digit longer when all were 9.
std::string PlusOne(std::string digits) {
  // Carries through the trailing 9s: "199" becomes "200", and "99", all nines, becomes "100".
  int i = static_cast<int>(digits.size()) - 1;
  while (i >= 0 && digits[i] == '9') digits[i--] = '0';
  if (i < 0)
    digits.insert(digits.begin(), '1');
  else
    ++digits[i];
  return digits;
}

// Two magnitudes' digits of the same length, the first digit of each zero so
// that the sum keeps that length.
std::string Sum(const std::string& a, const std::string& b) {
  // operator+ pads both operands with one leading zero, so the final carry lands in that digit:
  // "0999" + "0001" gives "1000".
  std::string sum(a.size(), '0');
  int carry = 0;
  for (int i = static_cast<int>(a.size()) - 1; i >= 0; --i) {
    const int digit = (a[i] - '0') + (b[i] - '0') + carry;
    sum[i] = static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  return sum;
}

// Two magnitudes' digits of the same length, the larger first.
std::string Difference(const std::string& larger, const std::string& smaller) {
  // Works right to left with a borrow: "100" - "001" gives "099", and the constructor later strips
  // the leading zero.
  std::string difference(larger.size(), '0');
  int borrow = 0;
  for (int i = static_cast<int>(larger.size()) - 1; i >= 0; --i) {
    int digit = (larger[i] - '0') - (smaller[i] - '0') - borrow;
    borrow = digit < 0 ? 1 : 0;
    difference[i] = static_cast<char>('0' + digit + 10 * borrow);
  }
  return difference;
}

// Marks an exact amount: HoldsExactly tests knownDecimals_ > decimals, which holds for any count
// against the int maximum.
constexpr int kEveryDecimal = std::numeric_limits<int>::max();
constexpr int kFloatingDigits = 15;

// A value's sign and digits, how many of the digits stand after the point,
// and how many places after it the value is known to.
struct Written {
  bool negative = false;
  std::string digits;
  int decimals = 0;
  int knownDecimals = kEveryDecimal;
};

// The places after the point a floating-point value is known to exactly:
// every one when the shortest digits that give it back are fifteen or
// fewer; else as far as its fifteenth significant digit.
int KnownDecimals(double magnitude) {
  char text[32];
  // With no precision given, to_chars writes the shortest scientific form that reads back as the
  // same double, so the mantissa's digit count is the number of digits the value needs.
  const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
  const char* const first = text;
  const char* exponent = std::find(first, static_cast<const char*>(written.ptr), 'e');
  const int digits = static_cast<int>(std::count_if(first, exponent, [](char c) { return c != '.'; }));
  if (digits <= kFloatingDigits) return kEveryDecimal;
  int power = 0;
  // from_chars rejects a leading '+', hence the skip. The fifteenth digit stands 14 - power places
  // after the point: 123456789012345.67 has power 14 and gives 0, so HoldsExactly(0) is false,
  // while 48000.000000000007 gives 10.
  std::from_chars(exponent + 1 + (exponent[1] == '+' ? 1 : 0), written.ptr, power);
  return kFloatingDigits - (power + 1);
}

// The fifteen significant digits a floating-point value stands for.
Written OfDouble(double value) {
  if (!std::isfinite(value)) NotAnAmount(QString::number(value));
  const db::DecimalDigits shown = db::DecimalDigits::FromDouble(std::fabs(value));
  Written written{value < 0, {}, std::max(0, shown.Count() - shown.Point()),
                  value == 0 ? kEveryDecimal : KnownDecimals(std::fabs(value))};
  for (int i = std::min(0, shown.Point()); i < std::max(shown.Point(), shown.Count()); ++i)
    written.digits += shown.DigitAt(i);
  return written;
}

Written OfText(const QString& stored) {
  const diskfiles::AmountText read = diskfiles::ReadAmountText(stored);
  // Integers and texts leave knownDecimals at its default of every decimal, since all their digits
  // are exact.
  return {read.negative, (read.whole + read.fraction).toStdString(), static_cast<int>(read.fraction.size())};
}

}  // namespace

ExactAmount::ExactAmount(bool negative, std::string digits, int decimals, int knownDecimals)
    : negative_(negative), digits_(std::move(digits)), decimals_(decimals), knownDecimals_(knownDecimals) {
  const int least = decimals_ + 1;
  if (static_cast<int>(digits_.size()) < least) digits_.insert(0, least - digits_.size(), '0');
  // Drops the trailing fraction zeros: "1000" with two decimals (10.00) becomes "10" with none.
  while (decimals_ > 0 && digits_.back() == '0') {
    digits_.pop_back();
    --decimals_;
  }
  const size_t spare = digits_.size() - decimals_ - 1;
  size_t zeros = 0;
  while (zeros < spare && digits_[zeros] == '0') ++zeros;
  digits_.erase(0, zeros);
  // A zero result loses its sign, so 1.5 + -1.5 never shows as -0.
  if (IsZero()) negative_ = false;
}

ExactAmount ExactAmount::Of(const QVariant& stored) {
  if (!stored.isValid() || stored.isNull()) return ExactAmount(false, "0", 0, kEveryDecimal);
  Written written;
  switch (stored.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      written = OfDouble(stored.toDouble());
      break;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::QString:
      written = OfText(stored.toString());
      break;
    default:
      NotAnAmount(stored.toString());
  }
  return ExactAmount(written.negative, std::move(written.digits), written.decimals, written.knownDecimals);
}

ExactAmount ExactAmount::operator+(const ExactAmount& other) const {
  const int decimals = std::max(decimals_, other.decimals_);
  // For example, 1.5 + -2.25 gives a "0150" and b "0225". The signs differ and a < b, so
  // Difference("0225", "0150") gives "0075" with b's sign, which is -0.75. Strings of equal length
  // compare as numbers.
  std::string a = digits_ + std::string(decimals - decimals_, '0');
  std::string b = other.digits_ + std::string(decimals - other.decimals_, '0');
  const size_t length = std::max(a.size(), b.size()) + 1;
  a.insert(0, length - a.size(), '0');
  b.insert(0, length - b.size(), '0');
  const int known = std::min(knownDecimals_, other.knownDecimals_);
  if (negative_ == other.negative_) return ExactAmount(negative_, Sum(a, b), decimals, known);
  if (a >= b) return ExactAmount(negative_, Difference(a, b), decimals, known);
  return ExactAmount(other.negative_, Difference(b, a), decimals, known);
}

bool ExactAmount::IsZero() const { return digits_ == "0"; }

bool ExactAmount::HoldsExactly(int decimals) const { return knownDecimals_ > decimals; }

std::string ExactAmount::WholeDigits() const { return digits_.substr(0, digits_.size() - decimals_); }

std::string ExactAmount::Fraction(int decimals) const {
  std::string fraction = digits_.substr(digits_.size() - decimals_);
  fraction.resize(decimals, '0');
  return fraction;
}

QString ExactAmount::WholePart() const {
  const std::string whole = WholeDigits();
  return QString::fromStdString((negative_ && whole != "0" ? "-" : "") + whole);
}

ExactAmount ExactAmount::RoundedAmount(int decimals) const {
  const QString rounded = Rounded(decimals);
  const bool negative = rounded.startsWith('-');
  // Keeps knownDecimals_, so a rounding never claims more exactness than its source.
  return ExactAmount(negative, rounded.mid(negative ? 1 : 0).remove('.').toStdString(), decimals, knownDecimals_);
}

QString ExactAmount::Rounded(int decimals) const {
  std::string kept = WholeDigits() + Fraction(decimals);
  // Rounds the magnitude half up, which is away from zero once the sign is put back. For 1234.565,
  // the digits are "1234565" and kept is "123456"; the digit at index 6 is '5', so kept becomes
  // "123457" and the text "1234.57".
  if (decimals_ > decimals && digits_[digits_.size() - decimals_ + decimals] >= '5') kept = PlusOne(kept);
  // A rounding that reaches zero drops the sign: -0.004 to two decimals gives "0.00".
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  std::string text = (negative_ && !zero ? "-" : "") + kept.substr(0, kept.size() - decimals);
  if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
  return QString::fromStdString(text);
}

}  // namespace BorangE
