#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/report/engine/BandDefinition.h"
#include "platform/report/engine/FontMatch.h"

struct hb_blob_t;
struct hb_face_t;
struct hb_font_t;

namespace report {

// A face as a layout draws with it, read once through HarfBuzz from the file
// fontconfig finds for it: which glyph each character has, each glyph's
// advance and the face's vertical metrics, in font units, and its tables.
// Once made it is only read (the faces standing in for the characters it
// lacks are looked up under a lock), so pages may be drawn from it on
// several threads.
class FontFace {
 public:
  // The face of a font (family, bold, italic), made on its first use and
  // kept for the process's life. Any thread may ask.
  static const FontFace& Of(const FontDefinition& font);

  // The face in the same look that draws a character this face has no
  // glyph for, as fontconfig finds it among the faces installed: found on
  // the first asking and kept. Null when no face has it. Any thread may ask.
  const FontFace* Fallback(char32_t character) const;

  uint16_t Glyph(char32_t character) const {
    return character < glyphs_.size() ? glyphs_[character] : SupplementaryGlyph(character);
  }
  int Advance(uint16_t glyph) const { return glyph < advances_.size() ? advances_[glyph] : 0; }

  int UnitsPerEm() const { return unitsPerEm_; }
  // The length of a font unit, in millimetres, at a size in points.
  double MillimetresPerUnit(double pointSize) const { return pointSize * kMillimetresPerPoint / unitsPerEm_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }   // below the baseline, positive
  int UnderlinePosition() const { return underlinePosition_; }  // the line's centre below the baseline, positive
  int UnderlineThickness() const { return underlineThickness_; }
  int GlyphCount() const { return static_cast<int>(advances_.size()); }

  // HarfBuzz's face and its font at the face's own units (immutable: any
  // thread may shape with it).
  hb_face_t* HarfBuzzFace() const { return face_; }
  hb_font_t* HarfBuzzFont() const { return font_; }
  // Whether its glyphs are Compact Font Format outlines rather than TrueType's.
  bool CffOutlines() const { return cffOutlines_; }

  // The face as Qt draws its glyphs, at any size: Qt's own face of the same
  // family and style, so that Qt's PDF writer embeds it. Made on the first
  // call, on the thread that paints, as Qt's fonts belong to one thread.
  const QRawFont& Raw() const;
  // The face's own tables, as an embedded font needs them.
  QByteArray Table(const char* tag) const;
  // The PostScript name of the face, such as "LiberationSans-Bold".
  const QString& PostScriptName() const { return postScriptName_; }
  bool Italic() const { return file_.italic; }

  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

 private:
  explicit FontFace(const FontFile& file);
  static const FontFace& OfFile(const FontFile& file);
  uint16_t SupplementaryGlyph(char32_t character) const;

  FontFile file_;
  hb_blob_t* blob_ = nullptr;
  hb_face_t* face_ = nullptr;
  hb_font_t* font_ = nullptr;
  bool cffOutlines_ = false;
  QString postScriptName_;
  std::vector<uint16_t> glyphs_;    // by character, the Basic Multilingual Plane
  std::vector<uint16_t> advances_;  // by glyph
  int unitsPerEm_ = 2048;
  int ascent_ = 0;
  int descent_ = 0;
  int underlinePosition_ = 0;
  int underlineThickness_ = 0;
  mutable std::unordered_map<char32_t, const FontFace*> fallbacks_;  // under the faces' lock
  mutable std::once_flag rawMade_;
  mutable QRawFont raw_;
};

}  // namespace report
