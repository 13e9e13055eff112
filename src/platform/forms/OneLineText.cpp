/*
 * Copies a text with each run of tabs and line breaks replaced by one blank, counting the tabs,
 * the breaks and the runs it meets.
 */
#include "platform/forms/OneLineText.h"

namespace forms::OneLineText {
namespace {

bool IsLineBreak(QChar c) {
  switch (c.unicode()) {
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
      return true;
    default:
      return false;
  }
}

}  // namespace

OnOneLine Of(const QString& text) {
  OnOneLine one;
  // The result is never longer than the input.
  one.text.reserve(text.size());
  bool inRun = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const bool tab = c == '\t';
    if (!tab && !IsLineBreak(c)) {
      one.text += c;
      inRun = false;
      continue;
    }
    if (tab)
      ++one.tabs;
    else if (!(c == '\n' && i > 0 && text[i - 1] == '\r'))
      ++one.lineBreaks;
    if (!inRun) {
      one.text += ' ';
      ++one.runs;
      inRun = true;
    }
  }
  return one;
}

}  // namespace forms::OneLineText
