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
// All of one grade, of the employment level TL (kCodes). R1 and R2 are paid
// in the business unit TA, R3 to R5 in TB.
constexpr const char* kPayroll = R"(
  DELETE FROM Payslip;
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
)";

// March 2025's payroll of two employees: C1 is paid in two business units,
// two projects and both pay modes within the month, C2 once.
//   C1 AHMAD BIN ALI  BUMIPURA M  07-03 D TA PX basic 100; 14-03 D TB PY basic 200;
//                                 31-03 M TA PX basic 1,000
//   C2 LEE MEI FONG   CHINESE  F  14-03 D TA PY basic 300
constexpr const char* kPaidTwiceOver = R"(
  DELETE FROM Payslip;
  INSERT INTO Employee (Employee_No, Employee_Name, Race, Sex, "Position", Grade, Foreign_Workers, Terminate_Date)
    VALUES ('C1', 'AHMAD BIN ALI', 'TB', 'M', 'CLK', 'TG', 0, NULL),
           ('C2', 'LEE MEI FONG', 'TC', 'F', 'CLK', 'TG', 0, NULL);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Pay_Period, Project, Position_Code,
                       BU_Code, Basic) VALUES
    ('Q1', 'C1', 'D1', 'D', '2025-03-07 00:00:00', '03-2025', 'PX', 'CLK', 'TA', 100),
    ('Q2', 'C1', 'D2', 'D', '2025-03-14 00:00:00', '03-2025', 'PY', 'CLK', 'TB', 200),
    ('Q3', 'C1', 'M1', 'M', '2025-03-31 00:00:00', '03-2025', 'PX', 'CLK', 'TA', 1000),
    ('Q4', 'C2', 'D2', 'D', '2025-03-14 00:00:00', '03-2025', 'PY', 'CLK', 'TA', 300);
)";

// The codes both payrolls use: business units, projects, races, a grade of
// the employment level TL, positions.
constexpr const char* kCodes = R"(
  INSERT OR REPLACE INTO Category (Category_Code, Description, IDD) VALUES ('TA', 'Tawau Estate', 91),
    ('TB', 'Bintulu Yard', 92);
  INSERT OR REPLACE INTO Project (Project_Code, Description) VALUES ('PX', 'Palm Oil Mill'), ('PY', 'Jetty Repair');
  INSERT OR REPLACE INTO Race_Category (Race_Category_Code, Description) VALUES ('BUMIPURA', 'Bumiputra'),
    ('CHINESE', 'Chinese');
  INSERT OR REPLACE INTO Race (Race_Code, Category_Code) VALUES ('TB', 'BUMIPURA'), ('TC', 'CHINESE');
  INSERT OR REPLACE INTO Employment_Level (Employment_Level_Code, Description, Ranking) VALUES ('TL', 'STAFF', 1);
  INSERT OR REPLACE INTO Grade (Grade_Code, Description, Employment_Level_Code) VALUES ('TG', 'T', 'TL');
  INSERT OR REPLACE INTO "Position" (Position_Code, Position_Description) VALUES ('CLK', 'Clerk'),
    ('DRV', 'Driver');
)";

// The amounts a payroll of these tests leaves out are 0, as the payroll
// writes them, but the employee's EPF: a tenth of the basic pay.
constexpr const char* kAmounts = R"(
  UPDATE Payslip SET Overtime = 0, Allowance = 0, LeavePay = 0, Bonus = 0, AdjPay = 0, Advance = 0,
    Others = 0, EESEPF = 0, EEREPF = 0, EESSOCSO = 0, EERSOCSO = 0, EESSIP = 0, EERSIP = 0, ThisTax = 0, BF = 0,
    Deduction = 0, CP38 = 0, ThisZakat = 0, MTDTaxBase = 0, MTDTax = 0, TaxAfterZakat = 0, YTDGross = 0,
    YTDTax = 0, Current_Normal_Remuneration = 0, Current_Additional_Remuneration = 0, Current_Zakat = 0,
    Current_EPF_Normal_Remuneration = 0, Current_EPF_Additional_Remuneration = 0, Current_Optional_Deduction = 0,
    Previous_Accum_Normal_Additional_Remuneration = 0, Previous_Accum_Tax_Pay = 0, Previous_Accum_Zakat = 0,
    Previous_Accum_EPF_Normal_Additional_Remuneration = 0, Previous_Accum_Opt_Deduction = 0, Spouse_Deduction = 0,
    Child_Deduction = 0;
  UPDATE Payslip SET EESEPF = Basic / 10;
)";

const QString kStatistics = QStringLiteral("Position And Sex Statistics");
const QString kStructure = QStringLiteral("Employment Structure and Payroll Cost");
const QString kManpower = QStringLiteral("Monthly Manpower Cost Report");
const QString kPayrollSummary = QStringLiteral("Monthly Payroll Summary");
const QString kListing = QStringLiteral("Employee Detail Listing");
const QString kStatutory = QStringLiteral("Monthly Statutory Summary");
const QString kCompany = QStringLiteral("DEMO PLANTATION & ENGINEERING SDN BHD");

// A report asked for from its screen: the text fields, then the drop-down
// fields, by element number; the tag of the menu item chosen, where View
// Report offers a menu, with the older layout or not; the business units
// ticked (none given: the list as the screen starts, every unit ticked);
// "Show Resigned Employee" ticked or not.
struct Request {
  QString report;
  QStringList texts;
  QStringList combos;
  QString tag = {};
  QStringList units = {};
  bool oldLayout = false;
  bool resigned = false;
};

// What the first page's heading must say of the request's choices, and the
// texts of its grand total's line.
struct ChoiceCase {
  Request request;
  QStringList heading;  // each a whole text of the first page's header
  QStringList total;    // the report footer's texts, worked out by hand; empty: not checked
};

class ScreenChoicesReportsTest : public ShippedReportsLauncherTest {
 protected:
  void WritePayroll(const char* payroll = kPayroll) {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    connection.ExecuteNative(QString::fromLatin1(kCodes));
    connection.ExecuteNative(QString::fromLatin1(payroll));
    connection.ExecuteNative(QString::fromLatin1(kAmounts));
  }

  // View Report's request, as the screen's button (and the menu item) makes
  // it, computed on the database the report was logged on to.
  report::ReportContent Requested(const Request& r) {
    frmReport& launcher = Launch(r.report);
    for (int i = 0; i < r.texts.size(); ++i) launcher.TextField(i + 1).SetText(r.texts[i]);
    for (int i = 0; i < r.combos.size(); ++i) launcher.ComboBoxField(i + 1).SetText(r.combos[i]);
    if (!r.units.isEmpty()) {
      forms::ListItemCollection& rows = launcher.ListViewBusinessUnit.ListItems();
      for (int index = 1; index <= rows.Count(); ++index) rows(index).SetChecked(r.units.contains(rows(index).Text()));
    }
    launcher.chkEmployee_Resign.SetValue(r.resigned ? forms::vbChecked : forms::vbUnchecked);
    if (!r.tag.isEmpty()) launcher.SetTag(r.tag);
    SystemFunction::ReportName = r.report;
    SystemFunction::OldLayoutFlag = r.oldLayout ? QStringLiteral("OLD") : QString();
    Forms::get<frmCrystal_Report>().Show();
    Forms::get<frmReport>().OpenReport();
    SystemFunction::OldLayoutFlag.clear();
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
      {{kStructure, {"01-03-2025", "31-03-2025"}, {"M"}}, {"Pay mode: Monthly"},
       {"Total", "2", "0", "0", "0", "0", "2", "2,700.00", "0.00", "0.00"}},
      // R3 and R4: two Chinese, 700.00; R5 is paid after the range.
      {{kStructure, {"01-03-2025", "31-03-2025"}, {"D"}}, {"Pay mode: Daily"},
       {"Total", "0", "2", "0", "0", "0", "2", "700.00", "0.00", "0.00"}},
      // The daily-paid in March: R3 (F, CLK) and R4 (M, DRV, ceased since).
      {{kStatistics, {"01-03-2025", "31-03-2025"}, {"D", kStatistics}},
       {"Pay date 01-03-2025 to 31-03-2025     Pay mode: Daily"}, {"Total employees paid", "1", "1", "2"}},
      // From the 8th to 1 April, every pay mode: R1 (M), R2, R3 and R5 (F).
      {{kStatistics, {"08-03-2025", "01-04-2025"}, {"ALL", kStatistics}},
       {"Pay date 08-03-2025 to 01-04-2025     Pay mode: ALL"}, {"Total employees paid", "1", "3", "4"}},
      // The monthly-paid in March, by race: R1 (M) and R2 (F).
      {{kStatistics, {"01-03-2025", "31-03-2025"}, {"M", "Race And Sex Statistics Report"}},
       {"Pay date 01-03-2025 to 31-03-2025     Pay mode: Monthly"}, {"Total employees paid", "1", "1", "2"}},
      // The "- Merge" layout holds the sister company's payroll too, the
      // company's own layout the company's alone (totals not checked here).
      {{kManpower, {"01-03-2025", "31-03-2025"},
        {"00000000", "ZZZZZZZZ", "Monthly Manpower Cost Summary By Business Unit Codes - Merge"}},
       {"The payroll of both companies: this company and its sister company DEMO ENGINEERING SERVICES SDN BHD"},
       {}},
      {{kManpower, {"01-03-2025", "31-03-2025"},
        {"00000000", "ZZZZZZZZ", "Monthly Manpower Cost Summary By Business Unit Codes"}},
       {"This company only"},
       {}},
      // The statutory summary of the payroll summary's menu: every payslip of
      // March, employee's EPF R1 100.00 + 50.00, R2 120.00, R3 30.00, R4
      // 40.00, 340.00; the company and each choice named.
      {{kPayrollSummary, {"01-03-2025", "31-03-2025"}, {"ALL"}, kStatutory},
       {kCompany, "Pay date 01-03-2025 to 31-03-2025", "Pay mode: ALL", "Business units: All"},
       {"Grand total", "340.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
      // The daily-paid only: R3 and R4.
      {{kPayrollSummary, {"01-03-2025", "31-03-2025"}, {"D"}, kStatutory},
       {"Pay mode: Daily", "Business units: All"},
       {"Grand total", "70.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
      // The unit TA ticked alone: R1 and R2, the monthly-paid, 270.00.
      {{kPayrollSummary, {"01-03-2025", "31-03-2025"}, {"ALL"}, kStatutory, {"TA"}},
       {"Pay mode: ALL", "Business units: TA"},
       {"Grand total", "270.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
      // Its two neighbours name the pay mode as a word, as it does.
      {{kPayrollSummary, {"01-03-2025", "31-03-2025"}, {"M"}, "Monthly Payroll Summary By BU", {"TA"}},
       {kCompany, "Pay date 01-03-2025 to 31-03-2025     Pay mode: Monthly", "Business units: TA"},
       {}},
      // The employee listings name the units ticked and whether resigned
      // employees are shown (View Report prints them with the tag "Print").
      {{kListing, {}, {"", "Employee Listing"}, "Print", {"TA"}, false, true},
       {"Pay mode: All pay modes     Business units: TA     Resigned employees: shown"},
       {}},
      {{kListing, {}, {"M", "Employee Listing A"}, "Print"},
       {"Pay mode: Monthly     Business units: All     Resigned employees: not shown"},
       {}},
      {{kListing, {}, {"ALL", "Employment History Listing"}, "Print", {"TA", "TB"}},
       {"Pay mode: All pay modes     Business units: TA, TB"},
       {}},
      {{kListing, {}, {"ALL", "Employee Allowance Listing"}, "Print", {"TB"}},
       {"Pay mode: All pay modes     Business units: TB"},
       {}},
  };
  for (const ChoiceCase& c : cases) {
    const Request& r = c.request;
    SCOPED_TRACE((r.report + " " + r.tag + " " + r.texts.join(' ') + " " + r.combos.join(' ') + " " + r.units.join(' '))
                     .toStdString());
    Restart();
    const report::ReportContent content = Requested(r);
    const std::vector<QStringList> headers = BandTexts(content, report::BandKind::PageHeader);
    ASSERT_FALSE(headers.empty());
    for (const QString& shown : c.heading) EXPECT_TRUE(headers.front().contains(shown)) << headers.front().join(" | ").toStdString();
    if (c.total.isEmpty()) continue;
    const std::vector<QStringList> footers = BandTexts(content, report::BandKind::ReportFooter);
    ASSERT_EQ(footers.size(), 1u);
    EXPECT_EQ(footers.front(), c.total);
  }
}

// A count of employees counts people: C1, paid in two business units, two
// projects and both pay modes within March, is one employee in every total
// that holds him, each group's and the report's.
TEST_F(ScreenChoicesReportsTest, EachCountOfEmployeesCountsAPersonOnce) {
  WritePayroll(kPaidTwiceOver);
  const QString kByProject = QStringLiteral("Daily PaySlip Summary By Project");
  const QStringList march = {"01-03-2025", "31-03-2025"};
  struct CountCase {
    Request request;
    QStringList counts;  // texts of group or report footers that name a count
    QStringList total;   // the report footer's texts; empty: not checked
  };
  const CountCase cases[] = {
      // The daily-paid: TA holds C1 (Q1) and C2, TB C1 (Q2); two people.
      {{"Daily PaySlip Summary", march, {}},
       {"Total for TA (employees: 2)", "Total for TB (employees: 1)", "GRAND TOTAL (employees: 2)"},
       {}},
      {{kByProject, march, {}, "DailyPayslipSummaryByBU", {}, true},
       {"Total for TA - 2 employee(s)", "Total for TB - 1 employee(s)"},
       {}},
      // PX holds C1 (Q1), PY C1 (Q2) and C2.
      {{kByProject, march, {}, "DailyPayslipSummaryByProject", {}, true},
       {"Total for PX - 1 employee(s)", "Total for PY - 2 employee(s)"},
       {}},
      // Every pay mode: TA holds C1 (Q1 and Q3) and C2, TB C1 (Q2).
      {{kPayrollSummary, march, {"ALL"}, "Monthly Payroll Summary By BU"},
       {"Total for TA - 2 employee(s)", "Total for TB - 1 employee(s)"},
       {}},
      // PX holds C1 (Q1 and Q3), PY C1 (Q2) and C2.
      {{kPayrollSummary, march, {"ALL"}, "Monthly Payroll Summary"},
       {"Total for PX - 1 employee(s)", "Total for PY - 2 employee(s)"},
       {}},
      // One Bumiputra and one Chinese: 100 + 200 + 1,000 + 300 = 1,600.00.
      {{kStructure, march, {"ALL"}}, {}, {"Total", "1", "1", "0", "0", "0", "2", "1,600.00", "0.00", "0.00"}},
      // C1 a man, C2 a woman.
      {{kStatistics, march, {"ALL", kStatistics}}, {}, {"Total employees paid", "1", "1", "2"}},
      {{kStatistics, march, {"ALL", "Race And Sex Statistics Report"}}, {}, {"Total employees paid", "1", "1", "2"}},
  };
  for (const CountCase& c : cases) {
    const Request& r = c.request;
    SCOPED_TRACE((r.report + " " + r.tag + (r.oldLayout ? " OLD " : " ") + r.combos.join(' ')).toStdString());
    Restart();
    const report::ReportContent content = Requested(r);
    QStringList footers;
    for (const report::BandKind band : {report::BandKind::GroupFooter, report::BandKind::ReportFooter})
      for (const QStringList& printing : BandTexts(content, band)) footers << printing;
    for (const QString& count : c.counts) EXPECT_TRUE(footers.contains(count)) << footers.join(" | ").toStdString();
    if (c.total.isEmpty()) continue;
    const std::vector<QStringList> totals = BandTexts(content, report::BandKind::ReportFooter);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_EQ(totals.front(), c.total);
  }
}

}  // namespace
