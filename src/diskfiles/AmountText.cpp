#include "diskfiles/AmountText.h"

#include <algorithm>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/ShownValue.h"

namespace diskfiles {
namespace {

bool AllDigits(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void NotAnAmount(const QString& shown) {
  throw DiskFileError(QStringLiteral("Type mismatch: %1 is not an amount.").arg(QuotedValue(shown)));
}

AmountText ReadAmountText(const QString& text) {
  QString rest = text.trimmed();
  AmountText read;
  read.negative = rest.startsWith('-');
  if (read.negative || rest.startsWith('+')) rest.remove(0, 1);
  const qsizetype point = rest.indexOf('.');
  read.whole = point < 0 ? rest : rest.left(point);
  read.fraction = point < 0 ? QString() : rest.mid(point + 1);
  if ((read.whole.isEmpty() && read.fraction.isEmpty()) || !AllDigits(read.whole) || !AllDigits(read.fraction))
    NotAnAmount(text);
  // Leading zeros count for nothing: "000000000000001234" is 1234, as every
  // amount box takes it, not a figure longer than an amount keeps.
  qsizetype zeros = 0;
  while (zeros < read.whole.size() && read.whole[zeros] == '0') ++zeros;
  read.whole.remove(0, zeros);
  return read;
}

}  // namespace diskfiles
