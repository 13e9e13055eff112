#include "platform/report/engine/TextGap.h"

#include <algorithm>

namespace report {
namespace {

// How many times the pairs are looked at, at most: a line of texts settles
// in as many passes as it has neighbours pushing one way.
constexpr int kPasses = 16;
// A gap this close to the one kept counts as kept (widths are measured two ways).
constexpr double kSettled = 1e-6;  // millimetres

// The ink of a text within its box: as its alignment places it, no wider than the box.
std::pair<double, double> Ink(const TextSpan& span) {
  const double width = std::min(span.width, span.right - span.left);
  switch (span.alignment) {
    case Alignment::Right: return {span.right - width, span.right};
    case Alignment::Center: {
      const double left = span.left + (span.right - span.left - width) / 2;
      return {left, left + width};
    }
    case Alignment::Left: break;
  }
  return {span.left, span.left + width};
}

}  // namespace

void KeepTextsApart(std::vector<TextSpan>& spans) {
  // Narrowing a box moves a text aligned to that side towards its other
  // neighbour, so the pairs are looked at again until all keep apart.
  for (int pass = 0; pass < kPasses; ++pass) {
    bool moved = false;
    for (size_t a = 0; a < spans.size(); ++a) {
      for (size_t b = 0; b < spans.size(); ++b) {
        const TextSpan& left = spans[a];
        const TextSpan& right = spans[b];
        if (a == b || !(left.left < right.left && left.right < right.right)) continue;
        if (!(left.top < right.bottom && right.top < left.bottom)) continue;
        const double leftInk = Ink(left).second;
        const double rightInk = Ink(right).first;
        if (rightInk - leftInk >= kTextGap - kSettled) continue;
        const double middle = (leftInk + rightInk) / 2;
        spans[a].right = std::max(spans[a].left, std::min(spans[a].right, middle - kTextGap / 2));
        spans[b].left = std::min(spans[b].right, std::max(spans[b].left, middle + kTextGap / 2));
        moved = true;
      }
    }
    if (!moved) return;
  }
}

}  // namespace report
