#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <initializer_list>

#include "PdfText.h"
#include "TempFolder.h"
#include "catalogue/frmCrystal_Report.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "platform/report/engine/DefinitionParser.h"
#include "platform/report/engine/PageRenderer.h"
#include "platform/report/engine/ReportDocument.h"
#include "platform/winenv/WinEnv.h"

namespace {

using forms::Forms;

// A two-column report with enough detail lines to run over several pages.
report::ReportContent ManyLines(int lines) {
  report::ReportContent content;
  content.title = "Advance Listing";
  content.columns = {{"Employee", 20, report::Alignment::Left}, {"Advance", 12, report::Alignment::Right}};
  content.pageHeader = "Demo Company";
  for (int i = 1; i <= lines; ++i)
    content.body.details.push_back(
        {{QString("Employee %1").arg(i), QString()}, {i * 10.0, QStringLiteral("0.00")}});
  content.body.rowCount = lines;
  return content;
}

class ReportViewer : public testing::Test {
 protected:
  void TearDown() override { Forms::Unload<frmCrystal_Report>(); }

  frmCrystal_Report& viewer = Forms::get<frmCrystal_Report>();
};

TEST_F(ReportViewer, ShowsTheFirstPageAtActualSizeInsteadOfTheNoReportLine) {
  const report::ReportContent content = ManyLines(300);
  const int pages = report::PageRenderer(content).PageCount();
  ASSERT_GT(pages, 2);

  viewer.ShowContent(content);

  EXPECT_FALSE(viewer.lblNoReport.Visible());
  EXPECT_EQ(viewer.CurrentPage(), 1);
  EXPECT_EQ(viewer.PageCount(), pages);
  EXPECT_EQ(viewer.lblPage.Caption(), QString("Page 1 of %1").arg(pages));
  EXPECT_EQ(viewer.ZoomPercent(), 100);
  // A4 is 595 by 842 points, 793 by 1123 pixels at 96 dpi.
  EXPECT_EQ(viewer.PageArea()->size(), QSize(793, 1123));
  EXPECT_FALSE(viewer.cmdFirstPage.Enabled());
  EXPECT_FALSE(viewer.cmdPreviousPage.Enabled());
  EXPECT_TRUE(viewer.cmdNextPage.Enabled());
  EXPECT_TRUE(viewer.cmdLastPage.Enabled());
}

TEST_F(ReportViewer, ButtonsMoveBetweenPagesAndStopAtEitherEnd) {
  viewer.ShowContent(ManyLines(300));
  const int last = viewer.PageCount();

  struct Step {
    forms::CommandButton* button;
    int page;
  };
  const Step steps[] = {
      {&viewer.cmdNextPage, 2},     {&viewer.cmdLastPage, last}, {&viewer.cmdNextPage, last},
      {&viewer.cmdPreviousPage, last - 1}, {&viewer.cmdFirstPage, 1}, {&viewer.cmdPreviousPage, 1},
  };
  for (const Step& step : steps) {
    step.button->Press();
    EXPECT_EQ(viewer.CurrentPage(), step.page) << step.button->Name().toStdString();
    EXPECT_EQ(viewer.lblPage.Caption(), QString("Page %1 of %2").arg(step.page).arg(last));
    EXPECT_EQ(viewer.cmdNextPage.Enabled(), step.page < last);
    EXPECT_EQ(viewer.cmdPreviousPage.Enabled(), step.page > 1);
  }
}

TEST_F(ReportViewer, ASinglePageReportLeavesEveryPageButtonDisabled) {
  viewer.ShowContent(ManyLines(3));
  EXPECT_EQ(viewer.lblPage.Caption(), "Page 1 of 1");
  for (forms::CommandButton* button :
       {&viewer.cmdFirstPage, &viewer.cmdPreviousPage, &viewer.cmdNextPage, &viewer.cmdLastPage})
    EXPECT_FALSE(button->Enabled()) << button->Name().toStdString();
}

TEST_F(ReportViewer, ZoomScalesThePageAndStaysWithinItsRange) {
  viewer.ShowContent(ManyLines(10));
  struct Case {
    int asked;
    int zoom;
    QSize size;
  };
  const Case cases[] = {{50, 50, {397, 561}}, {200, 200, {1587, 2245}}, {0, 10, {79, 112}}, {1000, 400, {3173, 4491}}};
  for (const Case& c : cases) {
    viewer.Zoom(c.asked);
    EXPECT_EQ(viewer.ZoomPercent(), c.zoom) << c.asked;
    EXPECT_EQ(viewer.PageArea()->size(), c.size) << c.asked;
  }
}

TEST_F(ReportViewer, DrawsThePageWithText) {
  viewer.Move(0, 0, 15000, 12000);
  viewer.ShowContent(ManyLines(300));
  viewer.cmdNextPage.Press();

  const QImage page = viewer.PageArea()->grab().toImage();
  int dark = 0;
  for (int y = 0; y < page.height(); y += 2)
    for (int x = 0; x < page.width(); x += 2) dark += qGray(page.pixel(x, y)) < 128;
  EXPECT_GT(dark, 100) << "the page shows no text";

  const QString folder = QString(BRELTPAY_VIEWER_RENDERS);
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(viewer.grab().save(folder + "/viewer-page-2.png"));
}

// Printing a report of columns to a PDF file writes the pages the viewer
// shows, through the report's own PDF writer as Export does: every page,
// and a Tamil name that reads back as written (its vowel sign drawn before
// its consonant), which glyphs mapped back one character each would not give.
TEST_F(ReportViewer, PrintingToAPdfFileWritesThePagesShown) {
  report::ReportContent content = ManyLines(300);
  const QString tamil = QString::fromUtf8("GOPAL கோபால்");
  content.body.details.front().front() = report::Cell(tamil);
  viewer.ShowContent(content);
  TempFolder folder;
  const QString pdf = folder.File("printed.pdf");
  auto& ui = dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current());
  ui.Clear();
  ui.AnswerPrinter(pdf);
  viewer.cmdPrint.Click();

  const QStringList pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), viewer.PageCount());
  EXPECT_TRUE(pages.first().contains(tamil)) << pages.first().toStdString();
  EXPECT_TRUE(pages.last().contains("Employee 300"));
  EXPECT_TRUE(pages.last().contains(QString("Page %1 of %1").arg(viewer.PageCount())));
}

// A home of the test's own, so that the desktop the viewer offers is the
// test's and not the machine's.
class OwnHome {
 public:
  OwnHome() : savedHome_(qgetenv("HOME")) {
    qputenv("HOME", home_.Path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home_.File("config").toUtf8());
  }
  ~OwnHome() {
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", savedHome_);
  }

 private:
  TempFolder home_;
  QByteArray savedHome_;
};

QByteArray Start(const QString& path, int bytes = 4) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
}

QString WrittenMessage(const QString& sentence, const QString& path) {
  return sentence + "\n\nThe file was written to:\n" + path;
}

// Export accepted as proposed (the report's title on the desktop) twice: the
// name gets its extension before the second asks, No keeps the first file
// and goes back to the dialog on the refused name, Yes replaces it; each file
// written is named.
TEST_F(ReportViewer, ExportingTwiceUnderTheProposedNameAsksBeforeReplacing) {
  OwnHome home;
  viewer.ShowContent(ManyLines(3));
  const QString desktop = winenv::DesktopFolder();
  const QString proposed = desktop + "/Advance Listing";
  const QString written = proposed + ".xls";
  const QString exported = WrittenMessage("The report has been exported.", written);
  auto& ui = dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current());
  ui.Clear();
  ui.AnswerSave(proposed);
  viewer.cmdExport.Click();
  auto saves = ui.Prompts(forms::PromptKind::SaveDialog);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].text, "Advance Listing");
  EXPECT_EQ(saves[0].folder, desktop);
  auto boxes = ui.Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, exported);
  EXPECT_EQ(boxes[0].title, "Export");
  {
    QFile first(written);
    ASSERT_TRUE(first.open(QIODevice::WriteOnly));
    first.write("first");
  }

  ui.Clear();
  ui.AnswerSave(proposed);
  ui.Answer(forms::vbNo);
  viewer.cmdExport.Click();
  boxes = ui.Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "The file " + written + " already exists. Replace it?");
  EXPECT_EQ(boxes[0].style, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
  EXPECT_EQ(boxes[0].title, "Export");
  saves = ui.Prompts(forms::PromptKind::SaveDialog);
  ASSERT_EQ(saves.size(), 2u) << "No goes back to the dialog";
  EXPECT_EQ(saves[1].text, "Advance Listing.xls");
  EXPECT_EQ(saves[1].folder, desktop);
  EXPECT_EQ(Start(written, 5), "first");

  ui.Clear();
  ui.AnswerSave(proposed);
  ui.Answer(forms::vbYes);
  viewer.cmdExport.Click();
  boxes = ui.Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, exported);
  EXPECT_EQ(Start(written), QByteArray("\xD0\xCF\x11\xE0", 4));
}

// Printing to a PDF file offers the desktop, under the title made a file's
// name; the file accepted as offered lands there and is named.
TEST_F(ReportViewer, PrintingToAPdfFileOffersTheDesktopAndNamesTheFile) {
  OwnHome home;
  report::ReportContent content = ManyLines(3);
  content.title = "Joined/Ceased Listing";
  viewer.ShowContent(content);
  const QString offered = winenv::DesktopFolder() + "/Joined-Ceased Listing.pdf";
  auto& ui = dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current());
  ui.Clear();
  ui.AnswerPrinterAsOffered();
  viewer.cmdPrint.Click();

  const auto dialogs = ui.Prompts(forms::PromptKind::PrintDialog);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].folder, offered);
  EXPECT_EQ(Start(offered, 5), "%PDF-");
  const auto boxes = ui.Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, WrittenMessage("The report has been printed to a PDF file.", offered));
  EXPECT_EQ(boxes[0].title, "Print");
  EXPECT_EQ(boxes[0].style, forms::vbInformation);
}

// The viewer opens maximised: it covers the screen, and its toolbar and its
// no-report line lie inside it.
TEST_F(ReportViewer, OpensOverTheWholeScreenWithItsToolbarAndMessageInside) {
  viewer.ShowContent(ManyLines(300));
  viewer.Show();
  QCoreApplication::processEvents();

  EXPECT_EQ(viewer.frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
  for (forms::Control* control : std::initializer_list<forms::Control*>{&viewer.cmdPrint, &viewer.cmdExport, &viewer.cboZoom})
    EXPECT_TRUE(viewer.rect().contains(control->Widget()->geometry())) << control->Name().toStdString();

  const QString reason = "The report file \"" + QString(200, 'x') + "/Daily PaySlip.rpt\" is missing.";
  viewer.SetReportSource(nullptr, reason);
  viewer.ViewReport();
  const auto* line = qobject_cast<const QLabel*>(viewer.lblNoReport.Widget());
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(viewer.rect().contains(line->geometry()));
  const QFontMetrics metrics = line->fontMetrics();
  EXPECT_TRUE(line->wordWrap() || metrics.horizontalAdvance(reason) <= line->width()) << "the reason runs off the line";
  EXPECT_LE(metrics.boundingRect(QRect(0, 0, line->width(), 10000), Qt::TextWordWrap, reason).height(), line->height());
}

// A banded report of one unit per page, each numbered apart, over rows
// handed to it.
report::ReportContent UnitPages(int units) {
  const QString text = QStringLiteral(
      "title: Units\n"
      "table: Slip\n"
      "page: A4 portrait | margins 10, 10, 10, 10\n"
      "group: {Slip.Unit} | new page before | reset page numbers\n"
      "band: group header | height 10\n"
      "text: 0, 0, 100, 5 | Unit {Slip.Unit}\n"
      "band: page footer | height 10\n"
      "text: 0, 0, 190, 5 | Page {Page} of {Pages} | right\n");
  std::vector<db::Recordset::Row> rows;
  for (int unit = 1; unit <= units; ++unit) rows.push_back({QString("U%1").arg(unit, 2, 10, QChar('0'))});
  report::ReportDocument document(report::ParseDefinition(text, QStringLiteral("Units.rpt")));
  document.SetDataSource(db::Recordset({{QStringLiteral("Unit"), QStringLiteral("Slip"), QStringLiteral("Unit")}}, std::move(rows)));
  return document.Compute();
}

// A long banded report shows its first page before the rest is laid out;
// the page line says so until the rest is counted while the screen waits
// for the clerk, or at once when the clerk asks for the last page.
TEST_F(ReportViewer, ShowsABandedReportsFirstPageAndCountsTheRestLater) {
  viewer.ShowContent(UnitPages(5));
  EXPECT_EQ(viewer.CurrentPage(), 1);
  EXPECT_EQ(viewer.lblPage.Caption(), "Page 1 of 1+");
  EXPECT_TRUE(viewer.cmdNextPage.Enabled());
  EXPECT_TRUE(viewer.cmdLastPage.Enabled());
  viewer.cmdNextPage.Press();
  EXPECT_EQ(viewer.lblPage.Caption(), "Page 2 of 2+");

  for (int turn = 0; turn < 100 && viewer.lblPage.Caption().endsWith('+'); ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(viewer.lblPage.Caption(), "Page 2 of 5");

  viewer.ShowContent(UnitPages(5));
  viewer.cmdLastPage.Press();
  EXPECT_EQ(viewer.lblPage.Caption(), "Page 5 of 5");
  EXPECT_FALSE(viewer.cmdNextPage.Enabled());
}

// A report with no row is not exported: a workbook of headings alone would
// pass for the report. Nothing is asked for and no file is written.
TEST_F(ReportViewer, AReportWithNoRowIsNotExported) {
  OwnHome home;
  viewer.ShowContent(ManyLines(0));
  auto& ui = dynamic_cast<forms::ScriptedUi&>(forms::Ui::Current());
  ui.Clear();
  ui.AnswerSave(winenv::DesktopFolder() + "/Advance Listing");
  viewer.cmdExport.Click();
  EXPECT_TRUE(ui.Prompts(forms::PromptKind::SaveDialog).empty());
  const auto boxes = ui.Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "No record to export: the report has no row. No file was written.");
  EXPECT_EQ(boxes[0].title, "Export");
  EXPECT_FALSE(QFile::exists(winenv::DesktopFolder() + "/Advance Listing.xls"));
}

}  // namespace
