#include "platform/report/engine/LayoutPainter.h"

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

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

void DrawText(QPainter& painter, const LayoutItem& item) {
  painter.setFont(PaintFont(item.font, *painter.device()));
  painter.setPen(Qt::black);
  const double lineHeight = TextMeasure::LineHeight(item.font);
  const QStringList lines = item.text.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    const QRectF line(item.rect.x(), item.rect.y() + i * lineHeight, item.rect.width(), lineHeight);
    painter.drawText(line, Horizontal(item.alignment) | Qt::AlignVCenter | Qt::TextSingleLine, lines[i]);
  }
}

void DrawShape(QPainter& painter, const LayoutItem& item) {
  QPen pen(Qt::black);
  pen.setWidthF(item.pen);
  painter.setPen(item.pen > 0 ? pen : QPen(Qt::NoPen));
  if (item.kind == ElementKind::Line) {
    if (item.pen > 0) painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
    return;
  }
  painter.setBrush(item.fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(QColor(item.fill)));
  painter.drawRect(item.rect);
  painter.setBrush(Qt::NoBrush);
}

}  // namespace

void DrawLayoutPage(QPainter& painter, const PageLayout& layout, int page, const QRectF& target) {
  if (page < 1 || page > static_cast<int>(layout.pages.size())) return;
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / layout.paper.width(), target.height() / layout.paper.height());
  painter.fillRect(QRectF(QPointF(0, 0), layout.paper), Qt::white);
  for (const LayoutItem& item : layout.pages[page - 1].items) {
    if (item.kind == ElementKind::Text || item.kind == ElementKind::Field) DrawText(painter, item);
    else DrawShape(painter, item);
  }
  painter.restore();
}

}  // namespace report
