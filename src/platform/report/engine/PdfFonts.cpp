/*
 * Gives each text look and each face a PDF font number, and records which glyphs of each font the
 * pages draw. Register caches by look pointer and asks Number only on first sight; Number compares
 * faces by address under the lock, so one face object always gets one number. GlyphUse grows
 * per-font flag vectors that Add merges and Of turns into one flag per glyph for a subset.
 */
#include "platform/report/engine/PdfFonts.h"

#include <algorithm>

#include "platform/report/engine/ReportError.h"

namespace report {

int PdfFonts::Register(const ItemStyle* style) {
  const auto known = byStyle_.find(style);
  if (known != byStyle_.end()) return known->second;
  const int font = Number(FontFace::Of(style->font));
  byStyle_.emplace(style, font);
  return font;
}

int PdfFonts::Number(const FontFace& face) {
  const std::lock_guard lock(lock_);
  const auto end = faces_.begin() + count_;
  // Only the first count_ slots are searched, so a face not yet numbered gives exactly count_.
  const int font = static_cast<int>(std::find(faces_.begin(), end, &face) - faces_.begin());
  if (font == count_) {
    if (count_ == kMostFaces)
      throw ReportError(QStringLiteral("The report uses more than %1 fonts; a PDF of it cannot be written.").arg(kMostFaces));
    // Numbers follow first sight: the third new face gets 2.
    faces_[count_++] = &face;
  }
  return font;
}

void GlyphUse::Add(const GlyphUse& other) {
  for (size_t font = 0; font < other.used_.size(); ++font) {
    const std::vector<uint8_t>& theirs = other.used_[font];
    for (size_t glyph = 0; glyph < theirs.size(); ++glyph)
      if (theirs[glyph]) Mark(static_cast<int>(font), static_cast<uint16_t>(glyph));
  }
}

std::vector<uint8_t> GlyphUse::Of(int font, int glyphCount) const {
  // At least one entry, so glyph 0 can be set even when glyphCount is 0; marks past glyphCount are
  // cut off by the copy.
  std::vector<uint8_t> glyphs(std::max(glyphCount, 1), 0);
  if (static_cast<size_t>(font) < used_.size()) {
    const std::vector<uint8_t>& marked = used_[font];
    std::copy_n(marked.begin(), std::min(marked.size(), glyphs.size()), glyphs.begin());
  }
  glyphs[0] = 1;
  return glyphs;
}

}  // namespace report
