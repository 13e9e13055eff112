#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/report/engine/ReportContent.h"

class QFont;
class QPagedPaintDevice;
class QPainter;

namespace report {

// The content laid out on A4 portrait pages: the title and report header on
// the first page; the page header, the column captions and a footer with
// "Page N of M" on every page; then groups, detail lines, totals, subreports
// and the report footer flowing from page to page. Column widths count
// characters of a fixed-pitch font, which shrinks when the widest line would
// not fit the page.
//
// A banded report's pages are drawn from its computed layout instead
// (LayoutPainter), on the paper its page setup names.
//
// The renderer reads the content's cells when it draws them: the content
// must outlive it.
class PageRenderer {
 public:
  explicit PageRenderer(const ReportContent& content);
  PageRenderer(ReportContent&&) = delete;

  // Every page laid out first.
  int PageCount() const { return static_cast<int>(layout_ ? layout_->pages.size() : pages_.size()); }
  // Whether the page counted from 1 exists, laid out up to it.
  bool HasPage(int page) const;
  // The size in points of a column report's page (A4 portrait).
  static QSizeF PageSize();
  // The size in points of this report's pages, for a caller that sizes a view or an image.
  QSizeF PaperSize() const;
  // Draws the page counted from 1, scaled to fill target (in the painter's
  // coordinates), so one call serves the screen, a printer and a PDF.
  void DrawPage(QPainter& painter, int page, const QRectF& target) const;

  struct Line {
    enum class Kind { Text, Cells, Rule };
    Kind kind = Kind::Text;
    int indent = 0;      // characters
    QString text;        // Text
    QStringList cells;   // Cells: fixed texts (captions) ...
    int columnSet = 0;   // Cells and Rule: which column layout
    bool bold = false;
    bool keepWithNext = false;
    const CellLine* values = nullptr;  // ... or a line of the content, formatted when drawn
  };

 private:
  struct PageRange {
    int first;
    int count;
  };

  void Paginate();
  int Capacity(bool firstPage) const;
  struct Fonts {
    const QFont& regular;
    const QFont& bold;
  };
  double DrawLine(QPainter& painter, const Fonts& fonts, const Line& line, double top) const;

  std::vector<std::vector<ColumnLayout>> columnSets_;  // 0 is the report's own
  std::vector<Line> reportHeader_;
  std::vector<Line> pageHeader_;
  QString pageFooter_;
  std::vector<Line> body_;
  std::vector<PageRange> pages_;
  double fontSize_ = 0;
  ReportLayout layout_;  // a banded report's
};

// Draws every page on a paged device (a printer, a PDF writer), each page
// filling the device's printable area. Throws ReportError when the device
// cannot be painted on or a banded report's page cannot be laid out.
void PaintPages(const ReportContent& content, QPagedPaintDevice& device);

// Writes every page to a PDF at path, through a temporary file beside it that
// replaces path only once the document is complete. Throws ReportError when
// the file cannot be written.
void RenderPdf(const ReportContent& content, const QString& path);

}  // namespace report
