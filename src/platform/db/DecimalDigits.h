#pragma once

#include <array>
#include <cstdint>
#include <string>

// A non-negative number as decimal digits, so that rounding and formatting
// work on the digits a user sees rather than on binary fractions: 2.675 is
// the digits 2675, not 2.67499999... A double keeps the 15 significant digits
// VB shows of it; an integer keeps all of its digits.
namespace db {

class DecimalDigits {
 public:
  enum class Tie { AwayFromZero, ToEven };

  static DecimalDigits FromDouble(double magnitude);
  static DecimalDigits FromInteger(uint64_t magnitude);

  bool IsZero() const { return count_ == 0; }
  // The power of ten of the first significant digit plus one: 12.3 has 2, 0.05 has -1.
  int Point() const { return point_; }
  int Count() const { return count_; }
  // The digit at a position counted from the first significant digit (0-based);
  // positions outside the digits are zeros.
  char DigitAt(int index) const { return index >= 0 && index < count_ ? digits_[index] : '0'; }

  // Multiplies by 10^places.
  void Shift(int places) {
    if (count_ > 0) point_ += places;
  }
  void RoundToDecimals(int decimals, Tie tie);

  // The digits before the decimal point ("" for a value below one).
  std::string IntegerDigits() const;
  double ToDouble() const;

 private:
  void StripTrailingZeros();

  std::array<char, 32> digits_{};
  int count_ = 0;
  int point_ = 0;
};

}  // namespace db
