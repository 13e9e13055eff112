#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "PdfText.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "platform/winenv/WinEnv.h"

namespace {

using forms::Forms;
using forms::PromptKind;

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

// The demo's staff named in Han and Tamil, laid out in bands.
const char* const kNames =
    "title: Runner Names\n"
    "table: Employee\n"
    "page: A4 portrait | margins 10, 10, 10, 10\n"
    "query: SELECT Employee.Employee_No, Employee.Employee_Name FROM Employee ORDER BY Employee.Employee_No\n"
    "band: detail | height 6\n"
    "text: 0, 0, 190, 6 | {Employee.Employee_No} {Employee.Employee_Name} | font Liberation Sans 10\n";

// The employee details export as its data step fills it: the company and
// the pay-mode pattern, and the step's query of the details view.
const char* const kEmployeeDetails =
    "title: Employee Detail Listing\n"
    "table: View_Employee_Details\n"
    "parameter: Company Name, text\n"
    "parameter: PayMode, text\n"
    "query: SELECT [Employee No] FROM View_Employee_Details\n"
    "column: No | {Employee.Employee_No} | 10\n";

// The payslip summary's export over the summary its builder makes: a row for
// each payslip line the builder copied.
const char* const kSummaryExport =
    "title: Summary Export\n"
    "table: Report_Payslip_Summary_Temp\n"
    "query: SELECT Report_Payslip_Summary_Temp.Project FROM Report_Payslip_Summary_Temp\n"
    "column: Project | {Report_Payslip_Summary_Temp.Project} | 10\n";

// The listing's name, the report name that no rule names.
const QString kListingName = QStringLiteral("Runner Listing");

// Each test runs the program on a Report folder of its own, never on the
// one the build ships, and writes the definition files it needs there.
class ReportRunnerTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    QDir().mkpath(programFolder.File("Report"));
    qputenv("BRELTPAY_PROGRAM_FOLDER", programFolder.Path().toUtf8());
  }

  void TearDown() override {
    LauncherTest::TearDown();
    qunsetenv("BRELTPAY_PROGRAM_FOLDER");
  }

  void AddReportFile(const QString& fileName, const QString& text) {
    QFile file(programFolder.File("Report/" + fileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }

  // A definition file the build ships, copied into this test's folder.
  void CopyShippedReportFile(const QString& fileName) {
    const QString shipped = QCoreApplication::applicationDirPath() + "/Report/" + fileName;
    ASSERT_TRUE(QFile::copy(shipped, programFolder.File("Report/" + fileName))) << shipped.toStdString();
  }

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

  TempFolder programFolder;
};

TEST_F(ReportRunnerTest, ANameNoRuleNamesOpensItsOwnFileAndShowsItAfterAskingForTheParameter) {
  AddReportFile(kListingName + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("March 2025");
  Request(kListingName);

  ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
  const auto inputs = ui->Prompts(PromptKind::InputBox);
  ASSERT_EQ(inputs.size(), 1u);
  EXPECT_EQ(inputs[0].text, "Heading of the listing");
  EXPECT_EQ(Viewer().Content()->reportHeader, "Listing for March 2025");
  // The 24 employees asked for and the demo's four staff named in Han and Tamil.
  EXPECT_EQ(Viewer().Content()->body.rowCount, 24 + 4);
  EXPECT_EQ(Viewer().Content()->body.details.front().front().Text(), FirstEmployee());
  EXPECT_EQ(Viewer().ZoomPercent(), 100);
  EXPECT_EQ(ReportDeclare::OpenedReport().Tables()[0].DataSourceName(), "DEMO");
}

TEST_F(ReportRunnerTest, AMissingFileSaysWhichAndASecondRequestDoesNotShowTheFirstReport) {
  AddReportFile(kListingName + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("First");
  Request(kListingName);
  ASSERT_TRUE(Viewer().Content().has_value());

  Request(kListingName + " Nowhere");
  EXPECT_FALSE(Viewer().Content().has_value());
  EXPECT_FALSE(ReportDeclare::CurrentReport().has_value());
  EXPECT_TRUE(Viewer().lblNoReport.Visible());
  EXPECT_TRUE(Viewer().lblNoReport.Caption().contains(kListingName + " Nowhere.rpt"));
  EXPECT_TRUE(Viewer().lblNoReport.Caption().endsWith("is missing."));
  EXPECT_TRUE(ui->Prompts(PromptKind::MsgBox).empty());
}

TEST_F(ReportRunnerTest, AFileThatDoesNotParseAndAParameterLeftEmptyAreSaidInTheViewer) {
  AddReportFile("Runner Broken.rpt", "title: Broken\nbogus: 1\n");
  AddReportFile(kListingName + ".rpt", kListing);
  Launch("Daily PaySlip");

  Request("Runner Broken");
  EXPECT_EQ(Viewer().lblNoReport.Caption(),
            "The report file \"Runner Broken.rpt\" cannot be opened: Runner Broken.rpt, line 2: unknown keyword \"bogus\"");

  ui->AnswerInput("");
  Request(kListingName);
  EXPECT_FALSE(Viewer().Content().has_value());
  EXPECT_EQ(Viewer().lblNoReport.Caption(),
            "The report \"" + kListingName + ".rpt\" was not shown: no value was given for \"Heading\".");
}

TEST_F(ReportRunnerTest, PrintingWritesThePagesToTheChosenPrinter) {
  AddReportFile(kListingName + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("March 2025");
  Request(kListingName);
  const QString pdf = folder.File("printed.pdf");
  ui->AnswerPrinter(pdf);

  Viewer().cmdPrint.Click();

  const QString text = PdfPages(pdf).join("\n");
  EXPECT_TRUE(text.contains("Listing for March 2025")) << text.toStdString();
  EXPECT_TRUE(text.contains(FirstEmployee()));
  EXPECT_TRUE(text.contains("24"));
}

// A PDF file chosen as the printer reads back the names as they were
// printed, Tamil's shaped glyphs and Han among them.
TEST_F(ReportRunnerTest, PrintingToAPdfFileKeepsTheNamesInEveryScript) {
  AddReportFile("Runner Names.rpt", kNames);
  Launch("Daily PaySlip");
  Request("Runner Names");
  const QString pdf = folder.File("names.pdf");
  ui->AnswerPrinter(pdf);

  Viewer().cmdPrint.Click();

  const QString text = PdfPages(pdf).join("\n");
  for (const char* name : {"TAN WEI MING 陈伟明", "GOPAL A/L SEKAR கோபால் சேகர்", "DEVI A/P MUTHU தேவி முத்து"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name << "\n" << text.toStdString();
}

TEST_F(ReportRunnerTest, ACancelledPrintDialogPrintsNothing) {
  AddReportFile(kListingName + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("March 2025");
  Request(kListingName);

  Viewer().cmdPrint.Click();

  ASSERT_EQ(ui->Prompts(PromptKind::PrintDialog).size(), 1u);
  EXPECT_EQ(ui->Prompts(PromptKind::PrintDialog)[0].text, "");
}

// The two spreadsheet exports of the hand-over: the summary by project named
// after the first field, and the employee details opened afterwards.
TEST_F(ReportRunnerTest, ExportsWriteTheWorkbookCloseTheViewerAndOpenTheDetails) {
  AddReportFile("Daily PaySlip Summary By Project Export.rpt", kSummaryExport);
  AddReportFile("Employee Detail Listing.rpt", kEmployeeDetails);
  frmReport& launcher = Launch("Daily PaySlip Summary By Project");
  ASSERT_TRUE(launcher.ComboBoxField.Exists(5));
  launcher.ComboBoxField(5).SetText("Yes");
  launcher.TextField(1).SetText("01-05-2025");
  launcher.TextField(2).SetText("31-05-2025");
  Request("Daily PaySlip Summary By Project", "DailyPayslipSummaryByProject");

  const QString book = winenv::MapPath("C:\\Book-01-05-2025.xls");
  EXPECT_TRUE(QFile::exists(book)) << book.toStdString();
  EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
  EXPECT_TRUE(ui->Prompts(PromptKind::OpenFile).empty());

  Restart();
  frmReport& listing = Launch("Employee Detail Listing");
  listing.ComboBoxField(2).SetText("Employee Listing");
  Request("Employee Detail Listing", "Export");

  const QString employeeDetails = winenv::MapPath("C:\\EmployeeDetails.xls");
  EXPECT_TRUE(QFile::exists(employeeDetails));
  EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
  ASSERT_EQ(ui->Prompts(PromptKind::OpenFile).size(), 1u);
  EXPECT_EQ(ui->Prompts(PromptKind::OpenFile)[0].text, employeeDetails);
}

// The fixed-path exports of the hand-over keep their paths: the second asks
// before it replaces the first (No keeps it and opens nothing, Yes replaces
// it), each file written is named, and the workbook opened afterwards is
// said to be unopened, with why, when it could not be opened.
TEST_F(ReportRunnerTest, TheFixedExportsAskBeforeReplacingAndNameTheFileWritten) {
  AddReportFile("Daily PaySlip Summary By Project Export.rpt", kSummaryExport);
  AddReportFile("Employee Detail Listing.rpt", kEmployeeDetails);
  struct Case {
    const char* reportName;
    const char* tag;
    const char* windowsPath;
    bool opened;
    void (*fill)(frmReport&);
  };
  const Case cases[] = {
      {"Daily PaySlip Summary By Project", "DailyPayslipSummaryByProject", "C:\\Book-01-05-2025.xls", false,
       [](frmReport& launcher) {
         launcher.ComboBoxField(5).SetText("Yes");
         launcher.TextField(1).SetText("01-05-2025");
         launcher.TextField(2).SetText("31-05-2025");
       }},
      {"Employee Detail Listing", "Export", "C:\\EmployeeDetails.xls", true,
       [](frmReport& launcher) { launcher.ComboBoxField(2).SetText("Employee Listing"); }},
  };
  for (const Case& c : cases) {
    const QString path = winenv::MapPath(c.windowsPath);
    const QString named = "The report has been exported.\n\nThe file was written to:\n" + path;
    const QString question = "The file " + path + " already exists. Replace it?";
    const auto exportOnce = [&](int answer, bool opens) {
      Restart();
      c.fill(Launch(c.reportName));
      ui->AnswerInput("Summary");
      ui->Answer(answer);
      ui->AnswerOpen(opens);
      Request(c.reportName, c.tag);
      QStringList told;
      for (const auto& box : ui->Prompts(PromptKind::MsgBox))
        if (box.title == "Export") told << box.text;
      return told;
    };
    const auto opened = [&] { return int(ui->Prompts(PromptKind::OpenFile).size()); };

    const QString unopened = "\n\nIt could not be opened: the desktop's opener reported a failure.";
    EXPECT_EQ(exportOnce(forms::vbYes, false), QStringList{named + (c.opened ? unopened : QString())}) << c.reportName;
    EXPECT_EQ(opened(), c.opened ? 1 : 0) << c.reportName;
    {
      QFile first(path);
      ASSERT_TRUE(first.open(QIODevice::WriteOnly));
      first.write("first");
    }

    EXPECT_EQ(exportOnce(forms::vbNo, true), QStringList{question}) << c.reportName;
    EXPECT_EQ(opened(), 0) << c.reportName;
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "first") << c.reportName;
    kept.close();

    EXPECT_EQ(exportOnce(forms::vbYes, true), (QStringList{question, named})) << c.reportName;
    EXPECT_EQ(opened(), c.opened ? 1 : 0) << c.reportName;
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.read(4), QByteArray("\xD0\xCF\x11\xE0", 4)) << c.reportName;
  }
}

// A fixed-path export of a report with no row (the summary of a month without
// payslips, the details of a pay mode nobody is paid by) writes no workbook of
// headings alone and never says it exported one: it says why, asks nothing,
// opens nothing, and an earlier export of the same name stays as it was.
TEST_F(ReportRunnerTest, TheFixedExportOfAReportWithNoRowWritesNothing) {
  AddReportFile("Daily PaySlip Summary By Project Export.rpt", kSummaryExport);
  AddReportFile("Employee Detail Listing.rpt", kEmployeeDetails);
  struct Case {
    const char* reportName;
    const char* tag;
    const char* windowsPath;
    void (*fill)(frmReport&);
  };
  const Case cases[] = {
      {"Daily PaySlip Summary By Project", "DailyPayslipSummaryByProject", "C:\\Book-01-01-2020.xls",
       [](frmReport& launcher) {
         launcher.ComboBoxField(5).SetText("Yes");
         launcher.TextField(1).SetText("01-01-2020");
         launcher.TextField(2).SetText("31-01-2020");
       }},
      {"Employee Detail Listing", "Export", "C:\\EmployeeDetails.xls",
       [](frmReport& launcher) {
         launcher.ComboBoxField(1).SetText("H");
         launcher.ComboBoxField(2).SetText("Employee Listing");
       }},
  };
  for (const Case& c : cases) {
    const QString path = winenv::MapPath(c.windowsPath);
    {
      QFile earlier(path);
      ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
      earlier.write("earlier");
    }
    Restart();
    c.fill(Launch(c.reportName));
    ui->Answer(forms::vbYes);
    ui->AnswerOpen(true);
    Request(c.reportName, c.tag);

    QStringList told;
    for (const auto& box : ui->Prompts(PromptKind::MsgBox)) told << box.text;
    EXPECT_EQ(told, QStringList{"No record to export: the report has no row. No file was written."})
        << c.reportName << ": " << told.join(" | ").toStdString();
    EXPECT_TRUE(ui->Prompts(PromptKind::OpenFile).empty()) << c.reportName;
    EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>()) << c.reportName;
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier") << c.reportName;
  }
}

TEST_F(ReportRunnerTest, AnExportNameThatWouldLeaveTheRootFolderIsRefused) {
  frmReport& launcher = Launch("Daily PaySlip Summary By Project");
  launcher.ComboBoxField(5).SetText("Yes");
  launcher.TextField(1).SetText("..\\..\\x");
  Request("Daily PaySlip Summary By Project", "DailyPayslipSummaryByProject");

  // The builders that run first are told that the field holds no date, and
  // with no summary built nothing is exported.
  const auto messages = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("The payroll could not be copied for the summary")) << messages[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(winenv::MapPath("C:\\x.xls")));
  EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
}

TEST_F(ReportRunnerTest, TheViewersExportAsksForFormatAndFile) {
  AddReportFile(kListingName + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("March 2025");
  Request(kListingName);
  const QString target = folder.File("listing");
  ui->AnswerSave(target, 3);

  Viewer().cmdExport.Click();

  const auto saves = ui->Prompts(PromptKind::SaveDialog);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].details.value(0),
            "Excel 97-2003 Workbook (*.xls)|*.xls|Excel 97-2003 Workbook, Data Only (*.xls)|*.xls|"
            "PDF Document (*.pdf)|*.pdf");
  EXPECT_EQ(saves[0].folder, winenv::DesktopFolder()) << "the dialog starts where the clerk looks";
  EXPECT_TRUE(PdfPages(target + ".pdf").join("\n").contains("Listing for March 2025"));
}

// The format is the one the clerk picked; the name typed gets its extension,
// in place of another format's.
TEST_F(ReportRunnerTest, TheExportedFileIsInTheChosenFormatUnderANameThatSaysSo) {
  const QByteArray workbook("\xD0\xCF\x11\xE0", 4);
  const QByteArray pdf("%PDF");
  struct Case {
    const char* typed;
    int filterIndex;
    const char* written;
    QByteArray start;
  };
  const Case cases[] = {
      {"x.pdf", 1, "x.xls", workbook},
      {"y.xls", 3, "y.pdf", pdf},
      {"z.PDF", 3, "z.PDF", pdf},
      {"Returns 06.2026", 2, "Returns 06.2026.xls", workbook},
  };
  AddReportFile(kListingName + ".rpt", kListing);
  Launch("Daily PaySlip");
  ui->AnswerInput("March 2025");
  Request(kListingName);
  for (const Case& c : cases) {
    ui->AnswerSave(folder.File(c.typed), c.filterIndex);
    Viewer().cmdExport.Click();

    QFile written(folder.File(c.written));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.typed;
    EXPECT_EQ(written.read(4), c.start) << c.typed;
    EXPECT_FALSE(QFile::exists(folder.File(c.typed)) && QString(c.typed) != c.written) << c.typed;
  }
}

// The launcher's own road for a report that reads the company database with
// no data step: View Report shows it; the picture is for a reviewer.
TEST_F(ReportRunnerTest, PositionAndSexStatisticsIsShownFromTheLaunchersViewReport) {
  CopyShippedReportFile("Position And Sex Statistics.rpt");
  frmReport& launcher = Launch("Position And Sex Statistics");
  // The people paid over every month the demo company was paid, every pay mode.
  launcher.TextField(1).SetText("01-01-2000");
  launcher.TextField(2).SetText("31-12-2099");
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

// The payroll summaries take the dates, periods and pay mode the clerk chose
// on the launcher's screen, and the company's name, and ask for nothing.
TEST_F(ReportRunnerTest, ThePayrollSummariesTakeTheirValuesFromTheLaunchersScreen) {
  CopyShippedReportFile("Statutory Payroll Summary.rpt");
  CopyShippedReportFile("Yearly Payroll Summary.rpt");

  frmReport& monthly = Launch("Monthly Payroll Summary");
  monthly.TextField(1).SetText("01-02-2025");
  monthly.TextField(2).SetText("28-02-2025");
  ui->AnswerMenu("mnMontlyStatutorySummaryReportByBU");
  monthly.cmdViewReport.Click();
  ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
  EXPECT_TRUE(BandTexts(*Viewer().Content(), report::BandKind::PageHeader).at(0).contains("Pay date 01-02-2025 to 28-02-2025"));
  EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());

  Restart();
  frmReport& yearly = Launch("Yearly Payroll Summary", "clerk1");
  yearly.TextField(1).SetText("01-2025");
  ASSERT_EQ(yearly.ComboBoxField(1).Text(), "Monthly");
  yearly.cmdViewReport.Click();
  ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
  const QString heading = BandTexts(*Viewer().Content(), report::BandKind::PageHeader).at(0).join('\n');
  EXPECT_TRUE(heading.contains("periods 01-2025 to 03-2025, pay mode Monthly")) << heading.toStdString();
  EXPECT_TRUE(heading.contains("DEMO PLANTATION & ENGINEERING SDN BHD")) << heading.toStdString();
  EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());
}

}  // namespace
