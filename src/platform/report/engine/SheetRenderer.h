#pragma once

#include <QString>

#include "platform/report/engine/ReportContent.h"

namespace report {

// How a report goes into a workbook: laid out as on the page (title,
// headers, group lines, detail rows, totals, footers), or as data only (one
// row of column captions, then one row per detail line).
enum class SheetLayout { Formatted, DataOnly };

// Writes the content as an Excel 97-2003 workbook at path; the file is
// written beside it and put in place only when complete. Throws
// sheet::SheetError when the file cannot be written.
void RenderWorkbook(const ReportContent& content, SheetLayout layout, const QString& path);

}  // namespace report
