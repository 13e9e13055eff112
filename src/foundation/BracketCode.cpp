#include "foundation/BracketCode.h"

#include "foundation/TrimBlanks.h"

namespace SystemFunction {

QString GetBracketCodeAsWritten(const QString& value) {
  // Blanks around the whole value are no part of its code.
  const QString text = TrimBlanks(value);
  // A code ending in ")" leaves "))" in the text; its own "(" is then the
  // first met from the end and the code's opening bracket the second.
  const bool nested = text.contains(QLatin1String("))"));
  const int openingsToMeet = nested ? 2 : 1;
  const qsizetype length = text.size();
  qsizetype tail = 1;
  for (int met = 0; tail <= length; ++tail)
    if (text[length - tail] == '(' && ++met == openingsToMeet) break;

  if (!nested) return text.right(tail).remove(')').remove('(');
  QString code = text.right(tail - 1);
  code.chop(1);
  return code;
}

QString GetBracketCode(const QString& text) { return TrimBlanks(GetBracketCodeAsWritten(text)); }

QString RemoveBracketCode(const QString& text) {
  return TrimBlanks(QString(text).replace(" (" + GetBracketCode(text) + ")", QString()));
}

}  // namespace SystemFunction
