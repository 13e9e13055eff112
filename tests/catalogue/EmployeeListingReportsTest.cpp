#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "PassedParameters.h"
#include "WorkbookReader.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "platform/report/engine/TextRenderer.h"
#include "platform/winenv/WinEnv.h"

namespace {

using forms::Forms;

// The demo company's staff replaced by four of the test's own:
//   E001 monthly, KCH, paid January to March 2025; two allowances; history
//   E002 monthly, KUL, paid March 2025; one allowance
//   E003 daily, KCH, paid October 2024; one allowance; history
//   E004 monthly, KUL, ceased 31-01-2025, paid December 2024 and January
//        2025; history
constexpr const char* kStaff = R"(
  DELETE FROM Employee; DELETE FROM Payslip; DELETE FROM Employment_History; DELETE FROM "Allowance";
  INSERT INTO Employee (Employee_No, Employee_Name, Pay_Mode, IC_No, Category, Terminate_Date, Basic_Rate,
      OnShore_Rate) VALUES
    ('E001', 'AHMAD BIN ALI', 'M', '800101-14-5678', 'KCH', '', 3100, 3100),
    ('E002', 'TAN MEI LING', 'M', '', 'KUL', NULL, 2500, 2500),
    ('E003', 'RAJU A/L MUTHU', 'D', '850505-10-1234', 'KCH', '-', 80, 80),
    ('E004', 'SITI AMINAH BINTI YUSOF', 'M', '880808-13-4321', 'KUL', '31-01-2025', 2800, 2800);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, Pay_Period, Basic) VALUES
    ('P1', 'E001', 'M', '2025-01-31 00:00:00', '2025-01-01 00:00:00', 3000),
    ('P2', 'E001', 'M', '2025-02-28 00:00:00', '2025-02-01 00:00:00', 3100),
    ('P3', 'E001', 'M', '2025-03-31 00:00:00', '2025-03-01 00:00:00', 3100),
    ('P4', 'E002', 'M', '2025-03-31 00:00:00', '2025-03-01 00:00:00', 2500),
    ('P5', 'E003', 'D', '2024-10-31 00:00:00', '2024-10-01 00:00:00', 1650),
    ('P7', 'E004', 'M', '2024-12-31 00:00:00', '2024-12-01 00:00:00', 2800),
    ('P8', 'E004', 'M', '2025-01-31 00:00:00', '2025-01-01 00:00:00', 2800);
  INSERT INTO Employment_History (Employee_No, IDD, SortID, Commencing_Date, Remark) VALUES
    ('E001', 1, 1, '01-03-2020', 'NEW HIRE'), ('E003', 1, 1, '15-01-2023', 'NEW HIRE'),
    ('E004', 1, 1, '01-02-2019', 'RESIGNED');
  INSERT INTO "Allowance" (Employee_No, ID, Allowance_Code, Amount) VALUES
    ('E001', 1, 'A03', 1250), ('E001', 2, 'A17', 150), ('E002', 1, 'A17', 130.5), ('E003', 1, 'A17', 0);
)";

// The launcher's screen for the listings or the active and inactive report,
// asked for on March 2025 with the report files of the program's Report
// folder; what a request shows is read as the employees it lists.
class EmployeeListingReportsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    winenv::Clock::Fix(QDateTime(QDate(2025, 3, 14), QTime(10, 0)));
  }

  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
  }

  frmReport& Open(const QString& reportName) {
    frmReport& launcher = Launch(reportName);
    DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(kStaff));
    return launcher;
  }

  static void TickUnits(frmReport& launcher, const QStringList& units) {
    const forms::ListItemCollection& rows = launcher.ListViewBusinessUnit.ListItems();
    for (int index = 1; index <= rows.Count(); ++index) rows(index).SetChecked(units.contains(rows(index).Text()));
  }

  // The employee numbers the shown report prints, each once, in order.
  static QStringList Listed() {
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    if (!content) return {"(nothing shown: " + Forms::get<frmCrystal_Report>().lblNoReport.Caption() + ")"};
    QStringList numbers;
    QRegularExpressionMatchIterator found =
        QRegularExpression(QStringLiteral("\"(E\\d{3,})\\b")).globalMatch(report::RenderText(*content));
    while (found.hasNext()) numbers << found.next().captured(1);
    numbers.removeDuplicates();
    numbers.sort();
    return numbers;
  }

  static QString Query() { return ReportDeclare::CurrentReport()->SQLQueryString(); }
};

struct ListingCase {
  const char* report;  // the "Report" field
  const char* payMode;
  QStringList units;   // ticked business units
  int resigned;        // "Show Resigned Employee"
  QStringList listed;
};

// One case per field that selects. An empty pay mode means every mode for
// the details listings and the monthly-paid for the others; a pay mode
// given by its code selects that mode; ceased employees (a date, not "",
// Null or "-") only when asked for.
const ListingCase kListings[] = {
    {"Employee Listing", "", {}, 0, {"E001", "E002", "E003"}},
    {"Employee Listing", "", {}, 1, {"E001", "E002", "E003", "E004"}},
    {"Employee Listing", "M", {}, 1, {"E001", "E002", "E004"}},
    {"Employee Listing", "D", {}, 0, {"E003"}},
    {"Employee Listing", "", {"KUL"}, 1, {"E002", "E004"}},
    {"Employee Listing A", "", {"KCH"}, 0, {"E001", "E003"}},
    {"Employee Listing A", "", {}, 1, {"E001", "E002", "E003", "E004"}},
    {"Employee Listing A", "D", {}, 1, {"E003"}},
    {"Employee Allowance Listing", "", {}, 0, {"E001", "E002"}},
    {"Employee Allowance Listing", "D", {}, 0, {"E003"}},
    {"Employee Allowance Listing", "", {"KUL", "BKI"}, 0, {"E002"}},
    {"Employment History", "", {}, 0, {"E001", "E004"}},
    {"Employment History", "D", {}, 0, {"E003"}},
    {"Employment History", "", {"KCH"}, 0, {"E001"}},
    // The demo's own name for the history listing opens the history file,
    // which then gets the history rows too.
    {"Employment History Listing", "", {}, 0, {"E001", "E004"}},
};

TEST_F(EmployeeListingReportsTest, EachFieldSelectsTheListedEmployees) {
  frmReport& launcher = Open(QStringLiteral("Employee Detail Listing"));
  for (const ListingCase& c : kListings) {
    SCOPED_TRACE(std::string(c.report) + " / pay mode '" + c.payMode + "' / " + c.units.join(',').toStdString() +
                 " / resigned " + std::to_string(c.resigned));
    launcher.ComboBoxField(1).SetText(c.payMode);
    launcher.ComboBoxField(2).SetText(c.report);
    TickUnits(launcher, c.units);
    launcher.chkEmployee_Resign.SetValue(c.resigned);
    launcher.cmdViewReport_Click();
    EXPECT_EQ(Listed(), c.listed);
  }
}

// Where the salary view has no row, the listing reads the details alone,
// and the printed file lays out that form as well.
TEST_F(EmployeeListingReportsTest, DetailsListingWithoutSalariesStillPrints) {
  frmReport& launcher = Open(QStringLiteral("Employee Detail Listing"));
  DBConnection::CompanyConnection().ExecuteNative(
      "DROP VIEW View_KGJ_Salary; CREATE VIEW View_KGJ_Salary AS SELECT Employee_No, Basic_Rate AS Amount "
      "FROM Employee WHERE 0");
  launcher.ComboBoxField(2).SetText("Employee Listing");
  launcher.cmdViewReport_Click();
  EXPECT_FALSE(Query().contains("View_KGJ_Salary")) << Query().toStdString();
  EXPECT_EQ(Listed(), (QStringList{"E001", "E002", "E003"}));
}

// The Export button writes the rows of the printed listing to the workbook,
// under one row of headings, and opens it.
TEST_F(EmployeeListingReportsTest, ExportWritesTheListingsRowsToTheWorkbook) {
  frmReport& launcher = Open(QStringLiteral("Employee Detail Listing"));
  launcher.ComboBoxField(2).SetText("Employee Listing");
  launcher.chkEmployee_Resign.SetValue(0);
  launcher.cmdOther_Click();
  QString error;
  const std::optional<ReadWorkbook> book =
      ReadWithIndependentReader(winenv::MapPath("C:\\EmployeeDetails.xls"), &error);
  ASSERT_TRUE(book) << error.toStdString();
  QStringList column;
  for (const auto& [place, cell] : book->cells)
    if (std::get<2>(place) == 0) column << cell.value;
  EXPECT_EQ(column, (QStringList{"Employee No", "E001", "E002", "E003"}));
  const ReadCell* basic = book->Cell(book->sheets.value(0), 1, 15);
  ASSERT_NE(basic, nullptr);
  EXPECT_EQ(basic->type, "Numeric");
}

struct ActivityCase {
  const char* period;
  const char* status;
  const char* months;
  const char* payMode;
  const char* report;
  QStringList listed;
};

// March 2025: one month back admits February onwards; the inactive are
// those with no payslip since, whatever older payslips they have; the pay
// mode chosen selects; the file follows the Report field.
const ActivityCase kActivity[] = {
    {"03-2025", "Active", "1", "", "Active Employees Report 1", {"E001", "E002"}},
    {"03-2025", "Active", "2", "", "Active Employees Report 2", {"E001", "E002", "E004"}},
    {"03-2025", "Active", "0", "", "Active Employees Report 3", {"E001", "E002"}},
    {"01-2025", "Active", "0", "", "Active Employees Report 1", {"E001", "E002", "E004"}},
    {"03-2025", "Active", "6", "D", "Active Employees Report 1", {"E003"}},
    {"03-2025", "Inactive", "1", "", "Inactive Employees Report 1", {"E003", "E004"}},
    {"03-2025", "Inactive", "2", "", "Inactive Employees Report 2", {"E003"}},
    {"03-2025", "Inactive", "1", "M", "Inactive Employees Report 3", {"E004"}},
};

TEST_F(EmployeeListingReportsTest, ActiveAndInactiveSelectByPeriodStatusMonthsAndPayMode) {
  frmReport& launcher = Open(QStringLiteral("Active And Inactive Employees Report"));
  for (const ActivityCase& c : kActivity) {
    SCOPED_TRACE(std::string(c.period) + " " + c.status + " " + c.months + " '" + c.payMode + "' " + c.report);
    launcher.TextField(1).SetText(c.period);
    launcher.ComboBoxField(1).SetText(c.payMode);
    launcher.ComboBoxField(2).SetText(c.status);
    launcher.TextField(2).SetText(c.months);
    launcher.ComboBoxField(3).SetText(c.report);
    launcher.cmdViewReport_Click();
    EXPECT_EQ(Listed(), c.listed);
    EXPECT_EQ(ReportDeclare::CurrentReport()->Definition().title, QString::fromLatin1(c.report));
  }
}

// E001's March payslip holds no pay period: it is placed by its pay date,
// keeping him active in March (and off the inactive listing), as the last
// of his payslips, and every file prints its period as stored, blank, never
// the pay date's month. Each case: who is listed, and E001's printings of
// the band that prints his payslips (none on the inactive listing).
TEST_F(EmployeeListingReportsTest, APayslipWithoutAPeriodIsPlacedByItsPayDateAndPrintsNoPeriod) {
  frmReport& launcher = Open(QStringLiteral("Active And Inactive Employees Report"));
  DBConnection::CompanyConnection().ExecuteNative("UPDATE Payslip SET Pay_Period = NULL WHERE PaySlip_No = 'P3'");
  const struct {
    const char* status;
    const char* months;
    const char* report;
    report::BandKind band;
    std::vector<QStringList> printed;  // the band's printings of E001's payslips: their last two texts
    QStringList listed;
  } cases[] = {
      // His payslips counted, and the period of the last: the one without.
      {"Active", "0", "Active Employees Report 1", report::BandKind::GroupFooter, {{"1", ""}}, {"E001", "E002"}},
      {"Active", "2", "Active Employees Report 1", report::BandKind::GroupFooter, {{"3", ""}}, {"E001", "E002", "E004"}},
      {"Active", "2", "Active Employees Report 2", report::BandKind::GroupFooter, {{"3", ""}}, {"E001", "E002", "E004"}},
      // His payslips one by one, by pay date: pay date and period.
      {"Active", "2", "Active Employees Report 3", report::BandKind::Detail,
       {{"31-01-2025", "01-2025"}, {"28-02-2025", "02-2025"}, {"31-03-2025", ""}}, {"E001", "E002", "E004"}},
      {"Inactive", "0", "Inactive Employees Report 1", report::BandKind::GroupFooter, {}, {"E003", "E004"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.status) + " " + c.months + " " + c.report);
    launcher.TextField(1).SetText("03-2025");
    launcher.ComboBoxField(2).SetText(c.status);
    launcher.TextField(2).SetText(c.months);
    launcher.ComboBoxField(3).SetText(c.report);
    launcher.cmdViewReport_Click();
    EXPECT_EQ(Listed(), c.listed);
    const auto& content = Forms::get<frmCrystal_Report>().Content();
    ASSERT_TRUE(content.has_value());
    // A footer names him; the detail lines are his up to his three, his
    // name (AHMAD) being the first.
    std::vector<QStringList> printed;
    for (const QStringList& texts : BandTexts(*content, c.band))
      if (c.band == report::BandKind::Detail ? printed.size() < 3 : texts.contains("E001"))
        printed.push_back(texts.mid(texts.size() - 2));
    EXPECT_EQ(printed, c.printed);
  }
}

// The first month the test admits and the pay period go to the file as
// yyyy-MM; a month count that is no number leaves the first month out and
// still lists by the rest.
TEST_F(EmployeeListingReportsTest, ActiveAndInactivePassesTheMonthsItSelects) {
  frmReport& launcher = Open(QStringLiteral("Active And Inactive Employees Report"));
  struct Case {
    const char* period;
    const char* months;
    const char* payMode;
    Parameters passed;
  };
  const std::string company = "DEMO PLANTATION & ENGINEERING SDN BHD";
  for (const Case& c : {Case{"03-2025", "1", "", {"2025-02", "2025-03", "M*", company, "1"}},
                        Case{"01-2025", "13", "ALL", {"2023-12", "2025-01", "*", company, "13"}},
                        Case{"03-2025", "x", "Daily", {kNoValue, "2025-03", "D*", company, "x"}}}) {
    SCOPED_TRACE(c.months);
    launcher.TextField(1).SetText(c.period);
    launcher.ComboBoxField(1).SetText(c.payMode);
    launcher.TextField(2).SetText(c.months);
    launcher.cmdViewReport_Click();
    EXPECT_EQ(PassedParameters(), c.passed);
  }
}

// Typed texts go into the queries as quoted values: a pay mode that closes
// the quote and adds a condition of its own selects nobody instead of
// everybody.
TEST_F(EmployeeListingReportsTest, TypedTextsCannotWidenTheSelection) {
  frmReport& listing = Open(QStringLiteral("Employee Detail Listing"));
  listing.ComboBoxField(1).SetText("M') OR ('1'='1");
  listing.ComboBoxField(2).SetText("Employee Listing A");
  listing.cmdViewReport_Click();
  EXPECT_FALSE(Listed().contains("E003")) << Query().toStdString();

  Restart();
  frmReport& activity = Open(QStringLiteral("Active And Inactive Employees Report"));
  activity.TextField(1).SetText("03-2025");
  activity.ComboBoxField(1).SetText("M') OR ('1'='1");
  activity.TextField(2).SetText("12");
  activity.cmdViewReport_Click();
  EXPECT_FALSE(Listed().contains("E003")) << Query().toStdString();
}

// The screens as they open on the demo company, its own staff and pay:
// every listing type the screen offers, and the active employees report,
// show employees.
TEST_F(EmployeeListingReportsTest, ScreensDefaultsShowTheDemoCompanysEmployees) {
  frmReport& listing = Launch(QStringLiteral("Employee Detail Listing"));
  for (const char* type : {"Employee Listing", "Employee Listing A", "Employee Allowance Listing",
                           "Employment History Listing"}) {
    SCOPED_TRACE(type);
    listing.ComboBoxField(2).SetText(type);
    listing.cmdViewReport_Click();
    EXPECT_FALSE(Listed().isEmpty());
  }
  Restart();
  frmReport& activity = Launch(QStringLiteral("Active And Inactive Employees Report"));
  for (const char* file : {"Active Employees Report 1", "Active Employees Report 2", "Active Employees Report 3"}) {
    SCOPED_TRACE(file);
    activity.ComboBoxField(3).SetText(file);
    activity.cmdViewReport_Click();
    EXPECT_FALSE(Listed().isEmpty());
  }
}

}  // namespace
