/*
 * Keeps the total as its digits reversed, so that Add can carry from the least significant place
 * upward; Digits turns them back and drops leading zeros.
 */
#include "diskfiles/WholeNumberSum.h"

#include <algorithm>

namespace diskfiles {

bool WholeNumberSum::Add(const QString& digits) {
  for (const QChar c : digits)
    if (c < '0' || c > '9') return false;
  int carry = 0;
  const qsizetype length = std::max(reversed_.size(), digits.size());
  // The loop runs past both lengths while a carry remains: "59" (95) plus "7" gives 2 carry 1,
  // then 0 carry 1, then an appended 1, "201", read as 102.
  for (qsizetype place = 0; place < length || carry; ++place) {
    int value = carry;
    if (place < reversed_.size()) value += reversed_[place].unicode() - '0';
    if (place < digits.size()) value += digits[digits.size() - 1 - place].unicode() - '0';
    const QChar digit(static_cast<char16_t>(u'0' + value % 10));
    if (place < reversed_.size())
      reversed_[place] = digit;
    else
      reversed_.append(digit);
    carry = value / 10;
  }
  return true;
}

QString WholeNumberSum::Digits() const {
  QString digits = reversed_;
  std::reverse(digits.begin(), digits.end());
  while (digits.size() > 1 && digits.startsWith('0')) digits.remove(0, 1);
  return digits.isEmpty() ? QStringLiteral("0") : digits;
}

}  // namespace diskfiles
