#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/PageLayout.h"

namespace report {

// The faces a PDF's texts are drawn with, numbered as the document's font
// resources (/F0, /F1, ...). Looks are registered by the one thread that
// lays the pages out, before it hands a page over; the faces that stand in
// for characters a look's face lacks are numbered by the threads that draw
// the pages, as they meet them. Numbered faces never move.
class PdfFonts {
 public:
  // The font number of a text's look, its face found on first sight; only
  // on the thread that lays the pages out.
  int Register(const ItemStyle* style);
  // The font number of a face, given on first sight; any thread. Throws a
  // ReportError past the most faces a document may use.
  int Number(const FontFace& face);
  const FontFace& Face(int font) const { return *faces_[font]; }
  // Once no thread numbers faces any more.
  int Count() const { return count_; }

 private:
  static constexpr int kMostFaces = 256;

  std::unordered_map<const ItemStyle*, int> byStyle_;
  std::mutex lock_;  // over the faces and their count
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
