#pragma once

#include <QFontMetricsF>
#include <QString>
#include <QStringList>
#include <map>
#include <tuple>

#include "platform/report/engine/BandDefinition.h"

namespace report {

// Measures texts in a layout's fonts, in millimetres, the same on every
// device: widths come from the font's outlines without hinting.
class TextMeasure {
 public:
  // The height of one line of a font: 1.2 times its size.
  static double LineHeight(const FontDefinition& font);
  double Width(const QString& text, const FontDefinition& font);
  // The text broken into lines no wider than width: at its line breaks, at
  // spaces, and within a word that alone is wider.
  QStringList Wrap(const QString& text, const FontDefinition& font, double width);

 private:
  const QFontMetricsF& Metrics(const FontDefinition& font);

  // By family, bold and italic, at the reference size; looked up once per
  // text measured, so the key is made without formatting.
  std::map<std::tuple<QString, bool, bool>, QFontMetricsF> metrics_;
};

}  // namespace report
