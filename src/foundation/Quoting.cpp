#include "foundation/Quoting.h"

namespace SystemFunction {
namespace {

// Removes leading and trailing blanks only; tabs and line breaks stay.
QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.mid(first, last - first);
}

}  // namespace

QString DoubleApostrophe(QString& text) {
  text.replace('\'', QStringLiteral("''"));
  return TrimBlanks(text);
}

QString DoubleApostrophe2(QString& text) { return DoubleApostrophe(text); }

QString DoubleApostrophe3(QString& text) { return DoubleApostrophe(text); }

}  // namespace SystemFunction
