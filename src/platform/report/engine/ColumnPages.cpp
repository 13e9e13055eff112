#include "platform/report/engine/ColumnPages.h"

#include <QPageSize>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/report/engine/FigureLines.h"
#include "platform/report/engine/FontFace.h"
#include "platform/report/engine/TextFit.h"
#include "platform/report/engine/TextMeasure.h"

namespace report {
namespace {

// The page's geometry is worked out in points, as a column report's page
// has always been measured, and its items placed in millimetres.
constexpr double kMargin = 36;           // points
constexpr double kLargestFont = 9;       // points
constexpr double kLineSpacing = 1.35;    // line height per font size
constexpr double kThinRule = 0.4;        // points
constexpr double kThickRule = 0.8;       // points
constexpr int kSubreportIndent = 4;      // characters
constexpr int kPageNumberRoom = 16;      // characters beside the page footer for "Page N of M"
// A text of as many characters as its column measures its width but for a
// rounding between two ways of measuring.
constexpr double kFitTolerance = 0.01;   // millimetres

struct Line {
  enum class Kind { Text, Cells, Rule };
  Kind kind = Kind::Text;
  int indent = 0;      // characters
  QString text;        // Text
  QStringList cells;   // Cells: fixed texts (captions) ...
  int columnSet = 0;   // Cells and Rule: which column layout
  bool bold = false;
  bool keepWithNext = false;
  const CellLine* values = nullptr;  // ... or a line of the content, formatted when its page is made
  int rows = 1;  // Cells: the lines of the page it takes, its longest text wrapped in its column
  int row = -1;  // a detail line of the report's own body: its row, as a position in print order
  bool asIs = false;  // Cells: every cell prints its text as it is, on one line (found as the pages are measured)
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
    Body(content.body, set, indent, false);
    Closing(content, set, indent);
    Text(content.pageFooter, indent, false, false);
  }

  void MainBody(const ReportContent& content) {
    Subreports(content.body.headerSubreports, 0);
    Body(content.body, 0, 0, true);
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

  // The report's own details are its rows in print order; a subreport's
  // are none of them.
  void Body(const GroupContent& group, int set, int indent, bool ownRows) {
    for (const CellLine& detail : group.details)
      lines_.push_back({Line::Kind::Cells, indent, {}, {}, set, false, false, &detail, 1, ownRows ? nextRow_++ : -1});
    for (const GroupContent& child : group.groups) {
      Text(child.header, indent, true, true);
      Subreports(child.headerSubreports, indent);
      Body(child, set, indent, ownRows);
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
  int nextRow_ = 0;
};

int WidestLine(const std::vector<Line>& lines, const std::vector<std::vector<ColumnLayout>>& columnSets) {
  int widest = 0;
  for (const Line& line : lines) {
    const int width = line.kind == Line::Kind::Text ? static_cast<int>(line.text.size()) : LineWidth(columnSets[line.columnSet]);
    widest = std::max(widest, line.indent + width);
  }
  return widest;
}

// A line's text is printed on one line: its breaks and tabs as spaces.
QString OneLine(const QString& text) {
  // Nearly every text is one line already: shared as it is, not copied.
  const auto breaks = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'); };
  if (std::none_of(text.cbegin(), text.cend(), breaks)) return text;
  QString line = text;
  std::replace_if(line.begin(), line.end(), breaks, QLatin1Char(' '));
  return line;
}

FontDefinition FixedPitch(double size, bool bold) {
  FontDefinition font;
  font.family = QStringLiteral("Liberation Mono");
  font.size = size;
  font.bold = bold;
  return font;
}

// The advance of the fixed-pitch face's characters per point of its size,
// so that a column's characters fill its width exactly.
double Pitch() {
  const FontFace& face = FontFace::Of(FixedPitch(kLargestFont, false));
  return static_cast<double>(face.Advance(face.Glyph(U'0'))) / face.UnitsPerEm();
}

class ColumnPageSource final : public PageSource {
 public:
  explicit ColumnPageSource(const ReportContent& content)
      : page_(ColumnPageSize()), pageFooter_(OneLine(content.pageFooter)) {
    BodyBuilder builder(columnSets_, body_);
    builder.AddColumnSet(content.columns);
    if (!content.title.isEmpty()) reportHeader_.push_back({Line::Kind::Text, 0, content.title, {}, 0, true, false});
    if (!content.reportHeader.isEmpty()) reportHeader_.push_back({Line::Kind::Text, 0, content.reportHeader, {}, 0, false, false});
    if (!content.pageHeader.isEmpty()) pageHeader_.push_back({Line::Kind::Text, 0, content.pageHeader, {}, 0, false, false});
    BodyBuilder(columnSets_, pageHeader_).Captions(content.columns, 0, 0);
    builder.MainBody(content);

    // A long text is cut by nothing, so the font shrinks until the widest line
    // of any section fits between the margins.
    const int widest = std::max({WidestLine(reportHeader_, columnSets_), WidestLine(pageHeader_, columnSets_),
                                 WidestLine(body_, columnSets_), static_cast<int>(pageFooter_.size()) + kPageNumberRoom, 1});
    const double pitch = Pitch();
    const auto fitting = [&] { return std::min(kLargestFont, (page_.width() - 2 * kMargin) / (widest * pitch)); };
    // A report too wide to be read upright turns its pages across.
    if (fitting() < kSmallestReadableSize) page_.transpose();
    const double fontSize = fitting();
    charWidth_ = fontSize * pitch;
    lineHeight_ = fontSize * kLineSpacing;
    for (const bool bold : {false, true}) {
      for (const Alignment alignment : {Alignment::Left, Alignment::Right, Alignment::Center}) {
        auto style = std::make_shared<ItemStyle>();
        style->font = FixedPitch(fontSize, bold);
        style->alignment = alignment;
        texts_[bold][static_cast<int>(alignment)] = std::move(style);
      }
      auto rule = std::make_shared<ItemStyle>();
      rule->pen = (bold ? kThickRule : kThinRule) * kMillimetresPerPoint;
      rules_[bold] = std::move(rule);
    }
    // A text's line of the font's own height is centred in the taller line of the page.
    textHeight_ = TextMeasure::LineHeight(texts_[0][0]->font);
    textTop_ = (lineHeight_ - textHeight_ * kPointsPerMillimetre) / 2;
    for (std::vector<Line>* lines : {&reportHeader_, &pageHeader_, &body_})
      for (Line& line : *lines) Measure(line);

    layout_.paper = page_ * kMillimetresPerPoint;
    Paginate();
    layout_.pages.resize(pages_.size());
    made_.assign(pages_.size(), false);
    for (size_t p = 0; p < pages_.size(); ++p)
      for (int i = pages_[p].first; i < pages_[p].first + pages_[p].count; ++i)
        if (body_[i].row >= 0) layout_.pages[p].rows.push_back(body_[i].row);
  }

  const PageLayout& Layout() const override { return layout_; }
  int Finished() const override { return static_cast<int>(layout_.pages.size()); }
  bool Done() const override { return true; }
  bool Advance() override { return false; }

  const LayoutPage& FinishedPage(int index) override {
    if (!made_[index]) {
      MakePage(index, layout_.pages[index].items);
      made_[index] = true;
    }
    return layout_.pages[index];
  }

  void Release(int index) override {
    std::vector<LayoutItem>().swap(layout_.pages[index].items);
    made_[index] = false;
  }

 private:
  struct PageRange {
    int first;
    int count;
  };

  static int RowsOf(const std::vector<Line>& lines) {
    int rows = 0;
    for (const Line& line : lines) rows += line.rows;
    return rows;
  }

  int Capacity(bool firstPage) const {
    const int fixedLines = RowsOf(pageHeader_) + (firstPage ? RowsOf(reportHeader_) : 0) + 2;  // + footer and its gap
    const int lines = static_cast<int>((page_.height() - 2 * kMargin) / lineHeight_) - fixedLines;
    return std::max(1, lines);
  }

  // Fills each page in turn; a line that must stay with the next (a group
  // header, a caption) moves to the next page rather than end one, unless the
  // whole chain could never fit on a page.
  void Paginate() {
    const int total = static_cast<int>(body_.size());
    int next = 0;
    do {
      const int capacity = Capacity(pages_.empty());
      int end = std::min(total, next + 1);  // a line taller than a page has one to itself
      for (int rows = end > next ? body_[next].rows : 0; end < total && rows + body_[end].rows <= capacity; ++end)
        rows += body_[end].rows;
      if (end < total) {
        int cut = end;
        while (cut > next && body_[cut - 1].keepWithNext) --cut;
        if (cut > next) end = cut;
      }
      pages_.push_back({next, end - next});
      next = end;
    } while (next < total);
  }

  void MakePage(int index, std::vector<LayoutItem>& items) const {
    double top = kMargin;
    if (index == 0)
      for (const Line& line : reportHeader_) top = Place(items, line, top);
    for (const Line& line : pageHeader_) top = Place(items, line, top);
    const PageRange& range = pages_[index];
    for (int i = range.first; i < range.first + range.count; ++i) top = Place(items, body_[i], top);

    const double footerTop = page_.height() - kMargin - lineHeight_;
    Text(items, pageFooter_, kMargin, footerTop, page_.width() - 2 * kMargin, false, Alignment::Left);
    Text(items, QStringLiteral("Page %1 of %2").arg(index + 1).arg(pages_.size()), kMargin, footerTop,
         page_.width() - 2 * kMargin, false, Alignment::Right);
  }

  // Places one line with its top at top and answers where the next one starts.
  double Place(std::vector<LayoutItem>& items, const Line& line, double top) const {
    const double left = kMargin + line.indent * charWidth_;
    switch (line.kind) {
      case Line::Kind::Text:
        Text(items, OneLine(line.text), left, top, page_.width() - kMargin - left, line.bold, Alignment::Left);
        break;
      case Line::Kind::Cells: {
        double x = left;
        const std::vector<ColumnLayout>& columns = columnSets_[line.columnSet];
        const size_t count = line.values ? line.values->size() : static_cast<size_t>(line.cells.size());
        for (size_t c = 0; c < columns.size(); ++c) {
          if (c < count)
            Text(items, PrintedCell(line, c, columns[c].width), x, top, columns[c].width * charWidth_, line.bold,
                 columns[c].alignment);
          x += (columns[c].width + 1) * charWidth_;
        }
        return top + line.rows * lineHeight_;
      }
      case Line::Kind::Rule: {
        const double y = (top + lineHeight_ / 2) * kMillimetresPerPoint;
        const double width = LineWidth(columnSets_[line.columnSet]) * charWidth_;
        LayoutItem rule;
        rule.kind = ElementKind::Line;
        rule.rect = QRectF(left * kMillimetresPerPoint, y, width * kMillimetresPerPoint, 0);
        rule.style = rules_[line.bold];
        items.push_back(std::move(rule));
        break;
      }
    }
    return top + lineHeight_;
  }

  static QString CellText(const Line& line, size_t column) {
    return OneLine(line.values ? (*line.values)[column].Text() : line.cells[column]);
  }

  // Whether a cell holds a text (a caption, a name), which wraps in its
  // column, rather than a number or a date, which is set smaller instead.
  static bool IsText(const Line& line, size_t column) {
    return !line.values || (*line.values)[column].value.typeId() == QMetaType::QString;
  }

  // A cell's text broken into the lines it prints on; none where it prints
  // as it is, on one line, as nearly every cell does. A text too wide for
  // its column wraps onto further lines of its row at its spaces (a word
  // wider than the column is broken at its edge), rather than be set smaller
  // than the report's font. A figure (or a date) wider than its column keeps
  // to its line, set smaller, while that reads, and a figure that would be
  // set under the smallest readable size wraps at its group separators at
  // the report's font instead (its width counted in characters, the face's
  // pitch being fixed).
  QStringList BrokenLines(const Line& line, size_t column, int columnWidth, const QString& text) const {
    const FontDefinition& font = texts_[line.bold][0]->font;
    const double width = columnWidth * charWidth_ * kMillimetresPerPoint;
    if (IsText(line, column))
      return measure_.Width(text, font) <= width + kFitTolerance ? QStringList() : measure_.Wrap(text, font, width);
    if (text.size() * SmallestFittedSize(font.size) <= columnWidth * font.size) return {};
    return FigureLines(text, font, width, measure_);
  }

  // A cell as it prints: its text, or its lines one under another.
  QString PrintedCell(const Line& line, size_t column, int columnWidth) const {
    const QString text = CellText(line, column);
    if (line.asIs) return text;
    const QStringList lines = BrokenLines(line, column, columnWidth, text);
    return lines.isEmpty() ? text : lines.join(QLatin1Char('\n'));
  }

  // The lines of the page a line takes, as many as its tallest cell's, and
  // whether every cell prints as it is: the cells of the pages made are not
  // measured again.
  void Measure(Line& line) const {
    line.rows = 1;
    line.asIs = true;
    if (line.kind != Line::Kind::Cells) return;
    const std::vector<ColumnLayout>& columns = columnSets_[line.columnSet];
    const size_t count = std::min(columns.size(), line.values ? line.values->size() : static_cast<size_t>(line.cells.size()));
    for (size_t c = 0; c < count; ++c) {
      const QStringList lines = BrokenLines(line, c, columns[c].width, CellText(line, c));
      line.rows = std::max(line.rows, static_cast<int>(lines.size()));
      line.asIs = line.asIs && lines.isEmpty();
    }
  }

  // A text wider than its box (a figure that cannot wrap, wider than its
  // column) keeps every character: it is set in a font as much smaller as it
  // takes to fit, to a tenth of a point, and so stays one character clear of
  // its neighbours.
  void FitToBox(LayoutItem& item) const {
    const FontDefinition& font = item.style->font;
    const double width = measure_.Width(item.text, font);
    if (width <= item.rect.width() + kFitTolerance) return;
    auto style = std::make_shared<ItemStyle>(*item.style);
    style->font.size = std::floor(font.size * item.rect.width() / width * 10) / 10;
    item.style = std::move(style);
  }

  // A text of one line in a box of the line's height (points), left where it is empty.
  void Text(std::vector<LayoutItem>& items, const QString& text, double left, double top, double width, bool bold,
            Alignment alignment) const {
    if (text.isEmpty()) return;
    LayoutItem item;
    item.kind = ElementKind::Text;
    item.rect = QRectF(left * kMillimetresPerPoint, (top + textTop_) * kMillimetresPerPoint, width * kMillimetresPerPoint,
                       textHeight_ * (text.count(QLatin1Char('\n')) + 1));
    item.text = text;
    item.style = texts_[bold][static_cast<int>(alignment)];
    FitToBox(item);
    items.push_back(std::move(item));
  }

  QSizeF page_;  // points
  std::vector<std::vector<ColumnLayout>> columnSets_;  // 0 is the report's own
  std::vector<Line> reportHeader_;
  std::vector<Line> pageHeader_;
  QString pageFooter_;
  std::vector<Line> body_;
  std::vector<PageRange> pages_;
  double charWidth_ = 0;   // points
  double lineHeight_ = 0;  // points
  double textTop_ = 0;     // points below a line's top
  double textHeight_ = 0;  // millimetres
  std::array<std::array<std::shared_ptr<const ItemStyle>, 3>, 2> texts_;  // by bold, then alignment
  std::array<std::shared_ptr<const ItemStyle>, 2> rules_;                 // by bold
  PageLayout layout_;
  std::vector<bool> made_;
  mutable TextMeasure measure_;  // its cache of metrics only
};

}  // namespace

QSizeF ColumnPageSize() { return QPageSize(QPageSize::A4).size(QPageSize::Point); }

ReportLayout ColumnPages(const ReportContent& content) {
  return ReportLayout(std::make_shared<ColumnPageSource>(content));
}

}  // namespace report
