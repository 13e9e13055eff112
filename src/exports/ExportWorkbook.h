#pragma once

#include <QString>

#include "platform/sheet/Worksheet.h"

namespace db {
class Connection;
}

// The export's workbook as the clerk opens it: the rows of the result table
// BreltPayrollExport under a first row of their column names, past what one
// sheet holds onto further sheets that repeat the names, as the report
// workbooks go on.
namespace ExportWorkbook {

// The sheet the rows start on; further sheets add their number to it.
inline constexpr const char* kSheetName = "BreltPayrollExport";

// Writes the result table of the temporary database into a workbook at
// `path`, replacing the file whole once written. Numbers stay numbers, texts
// stay texts, an empty value leaves its cell empty. Throws sheet::SheetError
// when the workbook cannot be written (nothing is left at `path` then but
// what was there). `rowsPerSheet` is less than a sheet holds only in tests.
void Write(db::Connection& temp, const QString& path, int rowsPerSheet = sheet::Worksheet::kRowCount);

}  // namespace ExportWorkbook
