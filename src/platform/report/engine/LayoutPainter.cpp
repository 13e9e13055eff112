#include "platform/report/engine/LayoutPainter.h"

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <utility>
#include <vector>

#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/TextPlacement.h"

namespace report {
namespace {

constexpr double kMillimetresPerInch = 25.4;

// The painter draws in millimetres; a font's point size becomes device
// pixels before the painter's scale applies, so it is given per device dot.
// Glyphs go where their advances put them, without kerning, as the text's
// placement measured them; the underline is drawn where the placement puts it.
QFont PaintFont(const FontDefinition& definition, const QPaintDevice& device) {
  QFont font(definition.family);
  font.setPointSizeF(definition.size * kMillimetresPerInch / device.logicalDpiY());
  font.setBold(definition.bold);
  font.setItalic(definition.italic);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

struct PageFont {
  QFont font;
  const FontFace* face;
};

// Finding a font costs more than drawing a text with it, and a page's items
// share a handful of looks: each look's font is made once a page.
class PageFonts {
 public:
  explicit PageFonts(const QPaintDevice& device) : device_(device) {}

  const PageFont& Of(const ItemStyle* style) {
    for (const auto& [known, font] : fonts_) {
      if (known == style) return font;
    }
    fonts_.emplace_back(style, PageFont{PaintFont(style->font, device_), &FontFace::Of(style->font)});
    return fonts_.back().second;
  }

 private:
  const QPaintDevice& device_;
  std::vector<std::pair<const ItemStyle*, PageFont>> fonts_;
};

void DrawText(QPainter& painter, PageFonts& fonts, const LayoutItem& item) {
  const PageFont& font = fonts.Of(item.style.get());
  if (painter.font() != font.font) painter.setFont(font.font);
  if (painter.pen() != QPen(Qt::black)) painter.setPen(Qt::black);
  ForEachPlacedLine(item, *font.face, [&](const PlacedLine& line) {
    if (line.clipped) {
      painter.save();
      painter.setClipRect(line.box, Qt::IntersectClip);
    }
    painter.drawText(QPointF(line.x, line.baseline), line.text.toString());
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
  PageFonts fonts(*painter.device());
  for (const LayoutItem& item : page.items) {
    if (item.kind == ElementKind::Text || item.kind == ElementKind::Field) DrawText(painter, fonts, item);
    else DrawShape(painter, item);
  }
  painter.restore();
}

}  // namespace report
