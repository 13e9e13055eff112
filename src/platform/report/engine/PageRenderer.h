#pragma once

#include <QByteArray>
#include <QPageRanges>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "platform/report/engine/PageOrder.h"
#include "platform/report/engine/ReportContent.h"
#include "platform/report/engine/ReportLayout.h"

class QPagedPaintDevice;
class QPainter;

namespace report {

// A report's pages: a banded report's computed layout, on the paper its page
// setup names, or the pages a column report flows onto (ColumnPages), so that
// the screen, a printer and the PDF draw the same items.
//
// The renderer reads the content's cells when it draws them: the content
// must outlive it.
class PageRenderer {
 public:
  explicit PageRenderer(const ReportContent& content);
  PageRenderer(ReportContent&&) = delete;

  // How many pages there are, the whole report laid out to count them.
  int PageCount() const;
  // Whether the page counted from 1 exists, laid out up to it.
  bool HasPage(int page) const;
  // The size in points of this report's pages, for a caller that sizes a view or an image.
  QSizeF PaperSize() const;
  // Draws the page counted from 1, scaled to fill target (in the painter's
  // coordinates), so one call serves the screen and a printer.
  void DrawPage(QPainter& painter, int page, const QRectF& target) const;
  // The pages, laid out as they are asked for.
  const ReportLayout& Layout() const { return layout_; }

 private:
  ReportLayout layout_;
};

// What a print put on paper: its pages, counted from 1, and the report's
// rows (positions in print order, ReportContent::rowKeys) whose every line
// is on them: a row whose lines run on to a page not printed is not.
struct PrintedPages {
  std::vector<int> pages;
  std::vector<int> rows;
};

// Draws the pages chosen (counted from 1; every page when none is) on a paged
// device (a printer), in the order asked and as many times as the copies
// the program makes, each page filling the device's printable area. Throws
// ReportError when the device cannot be painted on, a banded report's page
// cannot be laid out, or no page chosen is in the report (NoPageChosen),
// before anything is drawn.
PrintedPages PaintPages(const ReportContent& content, QPagedPaintDevice& device, const QPageRanges& chosen = {},
                        const PageOrder& order = {});

// Writes the pages chosen (every page when none is), in the order asked and
// as many times as the copies, to a PDF at path by the engine's own writer
// (WriteLayoutPdf), through a temporary file beside it that replaces path
// only once the document is complete. Throws ReportError when the file
// cannot be written, and before anything is written when no file may
// replace what stands at path (winenv::PendingFile::Refusal) or no page
// chosen is in the report.
PrintedPages RenderPdf(const ReportContent& content, const QString& path, const QPageRanges& chosen = {},
                       const PageOrder& order = {});

// The same PDF as a document in memory, for a caller that writes it where
// it will. Throws ReportError when a page cannot be laid out.
QByteArray PdfBytes(const ReportContent& content);

}  // namespace report
