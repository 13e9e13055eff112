#include "platform/report/engine/LayoutPainter.h"

#include <QColor>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <utility>
#include <vector>

#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/TextPlacement.h"

namespace report {
namespace {

// A look's face at its size in the painter's unit, the millimetre.
struct PageFont {
  const FontFace* face;
  QRawFont raw;
  double perUnit;  // millimetres per font unit
};

// Finding a font costs more than drawing a text with it, and a page's items
// share a handful of looks: each look's font is made once a page.
class PageFonts {
 public:
  const PageFont& Of(const ItemStyle* style) {
    for (const auto& [known, font] : fonts_) {
      if (known == style) return font;
    }
    const FontFace& face = FontFace::Of(style->font);
    QRawFont raw = face.Raw();
    raw.setPixelSize(style->font.size * kMillimetresPerPoint);
    fonts_.emplace_back(style, PageFont{&face, raw, face.MillimetresPerUnit(style->font.size)});
    return fonts_.back().second;
  }

 private:
  std::vector<std::pair<const ItemStyle*, PageFont>> fonts_;
};

// The glyphs go exactly where a PDF of the page puts them: each at the sum
// of the advances before it, from where the placement starts the line.
void DrawText(QPainter& painter, PageFonts& fonts, const LayoutItem& item) {
  const PageFont& font = fonts.Of(item.style.get());
  if (painter.pen() != QPen(Qt::black)) painter.setPen(Qt::black);
  QList<quint32> glyphs;
  QList<QPointF> positions;
  ForEachPlacedLine(item, *font.face, [&](const PlacedLine& line) {
    glyphs.clear();
    positions.clear();
    double advances = 0;
    font.face->ForEachGlyph(line.text, [&](uint16_t glyph, char32_t) {
      glyphs.append(glyph);
      positions.append(QPointF(line.x + advances * font.perUnit, line.baseline));
      advances += font.face->Advance(glyph);
    });
    if (line.clipped) {
      painter.save();
      painter.setClipRect(line.box, Qt::IntersectClip);
    }
    if (!glyphs.isEmpty()) {
      QGlyphRun run;
      run.setRawFont(font.raw);
      run.setGlyphIndexes(glyphs);
      run.setPositions(positions);
      painter.drawGlyphRun(QPointF(0, 0), run);
    }
    if (!line.underline.isEmpty()) painter.fillRect(line.underline, Qt::black);
    if (line.clipped) painter.restore();
  });
}

void DrawShape(QPainter& painter, const LayoutItem& item) {
  QPen pen(Qt::black);
  pen.setWidthF(item.style->pen);
  painter.setPen(item.style->pen > 0 ? pen : QPen(Qt::NoPen));
  if (item.kind == ElementKind::Line) {
    if (item.style->pen > 0) painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
    return;
  }
  painter.setBrush(item.style->fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(QColor(item.style->fill)));
  painter.drawRect(item.rect);
  painter.setBrush(Qt::NoBrush);
}

}  // namespace

void DrawLayoutPage(QPainter& painter, const QSizeF& paper, const LayoutPage& page, const QRectF& target) {
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / paper.width(), target.height() / paper.height());
  painter.fillRect(QRectF(QPointF(0, 0), paper), Qt::white);
  PageFonts fonts;
  for (const LayoutItem& item : page.items) {
    if (item.kind == ElementKind::Text || item.kind == ElementKind::Field) DrawText(painter, fonts, item);
    else DrawShape(painter, item);
  }
  painter.restore();
}

}  // namespace report
