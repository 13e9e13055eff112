#include "foundation/Quoting.h"

#include "foundation/TrimBlanks.h"

namespace SystemFunction {

QString DoubleApostrophe(QString& text) {
  text.replace('\'', QStringLiteral("''"));
  return TrimBlanks(text);
}

QString DoubleApostrophe2(QString& text) { return DoubleApostrophe(text); }

QString DoubleApostrophe3(QString& text) { return DoubleApostrophe(text); }

}  // namespace SystemFunction
