/*
 * Doubles apostrophes with db::SqlText and trims with TrimBlanks. The result overwrites the
 * caller's variable, and the three entry points share one body.
 */
#include "foundation/Quoting.h"

#include "foundation/TrimBlanks.h"
#include "platform/db/SqlText.h"

namespace SystemFunction {

QString DoubleApostrophe(QString& text) {
  text = db::SqlText(text);
  return TrimBlanks(text);
}

QString DoubleApostrophe2(QString& text) { return DoubleApostrophe(text); }

QString DoubleApostrophe3(QString& text) { return DoubleApostrophe(text); }

}  // namespace SystemFunction
