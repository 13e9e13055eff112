#pragma once

#include <QString>
#include <QStringView>
#include <QStringList>
#include <array>
#include <map>
#include <memory>
#include <tuple>

#include "platform/report/engine/BandDefinition.h"

namespace report {

class FontFace;
class LineShaper;

// Measures texts in a layout's fonts, in millimetres, the same on every
// device: a line is as wide as its glyphs are drawn (the face's own
// advances, without kerning, and the faces standing in for characters it
// lacks), so that a text fitted to its box is drawn whole in it.
class TextMeasure {
 public:
  TextMeasure();
  // A copy measures apart from the original (each keeps its own shaping buffers).
  TextMeasure(const TextMeasure& other);
  TextMeasure& operator=(const TextMeasure&) = delete;
  ~TextMeasure();

  // The height of one line of a font: 1.2 times its size.
  static double LineHeight(const FontDefinition& font);
  // The width of its widest line (a text holding line breaks prints one line each).
  double Width(QStringView text, const FontDefinition& font);
  // The text broken into lines no wider than width: at its line breaks, at
  // spaces, and within a word that alone is wider.
  QStringList Wrap(const QString& text, const FontDefinition& font, double width);

 private:
  const FontFace& Face(const FontDefinition& font);

  // By family, bold and italic; looked up once per text measured, so the
  // key is made without formatting.
  std::map<std::tuple<QString, bool, bool>, const FontFace*> faces_;
  // The faces found last and their keys, the oldest replaced: a band's
  // texts take turns among a few looks (a caption, a bold value).
  struct Recent {
    QString family;
    bool bold = false;
    bool italic = false;
    const FontFace* face = nullptr;
  };
  std::array<Recent, 4> recent_;
  size_t recentNext_ = 0;
  std::unique_ptr<LineShaper> shaper_;
};

}  // namespace report
