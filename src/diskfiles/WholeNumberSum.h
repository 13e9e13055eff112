#pragma once

#include <QString>

namespace diskfiles {

// A running total of whole numbers written as decimal digits, added digit by
// digit so that no number is too long to count in full.
class WholeNumberSum {
 public:
  // Adds a number of digits "0" to "9" ("" adds nothing). Returns false, and
  // adds nothing, when the text holds anything else.
  [[nodiscard]] bool Add(const QString& digits);

  // The total as decimal digits without leading zeros ("0" for none).
  QString Digits() const;

 private:
  // Least significant digit first, each 0 to 9.
  QString reversed_;
};

}  // namespace diskfiles
