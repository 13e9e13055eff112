#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "PageImage.h"
#include "ShippedReportsLauncherTest.h"
#include "QueryRows.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "platform/report/engine/TextRenderer.h"

namespace {

using forms::Forms;

const QString kReportName = QStringLiteral("Position And Sex Statistics");
const QString kRaceAndSex = QStringLiteral("Race And Sex Statistics Report");

// March 2025's payroll of five employees of two races, in place of the demo
// company's own:
//   R1 MLY M CLK monthly  31-03 and 15-03 (counted once)
//   R2 MLY F CLK monthly  31-03
//   R3 CHN F CLK daily    14-03
//   R4 CHN M DRV daily    07-03, ceased on 10-03 (paid in the range: counted)
//   R5 MLY F DRV daily    01-04 (outside March)
// The report for March, every pay mode:
//   CLK  CHN 0 1 1, MLY 1 1 2; total 1 2 3
//   DRV  CHN 1 0 1;            total 1 0 1
//   every position 2 2 4
constexpr const char* kPayroll = R"(
  DELETE FROM Payslip; DELETE FROM Payslip_Detail_Bonus_Pay; DELETE FROM Payslip_Detail_Allowance;
  DELETE FROM Payslip_Detail_Advance;
  INSERT INTO Employee (Employee_No, Employee_Name, Race, Sex, "Position", Terminate_Date) VALUES
    ('R1', 'AHMAD BIN ALI', 'MLY', 'M', 'CLK', NULL), ('R2', 'NORA BINTI HASSAN', 'MLY', 'F', 'CLK', ''),
    ('R3', 'LEE MEI FONG', 'CHN', 'F', 'CLK', NULL), ('R4', 'WONG KAH SENG', 'CHN', 'M', 'DRV', '10-03-2025'),
    ('R5', 'SITI AMINAH', 'MLY', 'F', 'DRV', NULL);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Pay_Period, Project, Position_Code,
                       BU_Code) VALUES
    ('S1', 'R1', 'M1', 'M', '2025-03-31 00:00:00', '03-2025', 'PX', 'CLK', 'TA'),
    ('S2', 'R1', 'M0', 'M', '2025-03-15 00:00:00', '03-2025', 'PX', 'CLK', 'TA'),
    ('S3', 'R2', 'M1', 'M', '2025-03-31 00:00:00', '03-2025', 'PX', 'CLK', 'TA'),
    ('S4', 'R3', 'D2', 'D', '2025-03-14 00:00:00', '03-2025', 'PX', 'CLK', 'TB'),
    ('S5', 'R4', 'D1', 'D', '2025-03-07 00:00:00', '03-2025', 'PX', 'DRV', 'TB'),
    ('S6', 'R5', 'D3', 'D', '2025-04-01 00:00:00', '04-2025', 'PX', 'DRV', 'TB');
  UPDATE Payslip SET Basic = 0, Overtime = 0, Allowance = 0, LeavePay = 0, Bonus = 0, AdjPay = 0, Advance = 0,
    Others = 0, EESEPF = 0, EEREPF = 0, EESSOCSO = 0, EERSOCSO = 0, ThisTax = 0, BF = 0, Deduction = 0, CP38 = 0,
    ThisZakat = 0, MTDTaxBase = 0, MTDTax = 0, TaxAfterZakat = 0, YTDGross = 0, YTDTax = 0,
    Current_Normal_Remuneration = 0, Current_Additional_Remuneration = 0, Current_Zakat = 0,
    Current_EPF_Normal_Remuneration = 0, Current_EPF_Additional_Remuneration = 0, Current_Optional_Deduction = 0,
    Previous_Accum_Normal_Additional_Remuneration = 0, Previous_Accum_Tax_Pay = 0, Previous_Accum_Zakat = 0,
    Previous_Accum_EPF_Normal_Additional_Remuneration = 0, Previous_Accum_Opt_Deduction = 0, Spouse_Deduction = 0,
    Child_Deduction = 0;
)";

// The shipped reports' launcher with the payroll of these tests.
class RaceAndSexStatisticsReportTest : public ShippedReportsLauncherTest {
 protected:
  void WritePayroll() {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(QString::fromLatin1(kPayroll));
  }

  // The launcher's screen with the report chosen and the fields given.
  frmReport& Screen(const QString& dateFrom, const QString& dateTo, const QString& payMode) {
    frmReport& launcher = Launch(kReportName);
    launcher.TextField(1).SetText(dateFrom);
    launcher.TextField(2).SetText(dateTo);
    launcher.ComboBoxField(1).SetText(payMode);
    launcher.ComboBoxField(2).SetText(kRaceAndSex);
    return launcher;
  }

  // View Report's request, as the screen's button makes it.
  static void Request() {
    SystemFunction::ReportName = kReportName;
    Forms::get<frmCrystal_Report>().Show();
    Forms::get<frmReport>().OpenReport();
  }

  static QString OpenedFile() {
    return ReportDeclare::CurrentReport() ? ReportDeclare::CurrentReport()->Definition().fileName : QString();
  }

  // The opened report computed on the temporary database it was logged on to.
  static report::ReportContent Computed() {
    return ReportDeclare::OpenedReport().Compute(&DBConnection::TempDbConnection());
  }

  static QStringList CopiedEmployees() {
    return QueryRows(DBConnection::TempDbConnection(), QStringLiteral("SELECT Employee_No FROM Employee ORDER BY 1"));
  }

};

QString ExpectedText(const QString& fileName) {
  QFile file(QStringLiteral(REPORT_FILES_TEST_DIR "/expected/") + fileName);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no expected file %1)").arg(fileName);
  return QString::fromUtf8(file.readAll());
}

TEST_F(RaceAndSexStatisticsReportTest, CountsThePaidEmployeesOfTheSelectionByPositionRaceAndSex) {
  WritePayroll();
  Screen(QStringLiteral("01-03-2025"), QStringLiteral("31-03-2025"), QStringLiteral("ALL"));
  Request();
  ASSERT_EQ(OpenedFile(), QStringLiteral("Race And Sex Statistics Report.rpt"));
  const report::ReportContent content = Computed();
  EXPECT_EQ(report::RenderText(content).toStdString(),
            ExpectedText(QStringLiteral("Race And Sex Statistics Report.txt")).toStdString());
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR), QStringLiteral("Race And Sex Statistics Report-page1.png"));
}

// Each field of the screen that selects changes the employees counted.
TEST_F(RaceAndSexStatisticsReportTest, EachSelectingFieldOfTheScreenChangesTheEmployees) {
  WritePayroll();
  struct Case {
    const char* dateFrom;
    const char* dateTo;
    const char* payMode;
    QStringList employees;
  };
  const Case cases[] = {
      {"01-03-2025", "31-03-2025", "ALL", {"R1", "R2", "R3", "R4"}},
      {"08-03-2025", "31-03-2025", "ALL", {"R1", "R2", "R3"}},
      {"01-03-2025", "14-03-2025", "ALL", {"R3", "R4"}},
      {"01-03-2025", "01-04-2025", "D", {"R3", "R4", "R5"}},
      {"01-03-2025", "31-03-2025", "M", {"R1", "R2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dateFrom) + " " + c.dateTo + " " + c.payMode);
    Restart();
    Screen(QString::fromLatin1(c.dateFrom), QString::fromLatin1(c.dateTo), QString::fromLatin1(c.payMode));
    Request();
    EXPECT_EQ(CopiedEmployees(), c.employees);
    EXPECT_EQ(Computed().body.rowCount > 0, !c.employees.isEmpty());
  }
}

// A copy that cannot be made is told, and no report is shown: neither a
// count of no one nor the employees of the request before under this
// request's heading.
TEST_F(RaceAndSexStatisticsReportTest, ACopyThatFailsShowsNoReport) {
  WritePayroll();
  frmReport& launcher = Screen(QStringLiteral("01-03-2025"), QStringLiteral("31-03-2025"), QStringLiteral("ALL"));
  Request();
  ASSERT_EQ(CopiedEmployees().size(), 4);
  ASSERT_TRUE(forms::Forms::IsLoaded<frmCrystal_Report>());
  launcher.TextField(2).SetText(QStringLiteral("32-03-2025"));
  Request();
  EXPECT_FALSE(forms::Forms::IsLoaded<frmCrystal_Report>());
  const auto messages = ui->Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QStringLiteral("32-03-2025"))) << messages[0].text.toStdString();
}

// The screen's own report reads the company as it stands: no copy is made.
TEST_F(RaceAndSexStatisticsReportTest, TheScreensOwnReportMakesNoCopy) {
  WritePayroll();
  frmReport& launcher = Screen(QStringLiteral("01-03-2025"), QStringLiteral("31-03-2025"), QStringLiteral("ALL"));
  launcher.ComboBoxField(2).SetText(kReportName);
  Request();
  EXPECT_EQ(OpenedFile(), QStringLiteral("Position And Sex Statistics.rpt"));
  DBConnection::OpenTempConnection(QStringLiteral("Temp"));
  EXPECT_TRUE(CopiedEmployees().isEmpty());
}

// On the demo company with the screen's first values (today, the day it was
// written and the daily-paid's pay day; every pay mode) the report counts the
// employees paid today.
TEST_F(RaceAndSexStatisticsReportTest, ShowsTheDemoCompanysPayDayOnTheScreensDefaults) {
  winenv::Clock::Fix(demotest::FixedNow());
  frmReport& launcher = Launch(kReportName);
  launcher.ComboBoxField(2).SetText(kRaceAndSex);
  Request();
  ASSERT_EQ(OpenedFile(), QStringLiteral("Race And Sex Statistics Report.rpt"));
  const report::ReportContent content = Computed();
  EXPECT_GT(content.body.rowCount, 0);
  EXPECT_FALSE(CopiedEmployees().isEmpty());
  SaveRender(PageImage(content), QStringLiteral(REPORT_RENDER_DIR),
             QStringLiteral("Race And Sex Statistics Report-demo-page1.png"));
}

}  // namespace
