#pragma once

#include <QString>

#include "platform/report/engine/ReportContent.h"
#include "platform/sheet/Worksheet.h"

namespace report {

// How a report goes into a workbook: laid out as on the page (title,
// headers, group lines, detail rows, totals, footers), or as data only (one
// row of column captions, then one row per detail line).
enum class SheetLayout { Formatted, DataOnly };

// Writes the content as an Excel 97-2003 workbook at path; the file is
// written beside it and put in place only when complete. Rows past what a
// sheet holds (`rowsPerSheet`, fewer only in tests) go on over further
// sheets, each under the heading row (a report's column captions, a laid-out
// report's page header). Throws sheet::SheetError when the file cannot be
// written.
void RenderWorkbook(const ReportContent& content, SheetLayout layout, const QString& path,
                    int rowsPerSheet = sheet::Worksheet::kRowCount);

}  // namespace report
