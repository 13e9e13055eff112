#pragma once

#include <QRectF>
#include <QStringView>

#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/LineShaper.h"
#include "platform/report/engine/PageLayout.h"
#include "platform/report/engine/TextMeasure.h"

namespace report {

// Widths measured two ways may differ by a rounding.
inline constexpr double kPlacementTolerance = 1e-6;  // millimetres

// One line of a laid-out text where every rendering puts it, in millimetres
// on the paper: the screen and the printer through QPainter, and our own PDF
// writer, so that the two can never drift apart.
struct PlacedLine {
  QStringView text;
  const LineShaper* shaped = nullptr;  // its glyphs, placed from the left end of its baseline
  double x = 0;         // the left end of its baseline
  double baseline = 0;
  double width = 0;     // the sum of its glyphs' advances
  QRectF box;           // its share of the item: the item's width, one line high
  bool clipped = false; // it does not fit its box and is cut at the box's edges
  QRectF underline;     // empty unless the look underlines
};

// A text item's lines (split at "\n") each one line height below the last,
// shaped by shaper and placed in its box: left, right or centred by the sum
// of its glyphs' advances, the height (ascent and descent) of the look's
// face centred in the line's height; the faces that stand in for characters
// share its baseline. A text set smaller stands on the baseline of its
// line's size.
template <typename Each>
void ForEachPlacedLine(const LayoutItem& item, const FontFace& face, LineShaper& shaper, Each&& each) {
  const FontDefinition& font = item.style->font;
  FontDefinition lineFont = font;
  if (item.style->lineSize > 0) lineFont.size = item.style->lineSize;
  const double lineHeight = TextMeasure::LineHeight(lineFont);
  const double perUnit = face.MillimetresPerUnit(font.size);
  const double perLineUnit = face.MillimetresPerUnit(lineFont.size);
  const double ascent = face.Ascent() * perLineUnit;
  const double lineFaceHeight = (face.Ascent() + face.Descent()) * perLineUnit;
  const double height = (face.Ascent() + face.Descent()) * perUnit;
  const QStringView text(item.text);
  qsizetype start = 0;
  for (int i = 0;; ++i) {
    const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    PlacedLine line;
    line.text = text.mid(start, end < 0 ? text.size() - start : end - start);
    line.box = QRectF(item.rect.x(), item.rect.y() + i * lineHeight, item.rect.width(), lineHeight);
    shaper.Shape(line.text, face, font.size);
    line.shaped = &shaper;
    line.width = shaper.Width();
    switch (item.style->alignment) {
      case Alignment::Left: line.x = line.box.left(); break;
      case Alignment::Right: line.x = line.box.right() - line.width; break;
      case Alignment::Center: line.x = line.box.left() + (line.box.width() - line.width) / 2; break;
    }
    line.baseline = line.box.top() + (lineHeight - lineFaceHeight) / 2 + ascent;
    line.clipped = line.width > line.box.width() + kPlacementTolerance || height > lineHeight + kPlacementTolerance;
    if (font.underline) {
      const double thickness = face.UnderlineThickness() * perUnit;
      line.underline = QRectF(line.x, line.baseline + face.UnderlinePosition() * perUnit - thickness / 2, line.width, thickness);
    }
    each(static_cast<const PlacedLine&>(line));
    if (end < 0) return;
    start = end + 1;
  }
}

}  // namespace report
