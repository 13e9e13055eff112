#pragma once

#include <optional>
#include <vector>

#include "catalogue/ViewerPrintMarks.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/report/engine/ReportContent.h"

class QScrollArea;
class ReportPageView;

namespace report {
class ReportDocument;
}

// The report viewer window. It is handed the report a request opened (or
// none, with the reason) and shows its pages, one at a time, with buttons to
// move between them, a zoom list, Print and Export. Without a report it
// shows a line saying why there is none.
class frmCrystal_Report : public forms::Form {
 public:
  frmCrystal_Report();

  forms::Label lblNoReport{this, "lblNoReport"};
  forms::CommandButton cmdFirstPage{this, "cmdFirstPage"};
  forms::CommandButton cmdPreviousPage{this, "cmdPreviousPage"};
  forms::CommandButton cmdNextPage{this, "cmdNextPage"};
  forms::CommandButton cmdLastPage{this, "cmdLastPage"};
  forms::Label lblPage{this, "lblPage"};
  forms::ComboBox cboZoom{this, "cboZoom"};
  forms::CommandButton cmdPrint{this, "cmdPrint"};
  forms::CommandButton cmdExport{this, "cmdExport"};

  // The report to show next; null when the request opened none, and then
  // reason is the line shown in its place.
  void SetReportSource(report::ReportDocument* report, const QString& reason = {});
  // Reads the report's rows and shows its first page, or says why it cannot.
  void ViewReport();
  // Shows computed pages, without a report behind them.
  void ShowContent(report::ReportContent content);
  // The pages shown; none while the viewer shows no report.
  const std::optional<report::ReportContent>& Content() const { return content_; }

  // The zoom in percent; 100 shows the page at its actual size.
  void Zoom(int percent);
  int ZoomPercent() const;
  int CurrentPage() const;
  // The pages laid out so far: a long banded report counts the rest while
  // its first page shows, and the page line says "Page 1 of 12+" until then.
  int PageCount() const;
  void GoToPage(int page);
  // The widget that shows the page inside the scroll area.
  QWidget* PageArea() const;

  // The print event, raised once the pages went to the printer (or the PDF
  // file): while a monthly return leads the run, marks the employees whose
  // lines they hold as printed, printedRows being the report's rows on them
  // (report::PrintedPages).
  void OnViewerPrint(const std::vector<int>& printedRows);
  // The Print button: the printer dialog, then, once it is accepted, the
  // pages and the print event.
  void PrintReport();
  // The Export button: the user picks a format and a file.
  void ExportReport();

 protected:
  void Form_Resize() override;
  void Form_Unload(bool& Cancel) override;

 private:
  void ShowPages(report::ReportContent content);
  void ShowNoReport(const QString& reason);
  void ShowLayoutFailure(const QString& error);
  void ShowNavigation(bool visible);
  void RefreshNavigation();

  QScrollArea* pageScroll_;
  ReportPageView* pageView_;
  report::ReportDocument* source_ = nullptr;
  QString noReportReason_;
  std::optional<report::ReportContent> content_;
  // The return whose marks the pages print, when they are a return's.
  std::optional<ViewedReturn> viewedReturn_;
};
