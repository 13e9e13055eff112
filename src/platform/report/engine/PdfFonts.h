#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/PageLayout.h"

namespace report {

// The faces a PDF's texts are drawn with, numbered as the document's font
// resources (/F0, /F1, ...), found for each look before the pages are drawn
// so that several threads may then read them.
class PdfFonts {
 public:
  // The font number of a text's look, its face found on first sight.
  int Register(const ItemStyle* style);
  // The font number of a registered look.
  int Of(const ItemStyle* style) const { return byStyle_.at(style); }
  const FontFace& Face(int font) const { return *faces_[font]; }
  int Count() const { return static_cast<int>(faces_.size()); }

 private:
  std::unordered_map<const ItemStyle*, int> byStyle_;
  std::vector<const FontFace*> faces_;
};

// Which glyphs of each font a document's pages draw, for the fonts' subsets.
class GlyphUse {
 public:
  void Mark(int font, uint16_t glyph) {
    if (static_cast<size_t>(font) >= used_.size()) used_.resize(font + 1);
    std::vector<uint8_t>& glyphs = used_[font];
    if (glyph >= glyphs.size()) glyphs.resize(glyph + 1);
    glyphs[glyph] = 1;
  }
  void Add(const GlyphUse& other);
  // By glyph, 1 where drawn; glyph 0 is always kept.
  std::vector<uint8_t> Of(int font, int glyphCount) const;

 private:
  std::vector<std::vector<uint8_t>> used_;
};

}  // namespace report
