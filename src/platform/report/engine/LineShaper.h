#pragma once

#include <QStringView>
#include <cstdint>
#include <vector>

#include "platform/report/engine/FontFace.h"

struct hb_buffer_t;

namespace report {

// A glyph where a shaped line puts it: millimetres from the start of the
// line's baseline, across and down the paper.
struct ShapedGlyph {
  uint16_t glyph = 0;
  double x = 0;
  double y = 0;
  // It stands where the glyph before it in its run leaves the pen when the
  // pen moves on by each glyph's own advance (as a PDF's text does), at the
  // same height.
  bool flows = false;
};

// The characters of a line that one face draws, and their glyphs.
struct GlyphRun {
  const FontFace* face = nullptr;
  qsizetype begin = 0;  // its characters, as UTF-16 units of the line
  qsizetype end = 0;
  size_t first = 0;     // its glyphs, in the line's glyphs
  size_t last = 0;
  bool shaped = false;  // shaped by HarfBuzz rather than a glyph per character
  // A glyph per UTF-16 unit, in their order: the face's own map from
  // characters to glyphs reads its text back.
  bool oneToOne = true;
};

// A line of text turned into glyphs. Each character is drawn by the look's
// face or, where that face has no glyph for it, by the face fontconfig finds
// for it; a combining mark or a joiner stays with the character before it. A
// run of a stand-in face, or one holding a mark or a joiner, is shaped by
// HarfBuzz (Tamil's vowel signs and conjuncts, accents on letters); the
// others take a glyph per character. Glyphs advance by their own (or their
// shaped) advances, without kerning. Keeps its buffers from line to line:
// one per thread.
class LineShaper {
 public:
  LineShaper() = default;
  LineShaper(const LineShaper&) = delete;
  LineShaper& operator=(const LineShaper&) = delete;
  ~LineShaper();

  // Shapes one line (no "\n") in face at a size in points; the line's text
  // must outlive the results.
  void Shape(QStringView text, const FontFace& face, double pointSize);

  QStringView Text() const { return text_; }
  double Width() const { return width_; }  // millimetres
  const std::vector<GlyphRun>& Runs() const { return runs_; }
  const std::vector<ShapedGlyph>& Glyphs() const { return glyphs_; }

 private:
  void Itemize(const FontFace& face);
  int64_t PlaceEach(GlyphRun& run, double start, double perUnit);
  int64_t PlaceShaped(GlyphRun& run, double start, double perUnit);

  hb_buffer_t* buffer_ = nullptr;  // made for the first run that is shaped
  QStringView text_;
  std::vector<GlyphRun> runs_;
  std::vector<ShapedGlyph> glyphs_;
  double width_ = 0;
};

}  // namespace report
