#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "platform/report/engine/BandDefinition.h"

namespace report {

// A TrueType face as a layout draws with it (family, bold, italic), found
// through Qt's font matching and read once: which glyph each character has,
// each glyph's advance and the face's vertical metrics, in font units. Once
// made it is only read, so pages may be drawn from it on several threads.
class FontFace {
 public:
  // The face of a font, made on its first use and kept for the process's
  // life; the face Qt would draw the font with. Not to be called on several
  // threads at once.
  static const FontFace& Of(const FontDefinition& font);

  uint16_t Glyph(char32_t character) const {
    return character < glyphs_.size() ? glyphs_[character] : 0;
  }
  // Calls each(glyph, character) for each character of text, a surrogate pair being one.
  template <typename Each>
  void ForEachGlyph(QStringView text, Each&& each) const {
    for (qsizetype i = 0; i < text.size(); ++i) {
      char32_t character = text[i].unicode();
      if (QChar::isHighSurrogate(character) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        character = QChar::surrogateToUcs4(static_cast<char16_t>(character), text[++i].unicode());
      each(Glyph(character), character);
    }
  }
  int Advance(uint16_t glyph) const { return glyph < advances_.size() ? advances_[glyph] : 0; }
  // The sum of the text's glyphs' advances, in font units.
  int64_t Advances(QStringView text) const;

  int UnitsPerEm() const { return unitsPerEm_; }
  // The length of a font unit, in millimetres, at a size in points.
  double MillimetresPerUnit(double pointSize) const { return pointSize * kMillimetresPerPoint / unitsPerEm_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }   // below the baseline, positive
  int UnderlinePosition() const { return underlinePosition_; }  // the line's centre below the baseline, positive
  int UnderlineThickness() const { return underlineThickness_; }
  int GlyphCount() const { return static_cast<int>(advances_.size()); }

  // The face as Qt draws its glyphs, at any size.
  const QRawFont& Raw() const { return raw_; }
  // The face's own tables, as an embedded font needs them.
  QByteArray Table(const char* tag) const;
  // The PostScript-style name of the face, such as "LiberationSans-Bold".
  const QString& PostScriptName() const { return postScriptName_; }
  bool Italic() const { return italic_; }

 private:
  FontFace(const QString& family, bool bold, bool italic);

  QRawFont raw_;
  bool italic_ = false;
  QString postScriptName_;
  std::vector<uint16_t> glyphs_;    // by character, the Basic Multilingual Plane
  std::vector<uint16_t> advances_;  // by glyph
  int unitsPerEm_ = 2048;
  int ascent_ = 0;
  int descent_ = 0;
  int underlinePosition_ = 0;
  int underlineThickness_ = 0;
};

}  // namespace report
