/*
 * Decides what happens to a report once its data are ready by walking a table of predicate and
 * action function pairs. The first predicate that holds builds the ReportHandOver, and a request
 * no row matches is viewed. HandOverRequest only refers to the caller's strings, so it must not
 * outlive the ChooseHandOver call.
 */
#include "catalogue/ReportHandOver.h"

#include <QStringList>

#include "catalogue/ReportExport.h"

namespace {

using Kind = ReportHandOver::Kind;

// These are references to the caller's strings, not copies.
struct HandOverRequest {
  const QString& reportName;
  const QString& tag;
  const QString& field5;
  const QString& field1;
};

struct HandOverRow {
  bool (*holds)(const HandOverRequest&);
  ReportHandOver (*action)(const HandOverRequest&);
};

bool IsSummaryByUnitOrProject(const HandOverRequest& request) {
  return request.reportName == QLatin1String("Daily PaySlip Summary By Project") ||
         request.reportName == QLatin1String("Monthly PaySlip Summary");
}

// A default ReportHandOver is Kind::View with no format or file.
ReportHandOver View(const HandOverRequest&) { return {}; }

// Tested in order; the first row that holds decides, and a request no row
// names is viewed.
const HandOverRow kHandOverRows[] = {
    {[](const HandOverRequest& r) { return r.reportName == QLatin1String("Business Unit Summary - Export"); },
     [](const HandOverRequest&) { return ReportHandOver{Kind::Export, kExportWorkbook, "C:\\Book1.xls", false}; }},
    {[](const HandOverRequest& r) {
       // This row must stay above the plain Employee Detail Listing row, which would otherwise
       // view the export request.
       return r.reportName == QLatin1String("Employee Detail Listing") && r.tag == QLatin1String("Export");
     },
     [](const HandOverRequest&) {
       return ReportHandOver{Kind::Export, kExportWorkbookDataOnly, "C:\\EmployeeDetails.xls", true};
     }},
    {[](const HandOverRequest& r) { return r.reportName == QLatin1String("Employee Detail Listing"); }, View},
    {[](const HandOverRequest& r) { return IsSummaryByUnitOrProject(r) && r.field5 == QLatin1String("Yes"); },
     [](const HandOverRequest& r) {
       // The first text field names the file; for example, field1 "PRJ01" gives
       // "C:\Book-PRJ01.xls".
       return ReportHandOver{Kind::Export, kExportWorkbook, "C:\\Book-" + r.field1 + ".xls", false};
     }},
    {IsSummaryByUnitOrProject, View},
    {[](const HandOverRequest& r) { return r.reportName == QLatin1String("EA/EC Form") && r.tag.isEmpty(); },
     [](const HandOverRequest&) { return ReportHandOver{Kind::ExportWithPrompt, 0, {}, false}; }},
    {[](const HandOverRequest& r) { return r.reportName == QLatin1String("Daily PaySlip Batch"); },
     [](const HandOverRequest&) { return ReportHandOver{Kind::ZoomThenView, 0, {}, false}; }},
};

}  // namespace

// The captureless lambdas in the table convert to the plain function pointers that HandOverRow
// holds.
ReportHandOver ChooseHandOver(const QString& reportName, const QString& tag, const QString& field5,
                              const QString& field1) {
  const HandOverRequest request{reportName, tag, field5, field1};
  for (const HandOverRow& row : kHandOverRows)
    if (row.holds(request)) return row.action(request);
  return View(request);
}
