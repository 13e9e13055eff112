#include "platform/report/engine/PageRenderer.h"

#include <QFont>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <malloc.h>

#include <algorithm>

#include "platform/report/engine/LayoutPainter.h"
#include "platform/report/engine/PdfWriter.h"
#include "platform/report/engine/ReportError.h"
#include "platform/winenv/WriteFailure.h"

namespace report {
namespace {

constexpr double kMargin = 36;           // points
constexpr double kLargestFont = 9;       // points
constexpr double kCharWidthPerEm = 0.6;  // advance of a fixed-pitch font
constexpr double kLineSpacing = 1.35;    // line height per font size
constexpr int kSubreportIndent = 4;      // characters
constexpr int kPdfResolution = 1200;
constexpr int kPageNumberRoom = 16;      // characters beside the page footer for "Page N of M"

using Line = PageRenderer::Line;

// Qt's PDF writer (which also feeds a printer) takes a scratch buffer of ten
// megabytes for each page it compresses and frees it again; by default the C
// library hands such a buffer back to the system and asks for it anew every
// page, which cost more than drawing the page. While pages are written, the
// heap keeps what it has (up to what the process has in use anyway); the
// defaults come back afterwards.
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

bool AllEmpty(const CellLine& cells) {
  return std::all_of(cells.begin(), cells.end(), [](const Cell& cell) { return cell.Text().isEmpty(); });
}

int LineWidth(const std::vector<ColumnLayout>& columns) {
  int width = 0;
  for (const ColumnLayout& column : columns) width += column.width + 1;
  return std::max(0, width - 1);
}

// Flattens a report (or a subreport, indented) into the lines that flow
// through the pages' bodies.
class BodyBuilder {
 public:
  BodyBuilder(std::vector<std::vector<ColumnLayout>>& columnSets, std::vector<Line>& lines)
      : columnSets_(columnSets), lines_(lines) {}

  void Subreport(const ReportContent& content, int indent) {
    const int set = AddColumnSet(content.columns);
    Text(content.title, indent, true, true);
    Text(content.pageHeader, indent, false, true);
    Text(content.reportHeader, indent, false, true);
    Subreports(content.body.headerSubreports, indent);
    Captions(content.columns, set, indent);
    Body(content.body, set, indent);
    Closing(content, set, indent);
    Text(content.pageFooter, indent, false, false);
  }

  void MainBody(const ReportContent& content) {
    Subreports(content.body.headerSubreports, 0);
    Body(content.body, 0, 0);
    Closing(content, 0, 0);
  }

  void Captions(const std::vector<ColumnLayout>& columns, int set, int indent) {
    if (columns.empty()) return;
    QStringList captions;
    for (const ColumnLayout& column : columns) captions << column.caption;
    lines_.push_back({Line::Kind::Cells, indent, {}, captions, set, true, true});
    lines_.push_back({Line::Kind::Rule, indent, {}, {}, set, false, true});
  }

  int AddColumnSet(const std::vector<ColumnLayout>& columns) {
    columnSets_.push_back(columns);
    return static_cast<int>(columnSets_.size()) - 1;
  }

 private:
  void Text(const QString& text, int indent, bool bold, bool keepWithNext) {
    if (!text.isEmpty()) lines_.push_back({Line::Kind::Text, indent, text, {}, 0, bold, keepWithNext});
  }

  void Totals(const CellLine& totals, int set, int indent) {
    if (!AllEmpty(totals)) lines_.push_back({Line::Kind::Cells, indent, {}, {}, set, true, false, &totals});
  }

  void Body(const GroupContent& group, int set, int indent) {
    for (const CellLine& detail : group.details)
      lines_.push_back({Line::Kind::Cells, indent, {}, {}, set, false, false, &detail});
    for (const GroupContent& child : group.groups) {
      Text(child.header, indent, true, true);
      Subreports(child.headerSubreports, indent);
      Body(child, set, indent);
      Text(child.footer, indent, false, !AllEmpty(child.totals));
      Totals(child.totals, set, indent);
      Subreports(child.footerSubreports, indent);
    }
  }

  void Closing(const ReportContent& content, int set, int indent) {
    if (!content.columns.empty()) lines_.push_back({Line::Kind::Rule, indent, {}, {}, set, !AllEmpty(content.body.totals), false});
    Totals(content.body.totals, set, indent);
    Subreports(content.body.footerSubreports, indent);
    Text(content.reportFooter, indent, false, false);
  }

  void Subreports(const std::vector<SubreportContent>& subreports, int indent) {
    for (const SubreportContent& subreport : subreports)
      for (const ReportContent& instance : subreport.instances) Subreport(instance, indent + kSubreportIndent);
  }

  std::vector<std::vector<ColumnLayout>>& columnSets_;
  std::vector<Line>& lines_;
};

int WidestLine(const std::vector<Line>& lines, const std::vector<std::vector<ColumnLayout>>& columnSets) {
  int widest = 0;
  for (const Line& line : lines) {
    const int width = line.kind == Line::Kind::Text ? static_cast<int>(line.text.size()) : LineWidth(columnSets[line.columnSet]);
    widest = std::max(widest, line.indent + width);
  }
  return widest;
}

int TextAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Left: break;
  }
  return Qt::AlignLeft;
}

}  // namespace

PageRenderer::PageRenderer(const ReportContent& content) : pageFooter_(content.pageFooter), layout_(content.layout) {
  if (layout_) return;
  BodyBuilder builder(columnSets_, body_);
  builder.AddColumnSet(content.columns);
  if (!content.title.isEmpty()) reportHeader_.push_back({Line::Kind::Text, 0, content.title, {}, 0, true, false});
  if (!content.reportHeader.isEmpty()) reportHeader_.push_back({Line::Kind::Text, 0, content.reportHeader, {}, 0, false, false});
  if (!content.pageHeader.isEmpty()) pageHeader_.push_back({Line::Kind::Text, 0, content.pageHeader, {}, 0, false, false});
  BodyBuilder(columnSets_, pageHeader_).Captions(content.columns, 0, 0);
  builder.MainBody(content);

  // A long text is cut by nothing, so the font shrinks until the widest line
  // of any section fits between the margins.
  int widest = std::max({WidestLine(reportHeader_, columnSets_), WidestLine(pageHeader_, columnSets_),
                         WidestLine(body_, columnSets_), static_cast<int>(pageFooter_.size()) + kPageNumberRoom, 1});
  const double usable = PageSize().width() - 2 * kMargin;
  fontSize_ = std::min(kLargestFont, usable / (widest * kCharWidthPerEm));
  Paginate();
}

QSizeF PageRenderer::PageSize() { return QPageSize(QPageSize::A4).size(QPageSize::Point); }

QSizeF PageRenderer::PaperSize() const { return layout_ ? layout_.Paper() * kPointsPerMillimetre : PageSize(); }

bool PageRenderer::HasPage(int page) const {
  if (layout_) return page >= 1 && layout_.Page(page - 1) != nullptr;
  return page >= 1 && page <= PageCount();
}

int PageRenderer::Capacity(bool firstPage) const {
  const double lineHeight = fontSize_ * kLineSpacing;
  const int fixedLines = static_cast<int>(pageHeader_.size() + (firstPage ? reportHeader_.size() : 0)) + 2;  // + footer and its gap
  const int lines = static_cast<int>((PageSize().height() - 2 * kMargin) / lineHeight) - fixedLines;
  return std::max(1, lines);
}

// Fills each page in turn; a line that must stay with the next (a group
// header, a caption) moves to the next page rather than end one, unless the
// whole chain could never fit on a page.
void PageRenderer::Paginate() {
  const int total = static_cast<int>(body_.size());
  int next = 0;
  do {
    const int capacity = Capacity(pages_.empty());
    int end = std::min(total, next + capacity);
    if (end < total) {
      int cut = end;
      while (cut > next && body_[cut - 1].keepWithNext) --cut;
      if (cut > next) end = cut;
    }
    pages_.push_back({next, end - next});
    next = end;
  } while (next < total);
}

void PageRenderer::DrawPage(QPainter& painter, int page, const QRectF& target) const {
  if (layout_) {
    if (const LayoutPage* laidOut = page >= 1 ? layout_.Page(page - 1) : nullptr) {
      DrawLayoutPage(painter, layout_.Paper(), *laidOut, target);
    }
    return;
  }
  if (page < 1 || page > PageCount()) return;
  const QSizeF size = PageSize();
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / size.width(), target.height() / size.height());
  painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
  painter.setPen(Qt::black);

  // A font's point size is turned into device pixels before the painter's
  // scale applies, so it is given in the device's points-per-logical-point.
  // The two fonts are made once a page: finding a font costs more than
  // drawing a line with it.
  QFont regular(QStringLiteral("Liberation Mono"));
  regular.setStyleHint(QFont::Monospace);
  regular.setPointSizeF(fontSize_ * 72.0 / painter.device()->logicalDpiY());
  QFont bold = regular;
  bold.setBold(true);
  const Fonts fonts{regular, bold};

  double top = kMargin;
  if (page == 1)
    for (const Line& line : reportHeader_) top = DrawLine(painter, fonts, line, top);
  for (const Line& line : pageHeader_) top = DrawLine(painter, fonts, line, top);
  const PageRange& range = pages_[page - 1];
  for (int i = range.first; i < range.first + range.count; ++i) top = DrawLine(painter, fonts, body_[i], top);

  const double lineHeight = fontSize_ * kLineSpacing;
  const QRectF footer(kMargin, size.height() - kMargin - lineHeight, size.width() - 2 * kMargin, lineHeight);
  DrawLine(painter, fonts, {Line::Kind::Text, 0, pageFooter_, {}, 0, false, false}, footer.top());
  painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                   QStringLiteral("Page %1 of %2").arg(page).arg(PageCount()));
  painter.restore();
}

// Draws one line with its top at top and answers where the next one starts.
double PageRenderer::DrawLine(QPainter& painter, const Fonts& fonts, const Line& line, double top) const {
  const QFont& font = line.bold ? fonts.bold : fonts.regular;
  if (painter.font() != font) painter.setFont(font);

  const double charWidth = fontSize_ * kCharWidthPerEm;
  const double lineHeight = fontSize_ * kLineSpacing;
  const double left = kMargin + line.indent * charWidth;
  const int vertical = Qt::AlignVCenter | Qt::TextSingleLine;
  switch (line.kind) {
    case Line::Kind::Text:
      painter.drawText(QRectF(left, top, PageSize().width() - kMargin - left, lineHeight), Qt::AlignLeft | vertical, line.text);
      break;
    case Line::Kind::Cells: {
      double x = left;
      const std::vector<ColumnLayout>& columns = columnSets_[line.columnSet];
      for (size_t c = 0; c < columns.size(); ++c) {
        const size_t count = line.values ? line.values->size() : static_cast<size_t>(line.cells.size());
        const QString& whole = c >= count ? QString() : line.values ? (*line.values)[c].Text() : line.cells[c];
        const QString text = whole.left(columns[c].width);
        painter.drawText(QRectF(x, top, columns[c].width * charWidth, lineHeight), TextAlignment(columns[c].alignment) | vertical, text);
        x += (columns[c].width + 1) * charWidth;
      }
      break;
    }
    case Line::Kind::Rule: {
      QPen pen(Qt::black);
      pen.setWidthF(line.bold ? 0.8 : 0.4);
      painter.setPen(pen);
      const double y = top + lineHeight / 2;
      painter.drawLine(QPointF(left, y), QPointF(left + LineWidth(columnSets_[line.columnSet]) * charWidth, y));
      painter.setPen(Qt::black);
      break;
    }
  }
  return top + lineHeight;
}

void PaintPages(const ReportContent& content, QPagedPaintDevice& device) {
  const PageRenderer pages(content);
  // Every page is laid out before the first is written: a layout going on
  // between pages would take its many small pieces out of the writer's
  // scratch buffer freed after each page, and the next page's would then
  // come fresh from the system, a cost that grows with the report.
  const int count = pages.PageCount();
  if (content.layout) {
    const QSizeF paper = content.layout.Paper();
    device.setPageOrientation(paper.width() > paper.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  }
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
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw ReportError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
  bool written = true;
  if (content.layout) {
    written = WriteLayoutPdf(content.layout, content.title, file);
  } else {
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(kPdfResolution);
    writer.setTitle(content.title);
    PaintPages(content, writer);
  }
  const qint64 bytes = file.pos();
  // A commit would not notice bytes still buffered that never reached the disk.
  if (!written || !file.flush() || !file.commit())
    throw ReportError(
        QStringLiteral("Cannot write %1: %2").arg(path, winenv::WriteFailure(path, bytes, file.errorString())));
}

}  // namespace report
