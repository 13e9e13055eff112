#include "platform/db/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace db {

namespace {
constexpr int kSignificantDigits = 15;
}  // namespace

DecimalDigits DecimalDigits::FromDouble(double magnitude) {
  DecimalDigits result;
  // Zero, negatives, NaN (which fails the comparison) and infinities all give zero.
  if (!(magnitude > 0) || !std::isfinite(magnitude)) return result;
  // "d.dddddddddddddde+XX": 15 significant digits, rounded once from the binary value.
  char text[32];
  // Precision 14 after the point gives 15 significant digits: 2.675 is written
  // "2.67500000000000e+00", so the digits become 2675 once stripped.
  const auto written = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                                     kSignificantDigits - 1);
  const char* p = text;
  for (; p < written.ptr && *p != 'e'; ++p)
    if (*p != '.') result.digits_[result.count_++] = *p;
  // The text is not NUL-terminated: read the exponent within what was written.
  const char* exponentStart = p + 1;
  // from_chars accepts no leading '+', so it is skipped; a '-' is read as part of the exponent.
  if (exponentStart < written.ptr && *exponentStart == '+') ++exponentStart;
  int exponent = 0;
  std::from_chars(exponentStart, written.ptr, exponent);
  // 0.05 is "5.000…e-02": exponent -2, point -1.
  result.point_ = exponent + 1;
  result.StripTrailingZeros();
  return result;
}

DecimalDigits DecimalDigits::FromInteger(uint64_t magnitude) {
  DecimalDigits result;
  if (magnitude == 0) return result;
  const auto written = std::to_chars(result.digits_.data(), result.digits_.data() + result.digits_.size(), magnitude);
  result.count_ = static_cast<int>(written.ptr - result.digits_.data());
  // 1200 gives digits "1200" with point 4, stripped to "12" with point still 4.
  result.point_ = result.count_;
  result.StripTrailingZeros();
  return result;
}

void DecimalDigits::StripTrailingZeros() {
  while (count_ > 0 && digits_[count_ - 1] == '0') --count_;
  if (count_ == 0) point_ = 0;
}

// keep counts the digits that survive. For example, 2675 with point 1 rounded to 2 decimals keeps
// 3 digits, meets a lone '5' (a tie) after an odd '7', and becomes 268 (2.68) under either rule.
// 2.665 under ToEven keeps 266.
void DecimalDigits::RoundToDecimals(int decimals, Tie tie) {
  const int keep = point_ + decimals;
  if (keep >= count_) return;
  // The first significant digit lies past the first dropped place, so the value rounds to zero.
  if (keep < 0) {
    count_ = 0;
    point_ = 0;
    return;
  }
  const char first = digits_[keep];
  // Trailing zeros are stripped, so a '5' followed by any digit is above half.
  bool up = first > '5' || (first == '5' && keep + 1 < count_);
  if (first == '5' && keep + 1 == count_) {
    // With keep 0 there is no kept digit, so 0.5 under ToEven rounds down to 0.
    const bool lastKeptOdd = keep > 0 && (digits_[keep - 1] - '0') % 2 == 1;
    up = tie == Tie::AwayFromZero || lastKeptOdd;
  }
  count_ = keep;
  // Carry: 9.96 to 1 decimal keeps "99", which becomes "00" and then gains a leading '1'. The
  // result is "100" with point 2, stripped to "1", which is 10.
  if (up) {
    int i = count_ - 1;
    while (i >= 0 && digits_[i] == '9') digits_[i--] = '0';
    if (i >= 0) {
      ++digits_[i];
    } else {
      for (int j = count_; j > 0; --j) digits_[j] = digits_[j - 1];
      digits_[0] = '1';
      ++count_;
      ++point_;
    }
  }
  StripTrailingZeros();
}

// DigitAt pads with zeros: "12" with point 4 gives "1200"; a point of 0 or less gives "".
std::string DecimalDigits::IntegerDigits() const {
  std::string text;
  for (int i = 0; i < point_; ++i) text += DigitAt(i);
  return text;
}

double DecimalDigits::ToDouble() const {
  if (count_ == 0) return 0;
  char text[48];
  char* p = text;
  *p++ = '0';
  *p++ = '.';
  for (int i = 0; i < count_; ++i) *p++ = digits_[i];
  *p++ = 'e';
  // The text "0.<digits>e<point>" equals the value: 2675 with point 1 becomes "0.2675e1".
  p = std::to_chars(p, text + sizeof text, point_).ptr;
  double value = 0;
  std::from_chars(text, p, value);
  return value;
}

}  // namespace db
