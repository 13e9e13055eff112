#include <gtest/gtest.h>

#include "LayoutTexts.h"
#include "ShippedReportsLauncherTest.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"

namespace {

using forms::Forms;

// March 2025's payroll of five employees, in place of the demo company's own:
//   R1 BUMIPURA M CLK monthly  15-03 basic 500, 31-03 basic 1,000
//   R2 BUMIPURA F CLK monthly  31-03 basic 1,200
//   R3 CHINESE  F CLK daily    14-03 basic 300
//   R4 CHINESE  M DRV daily    07-03 basic 400, ceased on 10-03 (paid: counted)
//   R5 BUMIPURA F DRV daily    01-04 basic 450 (after March)
// All of one grade, of the employment level TL.
constexpr const char* kPayroll = R"(
  DELETE FROM Payslip;
  INSERT OR REPLACE INTO Race_Category (Race_Category_Code, Description) VALUES ('BUMIPURA', 'Bumiputra'),
    ('CHINESE', 'Chinese');
  INSERT OR REPLACE INTO Race (Race_Code, Category_Code) VALUES ('TB', 'BUMIPURA'), ('TC', 'CHINESE');
  INSERT OR REPLACE INTO Employment_Level (Employment_Level_Code, Description, Ranking) VALUES ('TL', 'STAFF', 1);
  INSERT OR REPLACE INTO Grade (Grade_Code, Description, Employment_Level_Code) VALUES ('TG', 'T', 'TL');
  INSERT OR REPLACE INTO "Position" (Position_Code, Position_Description) VALUES ('CLK', 'Clerk'),
    ('DRV', 'Driver');
  INSERT INTO Employee (Employee_No, Employee_Name, Race, Sex, "Position", Grade, Foreign_Workers, Terminate_Date)
    VALUES ('R1', 'AHMAD BIN ALI', 'TB', 'M', 'CLK', 'TG', 0, NULL),
           ('R2', 'NORA BINTI HASSAN', 'TB', 'F', 'CLK', 'TG', 0, ''),
           ('R3', 'LEE MEI FONG', 'TC', 'F', 'CLK', 'TG', 0, NULL),
           ('R4', 'WONG KAH SENG', 'TC', 'M', 'DRV', 'TG', 0, '10-03-2025'),
           ('R5', 'SITI AMINAH', 'TB', 'F', 'DRV', 'TG', 0, NULL);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Pay_Period, Project, Position_Code,
                       BU_Code, Basic) VALUES
    ('S1', 'R1', 'M1', 'M', '2025-03-31 00:00:00', '03-2025', 'PX', 'CLK', 'TA', 1000),
    ('S2', 'R1', 'M0', 'M', '2025-03-15 00:00:00', '03-2025', 'PX', 'CLK', 'TA', 500),
    ('S3', 'R2', 'M1', 'M', '2025-03-31 00:00:00', '03-2025', 'PX', 'CLK', 'TA', 1200),
    ('S4', 'R3', 'D2', 'D', '2025-03-14 00:00:00', '03-2025', 'PX', 'CLK', 'TB', 300),
    ('S5', 'R4', 'D1', 'D', '2025-03-07 00:00:00', '03-2025', 'PX', 'DRV', 'TB', 400),
    ('S6', 'R5', 'D3', 'D', '2025-04-01 00:00:00', '04-2025', 'PX', 'DRV', 'TB', 450);
  UPDATE Payslip SET Overtime = 0, Allowance = 0, LeavePay = 0, Bonus = 0, AdjPay = 0, Advance = 0,
    Others = 0, EESEPF = 0, EEREPF = 0, EESSOCSO = 0, EERSOCSO = 0, EESSIP = 0, EERSIP = 0, ThisTax = 0, BF = 0,
    Deduction = 0, CP38 = 0, ThisZakat = 0, MTDTaxBase = 0, MTDTax = 0, TaxAfterZakat = 0, YTDGross = 0,
    YTDTax = 0, Current_Normal_Remuneration = 0, Current_Additional_Remuneration = 0, Current_Zakat = 0,
    Current_EPF_Normal_Remuneration = 0, Current_EPF_Additional_Remuneration = 0, Current_Optional_Deduction = 0,
    Previous_Accum_Normal_Additional_Remuneration = 0, Previous_Accum_Tax_Pay = 0, Previous_Accum_Zakat = 0,
    Previous_Accum_EPF_Normal_Additional_Remuneration = 0, Previous_Accum_Opt_Deduction = 0, Spouse_Deduction = 0,
    Child_Deduction = 0;
)";

const QString kStatistics = QStringLiteral("Position And Sex Statistics");
const QString kStructure = QStringLiteral("Employment Structure and Payroll Cost");
const QString kManpower = QStringLiteral("Monthly Manpower Cost Report");

// A report asked for from its screen with the choices given: the text
// fields, then the drop-down fields, by element number; what its first
// page's heading must say, and the texts of its grand total's line.
struct ChoiceCase {
  QString report;
  QStringList texts;
  QStringList combos;
  QStringList heading;  // each a whole text of the first page's header
  QStringList total;    // the report footer's texts, worked out by hand; empty: not checked
};

class ScreenChoicesReportsTest : public ShippedReportsLauncherTest {
 protected:
  void WritePayroll() {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(QString::fromLatin1(kPayroll));
  }

  // View Report's request, as the screen's button makes it, computed on the
  // database the report was logged on to.
  report::ReportContent Requested(const ChoiceCase& c) {
    frmReport& launcher = Launch(c.report);
    for (int i = 0; i < c.texts.size(); ++i) launcher.TextField(i + 1).SetText(c.texts[i]);
    for (int i = 0; i < c.combos.size(); ++i) launcher.ComboBoxField(i + 1).SetText(c.combos[i]);
    SystemFunction::ReportName = c.report;
    Forms::get<frmCrystal_Report>().Show();
    Forms::get<frmReport>().OpenReport();
    const report::ReportDocument& opened = ReportDeclare::OpenedReport();
    return opened.Compute(opened.DataSourceName() == QLatin1String("Temp") ? &DBConnection::TempDbConnection()
                                                                           : &DBConnection::CompanyConnection());
  }
};

// Each choice of a report's screen is what its pages count and say: the
// employment structure takes the pay-mode code its list offers as its word;
// the position and sex statistics count the people of the pay mode paid
// between the pay dates, as its race and sex choice does, and both name the
// choices; the manpower cost report says whose payroll a merged run holds.
TEST_F(ScreenChoicesReportsTest, EachReportCountsAndNamesTheChoicesOfItsScreen) {
  WritePayroll();
  const ChoiceCase cases[] = {
      // R1's two payslips and R2's: two Bumiputra people, 2,700.00.
      {kStructure, {"01-03-2025", "31-03-2025"}, {"M"}, {"Pay mode: Monthly"},
       {"Total", "2", "0", "0", "0", "0", "2", "2,700.00", "0.00", "0.00"}},
      // R3 and R4: two Chinese, 700.00; R5 is paid after the range.
      {kStructure, {"01-03-2025", "31-03-2025"}, {"D"}, {"Pay mode: Daily"},
       {"Total", "0", "2", "0", "0", "0", "2", "700.00", "0.00", "0.00"}},
      // The daily-paid in March: R3 (F, CLK) and R4 (M, DRV, ceased since).
      {kStatistics, {"01-03-2025", "31-03-2025"}, {"D", kStatistics},
       {"Pay date 01-03-2025 to 31-03-2025     Pay mode: Daily"}, {"Total employees paid", "1", "1", "2"}},
      // From the 8th to 1 April, every pay mode: R1 (M), R2, R3 and R5 (F).
      {kStatistics, {"08-03-2025", "01-04-2025"}, {"ALL", kStatistics},
       {"Pay date 08-03-2025 to 01-04-2025     Pay mode: ALL"}, {"Total employees paid", "1", "3", "4"}},
      // The monthly-paid in March, by race: R1 (M) and R2 (F).
      {kStatistics, {"01-03-2025", "31-03-2025"}, {"M", "Race And Sex Statistics Report"},
       {"Pay date 01-03-2025 to 31-03-2025     Pay mode: Monthly"}, {"Total employees paid", "1", "1", "2"}},
      // The "- Merge" layout holds the sister company's payroll too, the
      // company's own layout the company's alone (totals not checked here).
      {kManpower, {"01-03-2025", "31-03-2025"},
       {"00000000", "ZZZZZZZZ", "Monthly Manpower Cost Summary By Business Unit Codes - Merge"},
       {"This company and its sister company DEMO ENGINEERING SERVICES SDN BHD together (the sister's employee "
        "numbers begin with E)"},
       {}},
      {kManpower, {"01-03-2025", "31-03-2025"},
       {"00000000", "ZZZZZZZZ", "Monthly Manpower Cost Summary By Business Unit Codes"}, {"This company only"}, {}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE((c.report + " " + c.texts.join(' ') + " " + c.combos.join(' ')).toStdString());
    Restart();
    const report::ReportContent content = Requested(c);
    const std::vector<QStringList> headers = BandTexts(content, report::BandKind::PageHeader);
    ASSERT_FALSE(headers.empty());
    for (const QString& shown : c.heading) EXPECT_TRUE(headers.front().contains(shown)) << headers.front().join(" | ").toStdString();
    if (c.total.isEmpty()) continue;
    const std::vector<QStringList> footers = BandTexts(content, report::BandKind::ReportFooter);
    ASSERT_EQ(footers.size(), 1u);
    EXPECT_EQ(footers.front(), c.total);
  }
}

}  // namespace
