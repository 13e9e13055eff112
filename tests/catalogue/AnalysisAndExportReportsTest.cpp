#include <gtest/gtest.h>

#include <QFile>

#include "LauncherFixture.h"
#include "WorkbookReader.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "platform/db/SqlText.h"
#include "platform/report/engine/ParameterField.h"
#include "platform/winenv/WinEnv.h"

namespace {

using forms::Forms;
using forms::PromptKind;

// The average pay, the advance summary and the business-unit export asked for
// on a demo company with the definition files of the Report folder. The
// clock reads the company's last pay month, June 2025, so that the screens'
// defaults ask for it.
class AnalysisAndExportReportsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    winenv::Clock::Fix(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
  }

  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
  }

  // View Report on the launcher's screen of a fresh start, its fields as the
  // screen set them.
  void ViewReport(const QString& reportName) {
    Restart();
    Launch(reportName);
    Request(reportName);
  }

  void Request(const QString& reportName) {
    SystemFunction::ReportName = reportName;
    Forms::get<frmCrystal_Report>().Show();
    Forms::get<frmReport>().OpenReport();
  }

  static const frmCrystal_Report& Viewer() { return Forms::get<frmCrystal_Report>(); }

  // The workbook the export wrote, its cells one a line: "row,column type
  // value", then the number format of a number and "bold".
  static QString ExportedCells() {
    QString error;
    const std::optional<ReadWorkbook> read = ReadWithIndependentReader(winenv::MapPath("C:\\Book1.xls"), &error);
    if (!read) return "(no workbook: " + error + ")";
    QString cells;
    for (const auto& [place, cell] : read->cells) {
      const bool number = cell.type == QLatin1String("Numeric");
      // The reader writes a number with 17 digits; 15 give back the amount.
      const QString value = number ? QString::number(cell.value.toDouble(), 'g', 15) : cell.value;
      cells += QStringLiteral("%1,%2 %3 %4").arg(std::get<1>(place)).arg(std::get<2>(place)).arg(cell.type, value);
      if (number) cells += ' ' + cell.format;
      if (cell.bold) cells += QStringLiteral(" bold");
      cells += '\n';
    }
    return cells;
  }

  static void Temp(const QString& statements) {
    DBConnection::OpenTempConnection(QStringLiteral("Temp"));
    DBConnection::TempDbConnection().ExecuteNative(statements);
  }
};

// The screens' defaults: June 2025, every position; June 2025, no voucher,
// every pay mode. The voucher the step passes only when one is given is not
// asked for.
TEST_F(AnalysisAndExportReportsTest, TheScreensDefaultsShowTheDemoCompanysMonth) {
  for (const char* name : {"Average-Pay By Position Report", "Monthly Advance Summary"}) {
    SCOPED_TRACE(name);
    ViewReport(QString::fromLatin1(name));
    ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
    EXPECT_EQ(Viewer().Content()->title, name);
    EXPECT_GT(Viewer().Content()->body.rowCount, 0);
    EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());
  }
}

// The sum of the averages the step passes prints under the averages, which
// the report works out from the same payslips.
TEST_F(AnalysisAndExportReportsTest, AveragePayPrintsTheSumOfTheAveragesItLists) {
  ViewReport(QStringLiteral("Average-Pay By Position Report"));
  const report::ReportDocument& opened = ReportDeclare::OpenedReport();
  const double passed = opened.Parameters()[2].Value().toDouble();
  const QVariant listed = CompanyValue(
      "SELECT Sum(Average) FROM (SELECT Sum(Basic) * 1.0 / Count(Employee_No) AS Average FROM Payslip "
      "WHERE Pay_Date >= '2025-06-01' AND Pay_Date < '2025-07-01' GROUP BY Position_Code)");
  EXPECT_GT(passed, 0);
  EXPECT_NEAR(passed, listed.toDouble(), 0.005);
}

// Three payslips in the export's work table (their figures worked out in
// tests/reports/EmployeeDetailsExportTest.cpp): the workbook holds the
// report as laid out, each figure a number cell under its heading.
TEST_F(AnalysisAndExportReportsTest, BusinessUnitExportWritesTheLaidOutReportToBook1) {
  if (!WorkbookReaderAvailable()) GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
  Launch(QStringLiteral("Business Unit Summary - Export"));
  Temp(R"(INSERT INTO Employee_Details_Export ("PaySlip No", "Pay Date", "Business Unit", "Business Unit Description",
      "Employee No", "Employee Name", "Position Description", Basic, Gross, TotalDeduction, NettPay) VALUES
    ('P3', '30-03-2024', 'MRI', 'MIRI ESTATE', 'E003', 'NUR AISYAH BINTI HASSAN', 'HARVESTER', 390, 425, 12.5, 412.5),
    ('P1', '31-03-2024', 'KCH', 'KUCHING OFFICE', 'E001', 'AHMAD BIN ALI', 'PAYROLL CLERK', 2500, 2837.5, 716.15, 2121.35),
    ('P2', '31-03-2024', 'KCH', 'KUCHING OFFICE', 'E002', 'TAN MEI LING', 'DRIVER', 1500, 1600, 226.55, 1373.45))");
  SystemFunction::ReportSelectionFormula = QStringLiteral("SELECT * FROM Employee_Details_Export");
  Request(QStringLiteral("Business Unit Summary - Export"));

  QFile expected(QStringLiteral(REPORT_EXPECTED_DIR "/Employee Details Export.cells"));
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  EXPECT_EQ(ExportedCells().toStdString(), QString::fromUtf8(expected.readAll()).toStdString());
  EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
}

// The demo company's June payslips in the work table, as an export of them
// would leave them: the workbook's grand total of gross pay is theirs.
TEST_F(AnalysisAndExportReportsTest, BusinessUnitExportOfTheDemoCompanysPayslips) {
  if (!WorkbookReaderAvailable()) GTEST_SKIP() << "perl with Spreadsheet::ParseExcel is not installed";
  Launch(QStringLiteral("Business Unit Summary - Export"));
  Temp("ATTACH DATABASE " + db::SqlLiteral(company.companyDatabase) + R"( AS company;
    INSERT INTO Employee_Details_Export ("PaySlip No", "Pay Date", "Business Unit", "Business Unit Description",
        "Employee No", "Employee Name", "Position Description", Basic, Gross, TotalDeduction, NettPay)
      SELECT p.PaySlip_No, strftime('%d-%m-%Y', p.Pay_Date), p.BU_Code, c.Description, p.Employee_No, e.Employee_Name,
        o.Position_Description, p.Basic, p.Basic + p.Overtime + p.Allowance + p.Bonus + p.LeavePay + p.AdjPay, 0, 0
      FROM company.Payslip p LEFT JOIN company.Employee e ON e.Employee_No = p.Employee_No
        LEFT JOIN company.Category c ON c.Category_Code = p.BU_Code
        LEFT JOIN company."Position" o ON o.Position_Code = p.Position_Code
      WHERE p.Pay_Date >= '2025-06-01';
    DETACH DATABASE company;)");
  SystemFunction::ReportSelectionFormula = QStringLiteral("SELECT * FROM Employee_Details_Export");
  Request(QStringLiteral("Business Unit Summary - Export"));

  QString error;
  const std::optional<ReadWorkbook> read = ReadWithIndependentReader(winenv::MapPath("C:\\Book1.xls"), &error);
  ASSERT_TRUE(read) << error.toStdString();
  const double gross = CompanyValue("SELECT Sum(Basic + Overtime + Allowance + Bonus + LeavePay + AdjPay) FROM Payslip "
                                    "WHERE Pay_Date >= '2025-06-01'")
                           .toDouble();
  int lastRow = 0;
  for (const auto& [place, cell] : read->cells) lastRow = std::max(lastRow, std::get<1>(place));
  const ReadCell* total = read->Cell(read->sheets.value(0), lastRow, 6);
  ASSERT_NE(total, nullptr);
  EXPECT_GT(gross, 0);
  EXPECT_NEAR(total->value.toDouble(), gross, 0.005);
}

}  // namespace
