#include "catalogue/frmCrystal_Report.h"

#include <QScrollArea>
#include <algorithm>
#include <initializer_list>

#include "catalogue/ReportPageView.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/Twips.h"

namespace {

constexpr double kBarHeight = 420;     // twips
constexpr double kButtonWidth = 1000;
constexpr double kButtonHeight = 360;
constexpr double kGap = 60;

}  // namespace

frmCrystal_Report::frmCrystal_Report()
    : Form("frmCrystal_Report"), pageScroll_(new QScrollArea(this)), pageView_(new ReportPageView) {
  SetCaption("Report");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetShowInTaskbar(false);
  SetWindowState(forms::vbMaximized);
  lblNoReport.SetAlignment(forms::vbCenter);
  lblNoReport.SetCaption("There is no report to show yet.");

  cmdFirstPage.SetCaption("|<");
  cmdFirstPage.SetToolTipText("First page");
  cmdPreviousPage.SetCaption("<");
  cmdPreviousPage.SetToolTipText("Previous page");
  cmdNextPage.SetCaption(">");
  cmdNextPage.SetToolTipText("Next page");
  cmdLastPage.SetCaption(">|");
  cmdLastPage.SetToolTipText("Last page");
  cmdFirstPage.Click = [this] { GoToPage(1); };
  cmdPreviousPage.Click = [this] { GoToPage(CurrentPage() - 1); };
  cmdNextPage.Click = [this] { GoToPage(CurrentPage() + 1); };
  cmdLastPage.Click = [this] { GoToPage(PageCount()); };

  pageScroll_->setObjectName("pageScroll");
  pageScroll_->setBackgroundRole(QPalette::Dark);
  pageScroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  pageScroll_->setWidget(pageView_);
  ShowNavigation(false);
}

void frmCrystal_Report::ShowContent(const report::ReportContent& content) {
  pageView_->SetContent(content);
  lblNoReport.SetVisible(false);
  ShowNavigation(true);
  RefreshNavigation();
}

void frmCrystal_Report::Zoom(int percent) { pageView_->SetZoom(percent); }

int frmCrystal_Report::ZoomPercent() const { return pageView_->Zoom(); }

int frmCrystal_Report::CurrentPage() const { return pageView_->Page(); }

int frmCrystal_Report::PageCount() const { return pageView_->PageCount(); }

QWidget* frmCrystal_Report::PageArea() const { return pageView_; }

void frmCrystal_Report::GoToPage(int page) {
  pageView_->ShowPage(page);
  RefreshNavigation();
}

void frmCrystal_Report::ShowNavigation(bool visible) {
  const std::initializer_list<forms::Control*> navigation{&cmdFirstPage, &cmdPreviousPage, &cmdNextPage,
                                                          &cmdLastPage, &lblPage};
  for (forms::Control* control : navigation) control->SetVisible(visible);
  pageScroll_->setVisible(visible);
}

void frmCrystal_Report::RefreshNavigation() {
  const int page = CurrentPage();
  const int count = PageCount();
  lblPage.SetCaption(QString("Page %1 of %2").arg(page).arg(count));
  cmdFirstPage.SetEnabled(page > 1);
  cmdPreviousPage.SetEnabled(page > 1);
  cmdNextPage.SetEnabled(page < count);
  cmdLastPage.SetEnabled(page < count);
}

void frmCrystal_Report::Form_Resize() {
  lblNoReport.Move(0, ScaleHeight() / 3, ScaleWidth(), 600);
  const double buttonTop = (kBarHeight - kButtonHeight) / 2;
  double left = kGap;
  for (forms::CommandButton* button : {&cmdFirstPage, &cmdPreviousPage, &cmdNextPage, &cmdLastPage}) {
    button->Move(left, buttonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth + kGap;
  }
  lblPage.Move(left + kGap, buttonTop + 60, 2400, kButtonHeight - 60);
  const int barPixels = forms::Twips::ToPixels(kBarHeight);
  pageScroll_->setGeometry(0, barPixels, forms::Twips::ToPixels(ScaleWidth()),
                           std::max(0, forms::Twips::ToPixels(ScaleHeight()) - barPixels));
}
