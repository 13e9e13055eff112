/*
 * Turns report content into plain text. A banded report is handed whole to RenderLayoutText. Any
 * other report is first given column widths that fit every caption, value and total. TextWriter
 * then writes it top to bottom: title and headers, a caption line between dashed rules, the detail
 * lines group by group, the totals, then the footers. Each subreport instance is written by a
 * nested TextWriter four spaces further in, which works out its own column widths.
 */
#include "platform/report/engine/TextRenderer.h"

#include <QStringList>
#include <algorithm>

#include "platform/report/engine/LayoutText.h"

namespace report {
namespace {

// A value padded to its column, which is never narrower than the value.
QString Fitted(const QString& text, const ColumnLayout& column) {
  // spare is clamped at 0, so a value wider than its column prints whole and the column's
  // neighbours shift right; for example, "abc" centred in 8 gets 2 spaces before it and 3 after.
  const int spare = std::max(0, column.width - static_cast<int>(text.size()));
  switch (column.alignment) {
    case Alignment::Right: return QString(spare, QLatin1Char(' ')) + text;
    case Alignment::Center: return QString(spare / 2, QLatin1Char(' ')) + text + QString(spare - spare / 2, QLatin1Char(' '));
    case Alignment::Left: break;
  }
  return text + QString(spare, QLatin1Char(' '));
}

// Only positions that have both a column and a cell count, so cells beyond the last column are
// ignored and a short line widens only its first columns.
void Widen(std::vector<ColumnLayout>& columns, const CellLine& cells) {
  for (size_t c = 0; c < columns.size() && c < cells.size(); ++c)
    columns[c].width = std::max(columns[c].width, static_cast<int>(cells[c].Text().size()));
}

// Recurses through nested groups and takes in each group's totals; subreports are left out because
// their nested writer sizes its own columns.
void Widen(std::vector<ColumnLayout>& columns, const GroupContent& group) {
  for (const CellLine& line : group.details) Widen(columns, line);
  for (const GroupContent& child : group.groups) Widen(columns, child);
  Widen(columns, group.totals);
}

// Plain text cannot set a value smaller, so a column is as wide as the
// widest of its values, caption and totals: no value loses a character.
std::vector<ColumnLayout> WidenedColumns(const ReportContent& content) {
  std::vector<ColumnLayout> columns = content.columns;
  for (ColumnLayout& column : columns) column.width = std::max(column.width, static_cast<int>(column.caption.size()));
  Widen(columns, content.body);
  return columns;
}

class TextWriter {
 public:
  explicit TextWriter(QString indent) : indent_(std::move(indent)) {}

  // Trailing blanks from padding are chopped, along with an indent that has nothing after it, so
  // an empty text leaves a truly empty line.
  void Line(const QString& text) {
    QString line = indent_ + text;
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    lines_ << line;
  }
  void Optional(const QString& text) {
    if (!text.isEmpty()) Line(text);
  }
  void Cells(const std::vector<ColumnLayout>& columns, const CellLine& cells) {
    QStringList parts;
    // A line with fewer cells than columns is padded with blanks, which keeps the column
    // separators aligned.
    for (size_t c = 0; c < columns.size(); ++c) parts << Fitted(c < cells.size() ? cells[c].Text() : QString(), columns[c]);
    Line(parts.join(QLatin1Char(' ')));
  }

  void Report(const ReportContent& content) {
    Optional(content.title);
    Optional(content.pageHeader);
    Optional(content.reportHeader);
    Subreports(content.body.headerSubreports);
    // The widths are computed once per report, so the captions, both rules, every detail line and
    // the totals all share the same column edges.
    const std::vector<ColumnLayout> columns = WidenedColumns(content);
    CellLine captions;
    QStringList rule;
    for (const ColumnLayout& column : columns) {
      captions.emplace_back(column.caption);
      rule << QString(column.width, QLatin1Char('-'));
    }
    Cells(columns, captions);
    Line(rule.join(QLatin1Char(' ')));
    Body(columns, content.body);
    Line(rule.join(QLatin1Char(' ')));
    // The report totals print under a second copy of the rule, which separates them from the last
    // group.
    Cells(columns, content.body.totals);
    Subreports(content.body.footerSubreports);
    Optional(content.reportFooter);
    Optional(content.pageFooter);
  }

  const QStringList& Lines() const { return lines_; }

 private:
  void Body(const std::vector<ColumnLayout>& columns, const GroupContent& group) {
    for (const CellLine& line : group.details) Cells(columns, line);
    for (const GroupContent& child : group.groups) {
      Optional(child.header);
      Subreports(child.headerSubreports);
      Body(columns, child);
      Optional(child.footer);
      Cells(columns, child.totals);
      Subreports(child.footerSubreports);
    }
  }

  void Subreports(const std::vector<SubreportContent>& subreports) {
    for (const SubreportContent& subreport : subreports) {
      for (const ReportContent& instance : subreport.instances) {
        // Each instance gets its own writer and column widths; its lines are spliced in at this
        // point in the outer report.
        TextWriter inner(indent_ + QStringLiteral("    "));
        inner.Report(instance);
        lines_ << inner.Lines();
      }
    }
  }

  QString indent_;
  QStringList lines_;
};

}  // namespace

QString RenderText(const ReportContent& content) {
  if (content.layout) return RenderLayoutText(*content.layout);
  TextWriter writer{QString()};
  writer.Report(content);
  // Lines are joined with '\n' and a final newline ends the last one.
  return writer.Lines().join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace report
