#pragma once

#include <QString>
#include <QVariant>
#include <string>

namespace BorangE {

// An amount exactly as stored, in decimal digits, so that its whole part and
// its roundings are taken from the digits the user sees and never through
// binary fractions: 2400.999 has the whole part 2400, not 2401, and a
// floating-point column holding 1001.00 has 1001, never 1000.999... A
// floating-point value stands for its fifteen significant digits; a whole
// number or a decimal text for all of its digits. Sums are exact.
//
// A floating-point value whose digits run past its fifteen (123456789012345.67,
// or a sum's 48000.000000000007) is known exactly only to the place its
// fifteenth digit stands at: a field that writes digits at or past that
// place would write digits the value does not hold, and is refused by its
// writer (HoldsExactly).
class ExactAmount {
 public:
  // Null is 0. Anything that is not a number is a diskfiles::DiskFileError.
  static ExactAmount Of(const QVariant& stored);
  ExactAmount operator+(const ExactAmount& other) const;

  bool IsZero() const;

  // Whether the amount is known exactly one place past the decimals given,
  // so that its whole part (decimals 0) or its rounding to them is the
  // amount's own: false for 123456789012345.67 to two decimals or none.
  bool HoldsExactly(int decimals) const;

  // The whole part, cut toward zero as decimal text with its sign, so that
  // an amount below zero is cut as one above it: 2400.999 gives "2400",
  // -10.25 "-10", -0.4 "0".
  QString WholePart() const;

  // Rounded to the decimals given, halves away from zero, as decimal text
  // with exactly that many decimals after a point and a sign when not zero:
  // 1234.565 to two gives "1234.57", 1999.495 to none "1999".
  QString Rounded(int decimals) const;

  // The amount so rounded, known as far as the amount was: a stored
  // 123456789012345.67 to the sen is 123456789012346.00, which is not known
  // to the sen.
  ExactAmount RoundedAmount(int decimals) const;

 private:
  ExactAmount(bool negative, std::string digits, int decimals, int knownDecimals);

  // The digits before the point, and after it to the decimals given.
  std::string WholeDigits() const;
  std::string Fraction(int decimals) const;

  bool negative_ = false;
  // The magnitude's digits with at least one before the point, no needless
  // zero before it and none at the end of its fraction.
  std::string digits_;
  int decimals_ = 0;  // how many of the digits stand after the point
  // How many places after the point the amount is known to exactly (fewer
  // than none: places before it); every place when it is exact.
  int knownDecimals_ = 0;
};

}  // namespace BorangE
