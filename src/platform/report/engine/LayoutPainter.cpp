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
#include "platform/report/engine/LineShaper.h"
#include "platform/report/engine/TextPlacement.h"

namespace report {
namespace {

// Qt makes a glyph at its raw font's pixel size, and at a size in
// millimetres (a few pixels) FreeType thickens the stems of CFF outlines to
// keep them legible, which the painter's scale then blows up: the glyphs are
// made a hundred times larger and drawn scaled back.
constexpr double kGlyphScale = 100;

// Finding a font costs more than drawing a text with it, and a page's items
// share a handful of looks: each look's face, and each face's font at a
// size, is made once a page.
class PageFonts {
 public:
  const FontFace& Face(const ItemStyle* style) {
    for (const auto& [known, face] : faces_) {
      if (known == style) return *face;
    }
    return *faces_.emplace_back(style, &FontFace::Of(style->font)).second;
  }

  // The face at a size in points, in hundredths of the painter's unit, the millimetre.
  const QRawFont& Raw(const FontFace& face, double pointSize) {
    for (const SizedFont& known : raws_) {
      if (known.face == &face && known.pointSize == pointSize) return known.raw;
    }
    QRawFont raw = face.Raw();
    raw.setPixelSize(pointSize * kMillimetresPerPoint * kGlyphScale);
    raws_.push_back({&face, pointSize, std::move(raw)});
    return raws_.back().raw;
  }

 private:
  struct SizedFont {
    const FontFace* face;
    double pointSize;
    QRawFont raw;
  };
  std::vector<std::pair<const ItemStyle*, const FontFace*>> faces_;
  std::vector<SizedFont> raws_;
};

// The glyphs go exactly where a PDF of the page puts them: each run of a
// face as the line's shaping placed it, from where the placement starts the
// line.
void DrawText(QPainter& painter, PageFonts& fonts, LineShaper& shaper, const LayoutItem& item) {
  const FontFace& face = fonts.Face(item.style.get());
  const double size = item.style->font.size;
  if (painter.pen() != QPen(Qt::black)) painter.setPen(Qt::black);
  QList<quint32> glyphs;
  QList<QPointF> positions;
  ForEachPlacedLine(item, face, shaper, [&](const PlacedLine& line) {
    if (line.clipped) {
      painter.save();
      painter.setClipRect(line.box, Qt::IntersectClip);
    }
    painter.save();
    painter.scale(1 / kGlyphScale, 1 / kGlyphScale);
    for (const GlyphRun& run : line.shaped->Runs()) {
      glyphs.clear();
      positions.clear();
      for (size_t k = run.first; k < run.last; ++k) {
        const ShapedGlyph& glyph = line.shaped->Glyphs()[k];
        glyphs.append(glyph.glyph);
        positions.append(QPointF(line.x + glyph.x, line.baseline + glyph.y) * kGlyphScale);
      }
      if (glyphs.isEmpty()) continue;
      QGlyphRun drawn;
      drawn.setRawFont(fonts.Raw(*run.face, size));
      drawn.setGlyphIndexes(glyphs);
      drawn.setPositions(positions);
      painter.drawGlyphRun(QPointF(0, 0), drawn);
    }
    painter.restore();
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
  LineShaper shaper;
  for (const LayoutItem& item : page.items) {
    if (item.kind == ElementKind::Text || item.kind == ElementKind::Field) DrawText(painter, fonts, shaper, item);
    else DrawShape(painter, item);
  }
  painter.restore();
}

}  // namespace report
