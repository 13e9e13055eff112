#include "platform/report/engine/TextRenderer.h"

#include <QStringList>

#include "platform/report/engine/LayoutText.h"

namespace report {
namespace {

QString Fitted(const QString& text, const ColumnLayout& column) {
  const QString cut = text.left(column.width);
  const int spare = column.width - static_cast<int>(cut.size());
  switch (column.alignment) {
    case Alignment::Right: return QString(spare, QLatin1Char(' ')) + cut;
    case Alignment::Center: return QString(spare / 2, QLatin1Char(' ')) + cut + QString(spare - spare / 2, QLatin1Char(' '));
    case Alignment::Left: break;
  }
  return cut + QString(spare, QLatin1Char(' '));
}

class TextWriter {
 public:
  explicit TextWriter(QString indent) : indent_(std::move(indent)) {}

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
    for (size_t c = 0; c < columns.size(); ++c) parts << Fitted(c < cells.size() ? cells[c].Text() : QString(), columns[c]);
    Line(parts.join(QLatin1Char(' ')));
  }

  void Report(const ReportContent& content) {
    Optional(content.title);
    Optional(content.pageHeader);
    Optional(content.reportHeader);
    Subreports(content.body.headerSubreports);
    CellLine captions;
    QStringList rule;
    for (const ColumnLayout& column : content.columns) {
      captions.emplace_back(column.caption);
      rule << QString(column.width, QLatin1Char('-'));
    }
    Cells(content.columns, captions);
    Line(rule.join(QLatin1Char(' ')));
    Body(content, content.body);
    Line(rule.join(QLatin1Char(' ')));
    Cells(content.columns, content.body.totals);
    Subreports(content.body.footerSubreports);
    Optional(content.reportFooter);
    Optional(content.pageFooter);
  }

  const QStringList& Lines() const { return lines_; }

 private:
  void Body(const ReportContent& content, const GroupContent& group) {
    for (const CellLine& line : group.details) Cells(content.columns, line);
    for (const GroupContent& child : group.groups) {
      Optional(child.header);
      Subreports(child.headerSubreports);
      Body(content, child);
      Optional(child.footer);
      Cells(content.columns, child.totals);
      Subreports(child.footerSubreports);
    }
  }

  void Subreports(const std::vector<SubreportContent>& subreports) {
    for (const SubreportContent& subreport : subreports) {
      for (const ReportContent& instance : subreport.instances) {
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
  return writer.Lines().join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace report
