#include "catalogue/frmCrystal_Report.h"

#include <QPrinter>
#include <QScrollArea>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "catalogue/ReportComputation.h"
#include "catalogue/ReportExport.h"
#include "catalogue/ReportPageView.h"
#include "catalogue/ViewerClose.h"
#include "catalogue/ViewerPrintMarks.h"
#include "diskfiles/WrittenFile.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/ChosenPages.h"
#include "platform/forms/Twips.h"
#include "platform/forms/Ui.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/report/engine/ReportError.h"
#include "platform/winenv/WinEnv.h"

namespace {

constexpr double kBarHeight = 420;     // twips
constexpr double kButtonWidth = 1000;
constexpr double kButtonHeight = 360;
constexpr double kGap = 60;
constexpr double kZoomWidth = 1000;
constexpr int kZoomLevels[] = {25, 50, 75, 100, 150, 200};

}  // namespace

frmCrystal_Report::frmCrystal_Report()
    : Form("frmCrystal_Report"), pageScroll_(new QScrollArea(this)), pageView_(new ReportPageView) {
  SetCaption("Report");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetShowInTaskbar(false);
  SetWindowState(forms::vbMaximized);
  lblNoReport.SetAlignment(forms::vbCenter);
  // A long path in the reason wraps rather than running past the window.
  lblNoReport.SetWordWrap(true);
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
  cmdLastPage.Click = [this] {
    try {
      pageView_->CountPages();
    } catch (const report::ReportError& error) {
      return ShowLayoutFailure(error.Text());
    }
    GoToPage(PageCount());
  };

  cboZoom.SetStyle(forms::vbComboDropdownList);
  for (int level : kZoomLevels) cboZoom.AddItem(QString("%1%").arg(level));
  cboZoom.SetToolTipText("Zoom");
  cboZoom.Click = [this] {
    if (cboZoom.ListIndex() >= 0) pageView_->SetZoom(kZoomLevels[cboZoom.ListIndex()]);
  };
  cmdPrint.SetCaption("&Print");
  cmdPrint.Click = [this] { PrintReport(); };
  cmdExport.SetCaption("&Export");
  cmdExport.Click = [this] { ExportReport(); };

  pageScroll_->setObjectName("pageScroll");
  pageScroll_->setBackgroundRole(QPalette::Dark);
  pageScroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  pageScroll_->setWidget(pageView_);
  pageView_->PagesAdded = [this] { RefreshNavigation(); };
  pageView_->LayoutFailed = [this](const QString& error) { ShowLayoutFailure(error); };
  ShowNavigation(false);
  Zoom(100);
}

void frmCrystal_Report::SetReportSource(report::ReportDocument* report, const QString& reason) {
  source_ = report;
  noReportReason_ = reason;
}

// A return's report is laid out keeping whose lines it holds, so that its
// print marks what is on the paper.
void frmCrystal_Report::ViewReport() {
  if (!source_) return ShowNoReport(noReportReason_);
  std::optional<ViewedReturn> viewed = ViewingReturn(*source_);
  ComputedReport computed = ComputeReport(*source_);
  if (!computed.content) return ShowNoReport(computed.failure);
  ShowPages(std::move(*computed.content));
  viewedReturn_ = std::move(viewed);
}

void frmCrystal_Report::ShowContent(report::ReportContent content) {
  ShowPages(std::move(content));
  viewedReturn_.reset();
}

void frmCrystal_Report::ShowPages(report::ReportContent content) {
  content_ = std::move(content);
  pageView_->SetContent(*content_);
  lblNoReport.SetVisible(false);
  ShowNavigation(true);
  RefreshNavigation();
}

void frmCrystal_Report::ShowNoReport(const QString& reason) {
  pageView_->Clear();
  content_.reset();
  viewedReturn_.reset();
  lblNoReport.SetCaption(reason);
  lblNoReport.SetVisible(true);
  ShowNavigation(false);
}

// A page of a long report laid out after its first page showed cannot be:
// the report is not shown, as it would not have been had it been laid out
// whole at once.
void frmCrystal_Report::ShowLayoutFailure(const QString& error) {
  const QString name = source_ ? source_->Definition().fileName : content_ ? content_->title : QString();
  ShowNoReport(QStringLiteral("The report \"%1\" could not be produced: %2").arg(name, error));
}

void frmCrystal_Report::Zoom(int percent) {
  pageView_->SetZoom(percent);
  const auto level = std::find(std::begin(kZoomLevels), std::end(kZoomLevels), percent);
  cboZoom.SetListIndex(level == std::end(kZoomLevels) ? -1 : int(level - std::begin(kZoomLevels)));
}

int frmCrystal_Report::ZoomPercent() const { return pageView_->Zoom(); }

int frmCrystal_Report::CurrentPage() const { return pageView_->Page(); }

int frmCrystal_Report::PageCount() const { return pageView_->PageCount(); }

QWidget* frmCrystal_Report::PageArea() const { return pageView_; }

void frmCrystal_Report::GoToPage(int page) {
  try {
    pageView_->ShowPage(page);
  } catch (const report::ReportError& error) {
    return ShowLayoutFailure(error.Text());
  }
  RefreshNavigation();
}

void frmCrystal_Report::OnViewerPrint(const std::vector<int>& printedRows) {
  if (!viewedReturn_ || !content_ || !content_->rowKeys) return;
  std::vector<QStringList> keys;
  keys.reserve(printedRows.size());
  try {
    for (const int row : printedRows) keys.push_back(content_->rowKeys(row));
  } catch (const report::ReportError& error) {
    forms::Ui::Current().MsgBox(
        QStringLiteral("The pages were printed, but none of their lines is marked as printed: %1").arg(error.Text()),
        forms::vbExclamation);
    return;
  }
  MarkPrintedReturn(*viewedReturn_, keys);
}

// The print event (and so the printed marks) follows the pages: a cancelled
// dialog, or pages that could not be printed, mark nothing, and a range of
// pages marks the rows on those pages alone, whatever the copies and their
// order. A PDF file is offered on the desktop, where the clerk finds it, and
// named once written; it holds the copies and the order asked, as paper
// does.
void frmCrystal_Report::PrintReport() {
  if (!content_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(content_->title);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setFullPage(true);
  const QString offered = winenv::DesktopFolder() + QLatin1Char('/') + ProposedFileName(content_->title) + ".pdf";
  if (!forms::Ui::Current().ChoosePrinter(printer, offered)) return;
  const bool toPdfFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  const QPageRanges chosen = forms::ChosenPages(printer, CurrentPage());
  const forms::ChosenOrder asked = forms::ChosenOrderOf(printer);
  const report::PageOrder order{asked.copies, asked.collated, asked.lastPageFirst};
  report::PrintedPages printed;
  try {
    // A PDF file chosen as the printer is written by the report's own PDF
    // writer, as Export writes it: Qt's maps each glyph back to a single
    // character, so shaped text (Tamil) would not read back from its file.
    if (toPdfFile)
      printed = report::RenderPdf(*content_, printer.outputFileName(), chosen, order);
    else
      printed = report::PaintPages(*content_, printer, chosen, order);
  } catch (const report::ReportError& error) {
    forms::Ui::Current().MsgBox(error.Text(), forms::vbExclamation);
    return;
  }
  OnViewerPrint(printed.rows);
  if (toPdfFile)
    forms::Ui::Current().MsgBox(
        diskfiles::WrittenTo(QStringLiteral("The report has been printed to a PDF file."), printer.outputFileName()),
        forms::vbInformation, QStringLiteral("Print"));
}

void frmCrystal_Report::ExportReport() {
  if (content_) ExportContentWithPrompt(*content_);
}

void frmCrystal_Report::Form_Unload(bool&) { CloseTempDatabaseOnViewerClose(); }

void frmCrystal_Report::ShowNavigation(bool visible) {
  const std::initializer_list<forms::Control*> navigation{&cmdFirstPage, &cmdPreviousPage, &cmdNextPage,
                                                          &cmdLastPage, &lblPage, &cboZoom, &cmdPrint, &cmdExport};
  for (forms::Control* control : navigation) control->SetVisible(visible);
  pageScroll_->setVisible(visible);
}

void frmCrystal_Report::RefreshNavigation() {
  const int page = CurrentPage();
  const int count = PageCount();
  const bool counted = pageView_->PagesCounted();
  lblPage.SetCaption(QString("Page %1 of %2%3").arg(page).arg(count).arg(counted ? "" : "+"));
  cmdFirstPage.SetEnabled(page > 1);
  cmdPreviousPage.SetEnabled(page > 1);
  cmdNextPage.SetEnabled(page < count || !counted);
  cmdLastPage.SetEnabled(page < count || !counted);
}

void frmCrystal_Report::Form_Resize() {
  lblNoReport.Move(kGap, ScaleHeight() / 3, std::max(0.0, ScaleWidth() - 2 * kGap), 1200);
  const double buttonTop = (kBarHeight - kButtonHeight) / 2;
  double left = kGap;
  for (forms::CommandButton* button : {&cmdFirstPage, &cmdPreviousPage, &cmdNextPage, &cmdLastPage}) {
    button->Move(left, buttonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth + kGap;
  }
  lblPage.Move(left + kGap, buttonTop + 60, 2400, kButtonHeight - 60);
  left += 2400 + 2 * kGap;
  cboZoom.Move(left, buttonTop, kZoomWidth, kButtonHeight);
  left += kZoomWidth + 2 * kGap;
  for (forms::CommandButton* button : {&cmdPrint, &cmdExport}) {
    button->Move(left, buttonTop, kButtonWidth, kButtonHeight);
    left += kButtonWidth + kGap;
  }
  const int barPixels = forms::Twips::ToPixels(kBarHeight);
  pageScroll_->setGeometry(0, barPixels, forms::Twips::ToPixels(ScaleWidth()),
                           std::max(0, forms::Twips::ToPixels(ScaleHeight()) - barPixels));
}
