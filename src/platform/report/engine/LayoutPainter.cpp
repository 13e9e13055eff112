#include "platform/report/engine/LayoutPainter.h"

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <utility>
#include <vector>

#include "platform/report/engine/TextMeasure.h"

namespace report {
namespace {

constexpr double kMillimetresPerInch = 25.4;

int Horizontal(Alignment alignment) {
  switch (alignment) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Left: break;
  }
  return Qt::AlignLeft;
}

// The painter draws in millimetres; a font's point size becomes device
// pixels before the painter's scale applies, so it is given per device dot.
QFont PaintFont(const FontDefinition& definition, const QPaintDevice& device) {
  QFont font(definition.family);
  font.setPointSizeF(definition.size * kMillimetresPerInch / device.logicalDpiY());
  font.setBold(definition.bold);
  font.setItalic(definition.italic);
  font.setUnderline(definition.underline);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Finding a font costs more than drawing a text with it, and a page's items
// share a handful of looks: each look's font is made once a page.
class PageFonts {
 public:
  explicit PageFonts(const QPaintDevice& device) : device_(device) {}

  const QFont& Of(const ItemStyle* style) {
    for (const auto& [known, font] : fonts_) {
      if (known == style) return font;
    }
    fonts_.emplace_back(style, PaintFont(style->font, device_));
    return fonts_.back().second;
  }

 private:
  const QPaintDevice& device_;
  std::vector<std::pair<const ItemStyle*, QFont>> fonts_;
};

void DrawText(QPainter& painter, PageFonts& fonts, const LayoutItem& item) {
  const QFont& font = fonts.Of(item.style.get());
  if (painter.font() != font) painter.setFont(font);
  if (painter.pen() != QPen(Qt::black)) painter.setPen(Qt::black);
  const double lineHeight = TextMeasure::LineHeight(item.style->font);
  const int flags = Horizontal(item.style->alignment) | Qt::AlignVCenter | Qt::TextSingleLine;
  qsizetype start = 0;
  for (int i = 0;; ++i) {
    const qsizetype end = item.text.indexOf(QLatin1Char('\n'), start);
    const QRectF line(item.rect.x(), item.rect.y() + i * lineHeight, item.rect.width(), lineHeight);
    painter.drawText(line, flags, item.text.mid(start, end < 0 ? -1 : end - start));
    if (end < 0) return;
    start = end + 1;
  }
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
