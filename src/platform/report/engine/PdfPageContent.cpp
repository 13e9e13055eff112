#include "platform/report/engine/PdfPageContent.h"

#include <QColor>
#include <QPointF>
#include <cmath>

#include "platform/report/engine/LineShaper.h"
#include "platform/report/engine/PdfNumbers.h"
#include "platform/report/engine/PdfOutput.h"
#include "platform/report/engine/TextPlacement.h"

namespace report {
namespace {

// The drawing state a page's stream has set, so that each operator is
// written only when its value changes; a clipped text saves and restores it.
struct State {
  int font = -1;
  double fontSize = 0;
  double lineWidth = -1;
  QRgb fill = qRgb(0, 0, 0);
};

}  // namespace

class PdfPageContent::Stream {
 public:
  Stream(double paperHeight, PdfFonts& fonts, GlyphUse& used) : paperHeight_(paperHeight), fonts_(fonts), used_(used) {}

  // Starts a page afresh, its drawing state the PDF's own at a page's start.
  void Start() {
    state_ = State();
    moved_ = {};
    // Pens end square and join bevelled, as Qt's pens do on the screen.
    out_.assign("2 J 2 j\n");
  }

  void Text(const LayoutItem& item, int font) {
    const FontFace& face = fonts_.Face(font);
    ForEachPlacedLine(item, face, shaper_, [&](const PlacedLine& line) {
      if (line.text.isEmpty() && line.underline.isEmpty()) return;
      const State saved = state_;
      if (line.clipped) {
        out_ += "q ";
        Rectangle(line.box);
        out_ += "W n\n";
      }
      SetFill(qRgb(0, 0, 0));
      if (!line.shaped->Glyphs().empty()) {
        out_ += "BT ";
        Glyphs(line, face, font, item.style->font.size);
        out_ += "ET\n";
      }
      if (!line.underline.isEmpty()) {
        Rectangle(line.underline);
        out_ += "f\n";
      }
      if (line.clipped) {
        out_ += "Q\n";
        state_ = saved;
      }
    });
  }

  void Shape(const LayoutItem& item) {
    const double pen = item.style->pen;
    const bool filled = item.kind == ElementKind::Box && !item.style->fill.isEmpty();
    if (pen <= 0 && !filled) return;
    if (pen > 0 && state_.lineWidth != pen) {
      AppendNumber(out_, pen * kPointsPerMillimetre, 3);
      out_ += " w\n";
      state_.lineWidth = pen;
    }
    if (item.kind == ElementKind::Line) {
      Point(item.rect.left(), item.rect.top());
      out_ += "m ";
      Point(item.rect.right(), item.rect.bottom());
      out_ += "l S\n";
      return;
    }
    if (filled) SetFill(QColor(item.style->fill).rgb());
    Rectangle(item.rect.normalized());
    out_ += filled ? (pen > 0 ? "B\n" : "f\n") : "S\n";
  }

  const std::string& Content() const { return out_; }

 private:
  // A point of the paper (millimetres from its top left) in PDF space
  // (points from its bottom left).
  void Point(double x, double y) {
    AppendNumber(out_, x * kPointsPerMillimetre);
    out_ += ' ';
    AppendNumber(out_, paperHeight_ - y * kPointsPerMillimetre);
    out_ += ' ';
  }

  void Rectangle(const QRectF& rect) {
    Point(rect.left(), rect.bottom());
    AppendNumber(out_, rect.width() * kPointsPerMillimetre);
    out_ += ' ';
    AppendNumber(out_, rect.height() * kPointsPerMillimetre);
    out_ += " re ";
  }

  // A line's glyphs, run by run: a string of glyph numbers shown from where
  // the text line was moved to, for as long as each glyph stands where the
  // one before it leaves the pen; a run whose glyphs do not read back as its
  // characters one for one carries its characters for the reader's text.
  void Glyphs(const PlacedLine& line, const FontFace& face, int font, double size) {
    bool open = false;
    moved_ = {0, 0};
    for (const GlyphRun& run : line.shaped->Runs()) {
      const int runFont = run.face == &face ? font : fonts_.Number(*run.face);
      if (!run.oneToOne) {
        if (open) out_ += "> Tj ";
        open = false;
        out_ += "/Span << /ActualText " + PdfTextString(line.text.mid(run.begin, run.end - run.begin).toString()) + " >> BDC ";
      }
      for (size_t k = run.first; k < run.last; ++k) {
        const ShapedGlyph& glyph = line.shaped->Glyphs()[k];
        if (!open || !glyph.flows) {
          if (open) out_ += "> Tj ";
          SetFont(runFont, size);
          MoveTo(line.x + glyph.x, line.baseline + glyph.y);
          out_ += '<';
          open = true;
        }
        AppendGlyph(out_, glyph.glyph);
        used_.Mark(runFont, glyph.glyph);
      }
      if (!run.oneToOne) {
        if (open) out_ += "> Tj ";
        open = false;
        out_ += "EMC ";
      }
    }
    if (open) out_ += "> Tj ";
  }

  void SetFont(int font, double size) {
    if (state_.font == font && state_.fontSize == size) return;
    out_ += "/F";
    AppendInteger(out_, font);
    out_ += ' ';
    AppendNumber(out_, size);
    out_ += " Tf ";
    state_.font = font;
    state_.fontSize = size;
  }

  // Moves the text line to a point of the paper, from where the last move
  // put it (the text object's start at first), as written to two places.
  void MoveTo(double x, double y) {
    const QPointF to(Rounded(x * kPointsPerMillimetre), Rounded(paperHeight_ - y * kPointsPerMillimetre));
    AppendNumber(out_, to.x() - moved_.x());
    out_ += ' ';
    AppendNumber(out_, to.y() - moved_.y());
    out_ += " Td ";
    moved_ = to;
  }

  static double Rounded(double points) { return static_cast<double>(std::llround(points * 100)) / 100; }

  void SetFill(QRgb colour) {
    if (state_.fill == colour) return;
    AppendNumber(out_, qRed(colour) / 255.0, 3);
    out_ += ' ';
    AppendNumber(out_, qGreen(colour) / 255.0, 3);
    out_ += ' ';
    AppendNumber(out_, qBlue(colour) / 255.0, 3);
    out_ += " rg\n";
    state_.fill = colour;
  }

  double paperHeight_;
  PdfFonts& fonts_;
  GlyphUse& used_;
  LineShaper shaper_;
  State state_;
  QPointF moved_;  // where the text line was last moved to within a text object, in points
  std::string out_;
};

PdfPageContent::PdfPageContent(double paperHeight, PdfFonts& fonts, GlyphUse& used)
    : stream_(std::make_unique<Stream>(paperHeight, fonts, used)) {}

PdfPageContent::~PdfPageContent() = default;

const std::string& PdfPageContent::Of(const PdfPageItems& page) {
  stream_->Start();
  for (size_t i = 0; i < page.count; ++i) {
    const LayoutItem& item = page.items[i];
    if (item.kind == ElementKind::Text || item.kind == ElementKind::Field) stream_->Text(item, page.fonts[i]);
    else stream_->Shape(item);
  }
  return stream_->Content();
}

}  // namespace report
