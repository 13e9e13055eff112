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
class ExactAmount {
 public:
  // Null is 0. Anything that is not a number is a diskfiles::DiskFileError.
  static ExactAmount Of(const QVariant& stored);

  ExactAmount operator+(const ExactAmount& other) const;

  bool IsZero() const;

  // The whole part rounded down, toward minus infinity, as decimal text with
  // its sign: 2400.999 gives "2400", -10.25 "-11", 0.4 "0".
  QString WholePart() const;

  // Rounded to the decimals given, halves away from zero, as decimal text
  // with exactly that many decimals after a point and a sign when not zero:
  // 1234.565 to two gives "1234.57", 1999.495 to none "1999".
  QString Rounded(int decimals) const;

 private:
  ExactAmount(bool negative, std::string digits, int decimals);

  // The digits before the point, and after it to the decimals given.
  std::string WholeDigits() const;
  std::string Fraction(int decimals) const;

  bool negative_ = false;
  // The magnitude's digits with at least one before the point, no needless
  // zero before it and none at the end of its fraction.
  std::string digits_;
  int decimals_ = 0;  // how many of the digits stand after the point
};

}  // namespace BorangE
