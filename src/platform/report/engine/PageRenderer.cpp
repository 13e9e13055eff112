#include "platform/report/engine/PageRenderer.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QBuffer>
#include <QSaveFile>
#include <malloc.h>

#include "platform/report/engine/ColumnPages.h"
#include "platform/report/engine/LayoutPainter.h"
#include "platform/report/engine/PdfWriter.h"
#include "platform/report/engine/ReportError.h"
#include "platform/winenv/PendingFile.h"
#include "platform/winenv/WriteFailure.h"

namespace report {
namespace {

// Qt's print engine writes what it prints as a PDF for the printing system,
// and takes a scratch buffer of ten megabytes for each page it compresses and
// frees it again; by default the C library hands such a buffer back to the
// system and asks for it anew every page, which cost more than drawing the
// page. While pages are printed, the heap keeps what it has (up to what the
// process has in use anyway); the defaults come back afterwards.
class HeapKeptForPages {
 public:
  HeapKeptForPages() {
    mallopt(M_MMAP_THRESHOLD, kScratch);
    mallopt(M_TRIM_THRESHOLD, kKept);
  }
  ~HeapKeptForPages() {
    mallopt(M_MMAP_THRESHOLD, kDefaultThreshold);
    mallopt(M_TRIM_THRESHOLD, kDefaultThreshold);
    malloc_trim(0);
  }
  HeapKeptForPages(const HeapKeptForPages&) = delete;
  HeapKeptForPages& operator=(const HeapKeptForPages&) = delete;

 private:
  static constexpr int kScratch = 32 * 1024 * 1024;        // the largest the C library allows
  static constexpr int kKept = 256 * 1024 * 1024;
  static constexpr int kDefaultThreshold = 128 * 1024;     // the C library's own
};

// The pages chosen that the report has; a choice of none of them is refused
// before anything is printed, saying how many pages there are.
void RequireAChosenPage(const PageRenderer& pages, const QPageRanges& chosen) {
  if (chosen.isEmpty() || pages.HasPage(chosen.firstPage())) return;
  const int count = pages.PageCount();
  throw ReportError(QStringLiteral("The report has %1 page%2, and the pages chosen to print (%3) are not among them: "
                                   "nothing was printed. Choose pages from 1 to %1, or all pages.")
                        .arg(count)
                        .arg(count == 1 ? QString() : QStringLiteral("s"), chosen.toString()));
}

// The pages printed of a report laid out whole, and the rows on them alone.
PrintedPages Printed(const ReportLayout& layout, const QPageRanges& chosen) {
  while (layout.LayOutMore()) {
  }
  enum : char { kNowhere, kPrinted, kLeftOff };
  std::vector<char> rows;
  PrintedPages printed;
  for (int index = 0; index < layout.PagesLaidOut(); ++index) {
    const bool chosenPage = chosen.isEmpty() || chosen.contains(index + 1);
    if (chosenPage) printed.pages.push_back(index + 1);
    for (const int row : layout.RowsOn(index)) {
      if (row >= static_cast<int>(rows.size())) rows.resize(row + 1, kNowhere);
      if (rows[row] != kLeftOff) rows[row] = chosenPage ? kPrinted : kLeftOff;
    }
  }
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    if (rows[row] == kPrinted) printed.rows.push_back(row);
  return printed;
}

}  // namespace

PageRenderer::PageRenderer(const ReportContent& content)
    : layout_(content.layout ? content.layout : ColumnPages(content)) {}

int PageRenderer::PageCount() const {
  while (layout_.LayOutMore()) {
  }
  return layout_.PagesLaidOut();
}

QSizeF PageRenderer::PaperSize() const { return layout_.Paper() * kPointsPerMillimetre; }

bool PageRenderer::HasPage(int page) const { return page >= 1 && layout_.Page(page - 1) != nullptr; }

void PageRenderer::DrawPage(QPainter& painter, int page, const QRectF& target) const {
  if (const LayoutPage* laidOut = page >= 1 ? layout_.Page(page - 1) : nullptr)
    DrawLayoutPage(painter, layout_.Paper(), *laidOut, target);
}

PrintedPages PaintPages(const ReportContent& content, QPagedPaintDevice& device, const QPageRanges& chosen,
                        const PageOrder& order) {
  const PageRenderer pages(content);
  RequireAChosenPage(pages, chosen);
  // Every page is laid out before the first is printed: a layout going on
  // between pages would take its many small pieces out of the print engine's
  // scratch buffer freed after each page, and the next page's would then
  // come fresh from the system, a cost that grows with the report.
  const int count = static_cast<int>(pages.Layout()->pages.size());
  const QSizeF paper = pages.Layout().Paper();
  device.setPageOrientation(paper.width() > paper.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  const HeapKeptForPages heap;
  QPainter painter;
  if (!painter.begin(&device)) throw ReportError(QStringLiteral("The report's pages cannot be drawn on this device."));
  const QRectF page(0, 0, device.width(), device.height());
  std::vector<int> chosenPages;
  for (int number = 1; number <= count; ++number)
    if (chosen.isEmpty() || chosen.contains(number)) chosenPages.push_back(number);
  bool first = true;
  for (const int number : PagesInOrder(chosenPages, order)) {
    if (!first) device.newPage();
    first = false;
    pages.DrawPage(painter, number, page);
  }
  painter.end();
  return Printed(pages.Layout(), chosen);
}

PrintedPages RenderPdf(const ReportContent& content, const QString& path, const QPageRanges& chosen,
                       const PageOrder& order) {
  // What no file may replace (a folder, a pipe, a read-only file) is refused
  // before anything is written, as every written file's name is.
  if (const QString refusal = winenv::PendingFile::Refusal(path); !refusal.isEmpty())
    throw ReportError(QStringLiteral("Cannot write %1: %2.").arg(path, refusal));
  const PageRenderer pages(content);
  RequireAChosenPage(pages, chosen);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw ReportError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
  const bool written = WriteLayoutPdf(pages.Layout(), content.title, file, chosen, order);
  const qint64 bytes = file.pos();
  // A commit would not notice bytes still buffered that never reached the disk.
  if (!written || !file.flush() || !file.commit())
    throw ReportError(
        QStringLiteral("Cannot write %1: %2").arg(path, winenv::WriteFailure(path, bytes, file.errorString())));
  return Printed(pages.Layout(), chosen);
}

QByteArray PdfBytes(const ReportContent& content) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const PageRenderer pages(content);
  if (!WriteLayoutPdf(pages.Layout(), content.title, buffer))
    throw ReportError(QStringLiteral("The report's pages cannot be written as a PDF document."));
  return buffer.data();
}

}  // namespace report
