#include "platform/report/engine/FigureLines.h"

#include <cmath>

#include "platform/report/engine/TextGap.h"
#include "platform/report/engine/TextMeasure.h"
#include "platform/report/engine/TextPlacement.h"
#include "platform/report/engine/ValueText.h"

namespace report {

QStringList FigureLines(const QString& text, const FontDefinition& font, double width, TextMeasure& measure) {
  // The pieces a figure may break after: each ends at a group separator but the last.
  QStringList pieces;
  qsizetype start = 0;
  for (qsizetype at = text.indexOf(QLatin1Char(',')); at >= 0; at = text.indexOf(QLatin1Char(','), at + 1)) {
    pieces << text.mid(start, at + 1 - start);
    start = at + 1;
  }
  pieces << text.mid(start);
  if (pieces.size() < 2) return {};
  QStringList lines;
  QString line;
  for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
    if (measure.Width(pieces[i], font) > width + kPlacementTolerance) return {};
    if (!line.isEmpty() && measure.Width(pieces[i] + line, font) > width + kPlacementTolerance) {
      lines.prepend(line);
      line.clear();
    }
    line.prepend(pieces[i]);
  }
  lines.prepend(line);
  return lines;
}

double FigureKeepsClearBelow(const ElementDefinition& element, const BandDefinition& band, TextMeasure& measure) {
  const double lineHeight = TextMeasure::LineHeight(element.font);
  for (const ElementDefinition& other : band.elements) {
    if (&other == &element || other.kind != ElementKind::Field) continue;
    const bool across = other.x < element.x + element.width && element.x < other.x + other.width;
    const bool level = other.y < element.y + lineHeight && element.y < other.y + TextMeasure::LineHeight(other.font);
    if (across && level) return 0;
  }
  // A figure below a power of ten prints no wider than that power's
  // negative does, to the places its format shows.
  double clear = 0;
  for (double power = 1; std::isfinite(power); power *= 10) {
    const QString widest = ValueText(-power, element.format);
    if (measure.Width(widest, element.font) > element.width - kTextGap + kPlacementTolerance) break;
    clear = power;
  }
  return clear;
}

}  // namespace report
