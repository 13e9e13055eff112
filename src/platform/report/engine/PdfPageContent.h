#pragma once

#include <string>

#include "platform/report/engine/PageLayout.h"
#include "platform/report/engine/PdfFonts.h"

namespace report {

// A laid-out page's content stream (uncompressed) on paper paperHeight
// points high: texts as glyphs of the document's fonts, placed as every
// rendering places them (TextPlacement), lines and boxes. Marks the glyphs
// it draws in used. Reads only what it is given, so pages may be made on
// several threads at once.
std::string PdfPageContent(const LayoutPage& page, double paperHeight, const PdfFonts& fonts, GlyphUse& used);

}  // namespace report
