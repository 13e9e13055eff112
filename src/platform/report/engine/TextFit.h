#pragma once

#include <algorithm>
#include <cmath>

namespace report {

// The smallest print a clerk reads on a printed page: a text is set no
// smaller than this to fit its box where it can wrap instead (see
// docs/report-format.md).
inline constexpr double kSmallestReadableSize = 6.0;  // points

// The size a text declared at size may be set down to for its box: the
// smallest readable one, or its own where it is declared smaller still.
inline double SmallestFittedSize(double size) { return std::min(size, kSmallestReadableSize); }

// How tall a text's box is once its lines are wrapped into it, each
// lineHeight high: a box holds as many whole lines as its height gives it
// (one at least); a text of more lines adds a line's height for each, so
// that the room the box leaves under its last line is the room it left
// under the lines it holds, and a wrapped row stands as far from the next
// as a row of one line does.
inline double GrownHeight(double boxHeight, int lines, double lineHeight) {
  const int holds = std::max(1, static_cast<int>(std::floor(boxHeight / lineHeight + 1e-9)));
  if (lines <= holds) return std::max(boxHeight, lines * lineHeight);
  const double room = std::max(0.0, boxHeight - holds * lineHeight);
  return lines * lineHeight + room;
}

}  // namespace report
