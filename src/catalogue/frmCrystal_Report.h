#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/report/engine/ReportContent.h"

class QScrollArea;
class ReportPageView;

// The report viewer window. Until a report is put into it, it shows a line
// saying why there is none; ShowContent replaces that line by the report's
// pages, one at a time, with buttons to move between them.
class frmCrystal_Report : public forms::Form {
 public:
  frmCrystal_Report();

  forms::Label lblNoReport{this, "lblNoReport"};
  forms::CommandButton cmdFirstPage{this, "cmdFirstPage"};
  forms::CommandButton cmdPreviousPage{this, "cmdPreviousPage"};
  forms::CommandButton cmdNextPage{this, "cmdNextPage"};
  forms::CommandButton cmdLastPage{this, "cmdLastPage"};
  forms::Label lblPage{this, "lblPage"};

  void ShowContent(const report::ReportContent& content);
  // The zoom in percent; 100 shows the page at its actual size.
  void Zoom(int percent);
  int ZoomPercent() const;
  int CurrentPage() const;
  int PageCount() const;
  void GoToPage(int page);
  // The widget that shows the page inside the scroll area.
  QWidget* PageArea() const;

 protected:
  void Form_Resize() override;

 private:
  void ShowNavigation(bool visible);
  void RefreshNavigation();

  QScrollArea* pageScroll_;
  ReportPageView* pageView_;
};
