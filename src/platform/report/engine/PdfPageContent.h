#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/report/engine/PageLayout.h"
#include "platform/report/engine/PdfFonts.h"

namespace report {

// A finished page as the threads that draw pages take it: its items, which
// nothing changes any more, and the font number of each text among them
// (-1 for a line or a box).
struct PdfPageItems {
  const LayoutItem* items = nullptr;
  size_t count = 0;
  std::vector<int> fonts;
};

// A laid-out page's content stream (uncompressed) on paper paperHeight
// points high: texts as glyphs of the document's fonts, placed as every
// rendering places them (TextPlacement), lines and boxes. Marks the glyphs
// it draws in used, and numbers in fonts the faces that stand in for
// characters as it meets them. Reads only what it is given besides, so
// pages may be made on several threads at once.
std::string PdfPageContent(const PdfPageItems& page, double paperHeight, PdfFonts& fonts, GlyphUse& used);

}  // namespace report
