#pragma once

#include <QString>

#include "platform/report/engine/ReportContent.h"

// The engine's export format numbers that the catalogue asks for.
constexpr int kExportWorkbook = 30;          // a workbook laid out as the report
constexpr int kExportWorkbookDataOnly = 36;  // a workbook of the detail rows only

// Writes the content to path (a path of this machine) in an export format.
// Throws report::ReportError for an unknown format, sheet::SheetError when
// the file cannot be written.
void ExportContent(const report::ReportContent& content, int formatType, const QString& path);

// Why an export of the content is refused before any file is asked for or
// written: a report without a row would give a workbook of headings alone.
// "" when it may be exported.
QString NothingToExport(const report::ReportContent& content);

// The file name a report's title proposes: a character no file name takes
// ("Date Joined/Ceased Report") becomes a dash.
QString ProposedFileName(const QString& title);

// Asks the user for a format and a file, starting on the desktop under the
// report's title, then writes the content there in the format chosen: the
// prompted export of the viewer's Export button and of the EA details
// listing. The file name gets the format's extension (in place of another
// format's) before a file of that name is replaced, which asks first. The
// message that follows names the file. Returns the path written, or "" when
// the report has no row, the user cancelled or the file could not be written
// (the user is told why).
QString ExportContentWithPrompt(const report::ReportContent& content);
