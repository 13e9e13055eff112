#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/PageLayout.h"

namespace report {

// The faces a PDF's texts are drawn with, numbered as the document's font
// resources (/F0, /F1, ...). Looks are registered by the one thread that
// lays the pages out, before it hands a page over; the threads that draw the
// pages read only the faces registered before, which never move.
class PdfFonts {
 public:
  // The font number of a text's look, its face found on first sight. Throws
  // a ReportError past the most faces a document may use.
  int Register(const ItemStyle* style);
  const FontFace& Face(int font) const { return *faces_[font]; }
  int Count() const { return count_; }

 private:
  static constexpr int kMostFaces = 256;

  std::unordered_map<const ItemStyle*, int> byStyle_;
  std::array<const FontFace*, kMostFaces> faces_{};
  int count_ = 0;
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
