#pragma once

#include <QString>

// What a box of one line makes of a text put into it: it holds no line
// break (CR, LF, CR LF, a vertical tab, a form feed, the next-line, line
// and paragraph separators) and no tab, which would be stored and printed
// as they stand (an address over the next line of a form). Each run of them
// becomes one blank.
namespace forms::OneLineText {

struct OnOneLine {
  QString text;
  int lineBreaks = 0;  // CR LF counts as one
  int tabs = 0;
  int runs = 0;  // the blanks they became
};

OnOneLine Of(const QString& text);

}  // namespace forms::OneLineText
