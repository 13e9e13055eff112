#pragma once

#include <QString>

namespace SystemFunction {

// The text without leading and trailing blanks; tabs and line breaks stay.
inline QString TrimBlanks(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.mid(first, last - first);
}

}  // namespace SystemFunction
