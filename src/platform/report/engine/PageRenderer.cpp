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

void PaintPages(const ReportContent& content, QPagedPaintDevice& device) {
  const PageRenderer pages(content);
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
  for (int number = 1; number <= count; ++number) {
    if (number > 1) device.newPage();
    pages.DrawPage(painter, number, page);
  }
  painter.end();
}

void RenderPdf(const ReportContent& content, const QString& path) {
  // What no file may replace (a folder, a pipe, a read-only file) is refused
  // before anything is written, as every written file's name is.
  if (const QString refusal = winenv::PendingFile::Refusal(path); !refusal.isEmpty())
    throw ReportError(QStringLiteral("Cannot write %1: %2.").arg(path, refusal));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw ReportError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
  const PageRenderer pages(content);
  const bool written = WriteLayoutPdf(pages.Layout(), content.title, file);
  const qint64 bytes = file.pos();
  // A commit would not notice bytes still buffered that never reached the disk.
  if (!written || !file.flush() || !file.commit())
    throw ReportError(
        QStringLiteral("Cannot write %1: %2").arg(path, winenv::WriteFailure(path, bytes, file.errorString())));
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
