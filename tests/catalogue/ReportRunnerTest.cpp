#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LauncherFixture.h"
#include "PdfText.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "platform/winenv/WinEnv.h"

namespace {

using forms::Forms;
using forms::PromptKind;

// A definition file in the program's Report folder for as long as the test
// runs: the runner finds its files only there.
class ProgramReportFile {
 public:
  ProgramReportFile(const QString& fileName, const QString& text)
      : path_(QDir(winenv::ProgramFolder()).filePath("Report/" + fileName)) {
    QDir().mkpath(QFileInfo(path_).path());
    QFile file(path_);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  ~ProgramReportFile() { QFile::remove(path_); }

 private:
  QString path_;
};

// Employees of the demo company, with a parameter the runner asks for.
const char* const kListing =
    "title: Runner Listing\n"
    "table: Employee\n"
    "parameter: Heading, text\n"
    "prompt: Heading of the listing\n"
    "query: SELECT Employee.Employee_No, Employee.Employee_Name FROM Employee ORDER BY Employee.Employee_No\n"
    "report header: Listing for {?Heading}\n"
    "column: No | {Employee.Employee_No} | 10\n"
    "column: Name | {Employee.Employee_Name} | 30 | left | | count\n";

// Tests run in parallel over the one Report folder, so each test's own
// listing has a name of its own.
QString ListingName() {
  return QString("Runner Listing %1").arg(testing::UnitTest::GetInstance()->current_test_info()->name());
}

class ReportRunnerTest : public LauncherTest {
 protected:
  frmReport& Request(const QString& reportName, const QString& tag = {}) {
    frmReport& launcher = Forms::IsLoaded<frmReport>() ? Forms::get<frmReport>() : Launch("Daily PaySlip");
    SystemFunction::ReportName = reportName;
    launcher.SetTag(tag);
    Forms::get<frmCrystal_Report>().Show();
    launcher.OpenReport();
    return launcher;
  }

  frmCrystal_Report& Viewer() { return Forms::get<frmCrystal_Report>(); }

  QString FirstEmployee() {
    return CompanyValue("SELECT Employee_No FROM Employee ORDER BY Employee_No LIMIT 1").toString();
  }
};

TEST_F(ReportRunnerTest, ANameNoRuleNamesOpensItsOwnFileAndShowsItAfterAskingForTheParameter) {
  ProgramReportFile file(ListingName() + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("March 2025");
  Request(ListingName());

  ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
  const auto inputs = ui->Prompts(PromptKind::InputBox);
  ASSERT_EQ(inputs.size(), 1u);
  EXPECT_EQ(inputs[0].text, "Heading of the listing");
  EXPECT_EQ(Viewer().Content()->reportHeader, "Listing for March 2025");
  EXPECT_EQ(Viewer().Content()->body.rowCount, 24);
  EXPECT_EQ(Viewer().Content()->body.details.front().front().Text(), FirstEmployee());
  EXPECT_EQ(Viewer().ZoomPercent(), 100);
  EXPECT_EQ(ReportDeclare::OpenedReport().Tables()[0].DataSourceName(), "DEMO");
}

TEST_F(ReportRunnerTest, AMissingFileSaysWhichAndASecondRequestDoesNotShowTheFirstReport) {
  ProgramReportFile file(ListingName() + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("First");
  Request(ListingName());
  ASSERT_TRUE(Viewer().Content().has_value());

  Request(ListingName() + " Nowhere");
  EXPECT_FALSE(Viewer().Content().has_value());
  EXPECT_FALSE(ReportDeclare::CurrentReport().has_value());
  EXPECT_TRUE(Viewer().lblNoReport.Visible());
  EXPECT_TRUE(Viewer().lblNoReport.Caption().contains(ListingName() + " Nowhere.rpt"));
  EXPECT_TRUE(Viewer().lblNoReport.Caption().endsWith("is missing."));
  EXPECT_TRUE(ui->Prompts(PromptKind::MsgBox).empty());
}

TEST_F(ReportRunnerTest, AFileThatDoesNotParseAndAParameterLeftEmptyAreSaidInTheViewer) {
  ProgramReportFile broken("Runner Broken.rpt", "title: Broken\nbogus: 1\n");  // this test's alone
  ProgramReportFile listing(ListingName() + ".rpt", kListing);
  Launch("Daily PaySlip");

  Request("Runner Broken");
  EXPECT_EQ(Viewer().lblNoReport.Caption(),
            "The report file \"Runner Broken.rpt\" cannot be opened: Runner Broken.rpt, line 2: unknown keyword \"bogus\"");

  ui->AnswerInput("");
  Request(ListingName());
  EXPECT_FALSE(Viewer().Content().has_value());
  EXPECT_EQ(Viewer().lblNoReport.Caption(),
            "The report \"" + ListingName() + ".rpt\" was not shown: no value was given for \"Heading\".");
}

TEST_F(ReportRunnerTest, PrintingWritesThePagesToTheChosenPrinter) {
  ProgramReportFile file(ListingName() + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("March 2025");
  Request(ListingName());
  const QString pdf = folder.File("printed.pdf");
  ui->AnswerPrinter(pdf);

  Viewer().cmdPrint.Click();

  const QString text = PdfPages(pdf).join("\n");
  EXPECT_TRUE(text.contains("Listing for March 2025")) << text.toStdString();
  EXPECT_TRUE(text.contains(FirstEmployee()));
  EXPECT_TRUE(text.contains("24"));
}

TEST_F(ReportRunnerTest, ACancelledPrintDialogPrintsNothing) {
  ProgramReportFile file(ListingName() + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("March 2025");
  Request(ListingName());

  Viewer().cmdPrint.Click();

  ASSERT_EQ(ui->Prompts(PromptKind::PrintDialog).size(), 1u);
  EXPECT_EQ(ui->Prompts(PromptKind::PrintDialog)[0].text, "");
}

// The two spreadsheet exports of the hand-over: the summary by project named
// after the first field, and the employee details opened afterwards.
TEST_F(ReportRunnerTest, ExportsWriteTheWorkbookCloseTheViewerAndOpenTheDetails) {
  ProgramReportFile summary("Daily PaySlip Summary By Project Export.rpt", kListing);
  ProgramReportFile details("Employee Detail Listing.rpt", kListing);
  frmReport& launcher = Launch("Daily PaySlip Summary By Project");
  ASSERT_TRUE(launcher.ComboBoxField.Exists(5));
  launcher.ComboBoxField(5).SetText("Yes");
  launcher.TextField(1).SetText("01-2024");
  ui->AnswerInput("Summary");
  Request("Daily PaySlip Summary By Project", "DailyPayslipSummaryByProject");

  const QString book = winenv::MapPath("C:\\Book-01-2024.xls");
  EXPECT_TRUE(QFile::exists(book)) << book.toStdString();
  EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
  EXPECT_TRUE(ui->Prompts(PromptKind::OpenFile).empty());

  Restart();
  frmReport& listing = Launch("Employee Detail Listing");
  listing.ComboBoxField(2).SetText("Employee Listing");
  ui->AnswerInput("Details");
  Request("Employee Detail Listing", "Export");

  const QString employeeDetails = winenv::MapPath("C:\\EmployeeDetails.xls");
  EXPECT_TRUE(QFile::exists(employeeDetails));
  EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
  ASSERT_EQ(ui->Prompts(PromptKind::OpenFile).size(), 1u);
  EXPECT_EQ(ui->Prompts(PromptKind::OpenFile)[0].text, employeeDetails);
}

TEST_F(ReportRunnerTest, AnExportNameThatWouldLeaveTheRootFolderIsRefused) {
  frmReport& launcher = Launch("Daily PaySlip Summary By Project");
  launcher.ComboBoxField(5).SetText("Yes");
  launcher.TextField(1).SetText("..\\..\\x");
  Request("Daily PaySlip Summary By Project", "DailyPayslipSummaryByProject");

  const auto messages = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The export file name \"C:\\Book-..\\..\\x.xls\" is not valid.");
}

TEST_F(ReportRunnerTest, TheViewersExportAsksForFormatAndFile) {
  ProgramReportFile file(ListingName() + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("March 2025");
  Request(ListingName());
  const QString target = folder.File("listing");
  ui->AnswerSave(target, 3);

  Viewer().cmdExport.Click();

  const auto saves = ui->Prompts(PromptKind::SaveDialog);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].details.value(0),
            "Excel 97-2003 Workbook (*.xls)|*.xls|Excel 97-2003 Workbook, Data Only (*.xls)|*.xls|"
            "PDF Document (*.pdf)|*.pdf");
  EXPECT_TRUE(PdfPages(target + ".pdf").join("\n").contains("Listing for March 2025"));
}

}  // namespace

namespace {

// The launcher's own road for a report that reads the company database with
// no data step: View Report shows it; the picture is for a reviewer.
TEST_F(ReportRunnerTest, PositionAndSexStatisticsIsShownFromTheLaunchersViewReport) {
  frmReport& launcher = Launch("Position And Sex Statistics");
  launcher.cmdViewReport.Click();

  frmCrystal_Report& viewer = Viewer();
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  EXPECT_GT(viewer.Content()->body.rowCount, 0);
  EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());
  EXPECT_EQ(viewer.ZoomPercent(), 100);
  viewer.resize(1100, 900);
  viewer.Show();
  QCoreApplication::processEvents();
  const QString folder = QString(BRELTPAY_VIEWER_RENDERS);
  QDir().mkpath(folder);
  EXPECT_TRUE(viewer.grab().save(folder + "/Position And Sex Statistics.png"));
}

}  // namespace
