#pragma once

#include <vector>

#include "platform/report/engine/BandDefinition.h"

namespace report {

// Figures that stand side by side on a line keep at least this much paper
// between their ink: a blank of their fonts is narrower, and reads as if the
// two figures ran into each other.
inline constexpr double kTextGap = 2.0;  // millimetres

// A one-line text of a band as it is about to print: its box across the line
// and its first line's height, both in millimetres, and the width of its ink
// in its own font.
struct TextSpan {
  double left = 0, right = 0;  // its box; narrowed where it must keep apart
  double top = 0, bottom = 0;
  double width = 0;
  Alignment alignment = Alignment::Left;
};

// Where the ink of two texts side by side on a line (each box reaching past
// the other on its own side, and their lines sharing some height) comes
// closer than kTextGap, each text's box is narrowed on the side facing the
// other to half-way between their ink, less half the gap: the text then
// prints in that box, set smaller where it does not fit. Texts that keep
// clear, and a box lying within another's, are left as they are.
void KeepTextsApart(std::vector<TextSpan>& spans);

}  // namespace report
