#pragma once

#include <cstddef>
#include <memory>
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

// Laid-out pages' content streams (uncompressed) on paper paperHeight
// points high: texts as glyphs of the document's fonts, placed as every
// rendering places them (TextPlacement), lines and boxes. Marks the glyphs
// it draws in used, and numbers in fonts the faces that stand in for
// characters as it meets them. Reads only what it is given besides, so
// pages may be made on several threads at once, one of these each: it
// keeps its buffers from page to page, as a long report has thousands.
class PdfPageContent {
 public:
  PdfPageContent(double paperHeight, PdfFonts& fonts, GlyphUse& used);
  PdfPageContent(const PdfPageContent&) = delete;
  PdfPageContent& operator=(const PdfPageContent&) = delete;
  ~PdfPageContent();

  // The page's stream, kept until the next page's is made.
  const std::string& Of(const PdfPageItems& page);

 private:
  class Stream;
  std::unique_ptr<Stream> stream_;
};

}  // namespace report
