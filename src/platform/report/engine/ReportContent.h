#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/report/engine/PageLayout.h"
#include "platform/report/engine/ReportDefinition.h"
#include "platform/report/engine/ReportLayout.h"

// A report's rows computed once, ready for any output: the viewer, a printer,
// a spreadsheet or plain text all render from this.
namespace report {

// A value of a column, or a fixed text (a caption). A value is formatted as
// its column says when its text is first read, so that a report of many
// pages formats only the cells that are drawn or written.
class Cell {
 public:
  Cell() = default;
  explicit Cell(QString text) : text_(std::move(text)) {}
  Cell(QVariant value, QString format) : value(std::move(value)), format(std::move(format)) {}
  // A value whose text is made otherwise than through its format: a total
  // of figures, exact however large.
  Cell(QVariant value, QString format, QString text)
      : value(std::move(value)), format(std::move(format)), text_(std::move(text)) {}

  const QString& Text() const;

  QVariant value;  // the raw value (an invalid QVariant for Null)
  QString format;  // the VB format text made from value; empty when none

 private:
  mutable std::optional<QString> text_;
};

using CellLine = std::vector<Cell>;  // one cell per column

struct ColumnLayout {
  QString caption;
  int width;
  Alignment alignment;
};

struct ReportContent;

struct SubreportContent {
  QString name;
  std::vector<ReportContent> instances;  // one per placement: per group, or one
};

// The rows of one group, or of the whole report (then header and footer are
// empty and the totals are the grand totals).
struct GroupContent {
  QVariant key;
  QString header;
  QString footer;
  std::vector<GroupContent> groups;  // the next group level, when there is one
  std::vector<CellLine> details;     // the rows, when this is the innermost level
  CellLine totals;                   // sums and counts; empty text for columns without one
  int rowCount = 0;
  std::vector<SubreportContent> headerSubreports;
  std::vector<SubreportContent> footerSubreports;
};

struct ReportContent {
  QString title;
  std::vector<ColumnLayout> columns;
  QString pageHeader, pageFooter, reportHeader, reportFooter;
  GroupContent body;
  ReportLayout layout;  // a banded report's pages; null for a column report
  // The document's row keys of a row the report holds, by its position in
  // print order: which records the pages are made of (see
  // ReportDocument::SetRowKeys). Worked out when asked for, as the pages
  // printed ask for those of their rows; null when none were asked for.
  // Throws ReportError for a key that cannot be worked out.
  std::function<QStringList(int position)> rowKeys;
};

}  // namespace report
