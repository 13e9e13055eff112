#pragma once

#include <QString>
#include <functional>

namespace forms {

// A message's text broken into lines no wider than a message box's text, so
// that nothing runs past the box's edge: lines break at blanks, a word (a
// file's path) that fits on a line of its own moves there whole, and only a
// word wider than a line is broken, after a "/" or "\" where one fits, else
// where the line is full. The message's own line ends are kept.
namespace MessageLines {

using Width = std::function<int(const QString&)>;

// atMost, where given, is a cheap width never below widthOf's: a line it
// says fits is taken whole without measuring it.
QString Wrapped(const QString& text, const Width& widthOf, int lineWidth, const Width& atMost = {});

}  // namespace MessageLines
}  // namespace forms
