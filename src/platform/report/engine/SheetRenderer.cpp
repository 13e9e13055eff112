#include "platform/report/engine/SheetRenderer.h"

#include <QHash>
#include <algorithm>
#include <map>

#include "platform/report/engine/LayoutSheet.h"
#include "platform/report/engine/SheetCells.h"
#include "platform/report/engine/ValueText.h"
#include "platform/sheet/ContinuedSheet.h"
#include "platform/sheet/NumberCell.h"
#include "platform/sheet/Workbook.h"

namespace report {
namespace {

constexpr int kSheetNameLength = 31;
constexpr int kWidestColumn = 255;  // characters
const QString kCharactersNotInSheetNames = QStringLiteral(":\\/?*[]");

// The title as a sheet name: at most 31 characters, none the spreadsheet
// program refuses, and no apostrophe at either end.
QString SheetName(const QString& title) {
  QString name = title.trimmed().left(kSheetNameLength);
  for (QChar& c : name) {
    if (kCharactersNotInSheetNames.contains(c)) c = QLatin1Char('_');
  }
  if (name.startsWith(QLatin1Char('\''))) name[0] = QLatin1Char('_');
  if (name.endsWith(QLatin1Char('\''))) name[name.size() - 1] = QLatin1Char('_');
  return name.isEmpty() ? QStringLiteral("Report") : name;
}

bool AllEmpty(const CellLine& cells) {
  return std::all_of(cells.begin(), cells.end(), [](const Cell& cell) { return !sheet::IsNumber(cell.value) && cell.Text().isEmpty(); });
}

enum class CellRole { Caption, Detail, Total };

sheet::CellStyle ColumnStyle(const ColumnLayout& column, CellRole role) {
  sheet::CellStyle style;
  style.horizontal = Horizontal(column.alignment);
  style.font.bold = role != CellRole::Detail;
  style.borders.bottom = role == CellRole::Caption;
  return style;
}

// Writes a report's lines one sheet row after another. Subreports start in
// the first column like their report, so each column is as wide as the
// widest report that uses it. The report's own row of captions heads every
// further sheet.
class SheetWriter {
 public:
  explicit SheetWriter(sheet::ContinuedSheet& sheet) : sheet_(sheet) {}

  void Formatted(const ReportContent& content) {
    Text(content.title, true);
    Text(content.reportHeader, false);
    Subreports(content.body.headerSubreports);
    Text(content.pageHeader, false);
    sheet_.RepeatRows(row_, 1);
    Captions(content.columns);
    Group(content.columns, content.body);
    Cells(content.columns, content.body.totals, CellRole::Total);
    Subreports(content.body.footerSubreports);
    Text(content.reportFooter, false);
    Text(content.pageFooter, false);
  }

  void DataOnly(const ReportContent& content) {
    sheet_.RepeatRows(row_, 1);
    Captions(content.columns);
    Details(content.columns, content.body);
  }

  void SetColumnWidths() {
    for (const auto& [column, width] : widths_) sheet_.SetColumnWidth(column, std::min(width, kWidestColumn));
  }

 private:
  void Text(const QString& text, bool bold) {
    if (text.isEmpty()) return;
    sheet::CellStyle style;
    style.font.bold = bold;
    sheet_.SetText(row_++, 0, text, style);
  }

  // Every report and subreport writes its captions once, so this is where
  // the columns learn their widths.
  void Captions(const std::vector<ColumnLayout>& columns) {
    CellLine captions;
    for (size_t c = 0; c < columns.size(); ++c) {
      captions.emplace_back(columns[c].caption);
      int& width = widths_[static_cast<int>(c)];
      width = std::max(width, columns[c].width);
    }
    Cells(columns, captions, CellRole::Caption);
  }

  void Cells(const std::vector<ColumnLayout>& columns, const CellLine& cells, CellRole role) {
    if (role == CellRole::Total && AllEmpty(cells)) return;
    for (size_t c = 0; c < std::min(columns.size(), cells.size()); ++c) {
      const int column = static_cast<int>(c);
      const QVariant value = SheetValue(cells[c].value);
      if (sheet::IsNumber(value)) {
        sheet_.SetNumber(row_, column, value.toDouble(), StyleNumber(columns[c], c, role, &cells[c].format));
      } else if (!cells[c].Text().isEmpty()) {
        sheet_.SetText(row_, column, cells[c].Text(), StyleNumber(columns[c], c, role, nullptr));
      }
    }
    ++row_;
  }

  // The style of a column's cells in a role, with a number format or none:
  // the rows repeat the same few, so each column keeps its last one.
  int StyleNumber(const ColumnLayout& layout, size_t c, CellRole role, const QString* vbFormat) {
    if (lastStyles_.size() <= c) lastStyles_.resize(c + 1);
    LastStyle& last = lastStyles_[c];
    const bool number = vbFormat != nullptr;
    if (last.number < 0 || last.layout != &layout || last.role != role || last.number != number ||
        (number && last.vbFormat != *vbFormat)) {
      sheet::CellStyle style = ColumnStyle(layout, role);
      if (number) style.numberFormat = NumberFormat(*vbFormat);
      last = {&layout, role, number, number ? *vbFormat : QString(), sheet_.StyleNumber(style)};
    }
    return last.style;
  }

  // The spreadsheet's format of each VB format text, worked out once.
  const QString& NumberFormat(const QString& vbFormat) {
    auto known = numberFormats_.find(vbFormat);
    if (known == numberFormats_.end()) known = numberFormats_.insert(vbFormat, SheetNumberFormat(vbFormat));
    return *known;
  }

  void Group(const std::vector<ColumnLayout>& columns, const GroupContent& group) {
    for (const CellLine& line : group.details) Cells(columns, line, CellRole::Detail);
    for (const GroupContent& child : group.groups) {
      Text(child.header, true);
      Subreports(child.headerSubreports);
      Group(columns, child);
      Text(child.footer, false);
      Cells(columns, child.totals, CellRole::Total);
      Subreports(child.footerSubreports);
    }
  }

  void Details(const std::vector<ColumnLayout>& columns, const GroupContent& group) {
    for (const CellLine& line : group.details) Cells(columns, line, CellRole::Detail);
    for (const GroupContent& child : group.groups) Details(columns, child);
  }

  void Subreports(const std::vector<SubreportContent>& subreports) {
    for (const SubreportContent& subreport : subreports) {
      for (const ReportContent& instance : subreport.instances) Formatted(instance);
    }
  }

  sheet::ContinuedSheet& sheet_;
  int row_ = 0;
  std::map<int, int> widths_;  // characters, by column
  QHash<QString, QString> numberFormats_;
  struct LastStyle {
    const ColumnLayout* layout = nullptr;
    CellRole role = CellRole::Detail;
    int number = -1;  // -1 before the first, then whether it has a number format
    QString vbFormat;
    int style = 0;
  };
  std::vector<LastStyle> lastStyles_;
};

}  // namespace

void RenderWorkbook(const ReportContent& content, SheetLayout layout, const QString& path, int rowsPerSheet) {
  sheet::Workbook book;
  sheet::ContinuedSheet sheet(book, SheetName(content.title), rowsPerSheet);
  if (content.layout) {
    WriteLayout(*content.layout, layout, sheet);
  } else {
    SheetWriter writer(sheet);
    if (layout == SheetLayout::Formatted) {
      writer.Formatted(content);
    } else {
      writer.DataOnly(content);
    }
    writer.SetColumnWidths();
  }
  sheet.Finish();
  book.Save(path);
}

}  // namespace report
