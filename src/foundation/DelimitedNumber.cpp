/*
 * Reads one item of a list whose items each end in ';', cutting the skipped items off the caller's
 * text.
 */
#include "foundation/DelimitedNumber.h"

#include <stdexcept>

namespace SystemFunction {

int GetDelimitedNumber(QString& text, int index) {
  for (int skipped = 0; skipped < index; ++skipped) {
    const qsizetype end = text.indexOf(';');
    // With no ';' left nothing more is cut, so "600;abc" at index 5 keeps "abc" and then throws.
    if (end >= 0) text.remove(0, end + 1);
  }
  if (text.isEmpty()) return 0;
  const qsizetype end = text.indexOf(';');
  if (end < 0) throw std::invalid_argument("Invalid procedure call or argument: '" + text.toStdString() + "' has no ';'");
  bool ok = false;
  // Values outside -32768 to 32767 fail here.
  const short number = text.left(end).toShort(&ok);
  if (!ok) throw std::invalid_argument("Type mismatch: '" + text.left(end).toStdString() + "' is no whole number");
  return number;
}

}  // namespace SystemFunction
