#pragma once

#include <QSizeF>

#include "platform/report/engine/ReportContent.h"
#include "platform/report/engine/ReportLayout.h"

namespace report {

// A column report's pages, as a layout that every output draws from (the
// viewer, a printer, the PDF writer): A4 portrait pages holding the title and
// report header on the first page; the page header, the column captions and a
// footer with "Page N of M" on every page; then groups, detail lines, totals,
// subreports and the report footer flowing from page to page. Column widths
// count characters of a fixed-pitch font, which shrinks when the widest line
// would not fit the page; where it would shrink under the smallest size a
// clerk reads, the pages turn across (A4 landscape). A text wider than its
// column (a caption, a name) wraps onto further lines of its row; a number
// or a date wider than its column is set in a smaller font of its own that
// fits it whole.
//
// The pages are counted at once from their lines; a page's items are made
// (its cells formatted) when the page is first asked for, and again when it
// is asked for after it was released. The content must outlive the layout.
ReportLayout ColumnPages(const ReportContent& content);

// The size in points of a column report's upright page (A4 portrait).
QSizeF ColumnPageSize();

}  // namespace report
