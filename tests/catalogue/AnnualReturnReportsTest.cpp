#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>

#include "HandedBasic.h"
#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "PassedParameters.h"
#include "QtPrint.h"
#include "StatementYearsAndAreas.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"

namespace {

const std::string kCompany = "DEMO PLANTATION & ENGINEERING SDN BHD";

// The year 2024, which the demo company does not pay: AR1 (KUC) is paid
// twice in it, AR2 (KUC) once, AR3 is of MIRI, AR4 (KUC) is paid only in
// 2023; each has a statement of 2024 holding his pay of it, AR4's nothing.
const char* const kYear[] = {
    "INSERT INTO Employee (Employee_No, Employee_Name, Tax_Area) VALUES "
    "('AR1', 'ALPHA', 'KUC'), ('AR2', 'BRAVO', 'KUC'), ('AR3', 'CHARLIE', 'MIRI'), ('AR4', 'DELTA', 'KUC')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, Basic) VALUES "
    "('ARP1', 'AR1', '2024-01-31 00:00:00', 1000), ('ARP2', 'AR1', '2024-12-31 00:00:00', 1000), "
    "('ARP3', 'AR2', '2024-03-31 00:00:00', 900), ('ARP4', 'AR3', '2024-03-31 00:00:00', 800), "
    "('ARP5', 'AR4', '2023-12-31 00:00:00', 700)",
    "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Gross_Salary_Amt) VALUES "
    "('AR1', '2024', 'KUC', 2000), ('AR2', '2024', 'KUC', 900), ('AR3', '2024', 'MIRI', 800), "
    "('AR4', '2024', 'KUC', 0)",
};

class AnnualReturnReportsTest : public LauncherTest {
 protected:
  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    LauncherTest::TearDown();
  }

  frmReport& Open(const QString& reportName) {
    frmReport& launcher = Launch(reportName);
    for (const char* sql : kYear) DBConnection::CompanyConnection().ExecuteNative(sql);
    return launcher;
  }

  static QString Query() { return ReportDeclare::CurrentReport()->SQLQueryString(); }
  static QString Selection() { return ReportDeclare::CurrentReport()->RecordSelectionFormula(); }
  static bool Shown() { return forms::Forms::get<frmCrystal_Report>().Content().has_value(); }
};

// The payslips of the year of the area's employees with a statement of the
// year, handed as rows, each basic pay in whole sen; the check box passes YES
// or NO.
TEST_F(AnnualReturnReportsTest, EaSummaryHandsTheYearsPayslipsOfTheAreasStatements) {
  frmReport& launcher = Open("EA Summary Return");
  launcher.TextField(1).SetText("2024");
  launcher.ComboBoxField(1).SetText("KUC");
  for (const auto& [ticked, passed] : {std::pair{1, "YES"}, {0, "NO"}}) {
    launcher.chkEmployee_Resign.SetValue(ticked);
    launcher.cmdViewReport_Click();
    EXPECT_EQ(PassedParameters(), (Parameters{"2024", passed}));
    const auto& rows = ReportDeclare::CurrentReport()->HandedRows();
    ASSERT_NE(rows, nullptr);
    QStringList payslips;
    for (const db::Recordset::Row& row : rows->Rows()) payslips << row[1].toString() + " " + row[6].toString();
    payslips.sort();
    EXPECT_EQ(payslips, (QStringList{"AR1 100000", "AR1 100000", "AR2 90000"}));
    EXPECT_TRUE(Shown()) << forms::Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();
  }
}

// The EA summary of an area sums the year's payslips of each employee whose
// statement of the area declares the year, once: the employee moved from KL
// to KUC in 2023, with a statement in each summing her whole year, counts
// once, under KUC; her 2022, on a KL statement only, counts under KL. A
// summary that leaves her year out names her with the area that declares
// it, one that holds it names nothing; the weekly-paid one counts with each
// of his weeks once; the heading names the area.
TEST_F(AnnualReturnReportsTest, EaSummaryCountsEachEmployeesYearOnceOnTheStatementThatDeclaresIt) {
  frmReport& launcher = Open("EA Summary Return");
  DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(kStatementYearsAndAreas));
  const QString named = QStringLiteral(
      "Left out of this summary: an employee's year of %1 is declared on one statement only, that of the tax "
      "area the employee is in now or, where there is none, the one statement of another area.\n"
      "MV1 AINA BINTI MOHD (now in KUC): declared on the statement of %2");
  struct Case {
    const char* year;
    const char* area;
    QStringList basic;
    QStringList messages;
  };
  const Case cases[] = {
      // AR4, paid in KUC in 2023, has a statement of 2024 only.
      {"2023",
       "KUC",
       {"MV1 10000 x4", "WK1 1600 x5"},
       {named.section('\n', 0, 0).arg("2023") +
        "\nAR4 DELTA (now in KUC): no statement of 2023: Generate EA for 2023 in KUC makes it"}},
      {"2023", "KL", {"KL1 6000 x2"}, {named.arg("2023", "KUC")}},
      {"2022", "KL", {"MV1 4000 x2"}, {}},
      {"2022", "KUC", {"WK1 560 x2"}, {named.arg("2022", "KL")}},
  };
  for (const Case& c : cases) {
    launcher.TextField(1).SetText(c.year);
    launcher.ComboBoxField(1).SetText(c.area);
    ui->Clear();
    launcher.cmdViewReport_Click();
    EXPECT_EQ(HandedBasicByEmployee(), c.basic) << c.year << " " << c.area;
    QStringList messages;
    for (const forms::ScriptedUi::Prompt& message : ui->Prompts(forms::PromptKind::MsgBox)) {
      EXPECT_EQ(message.title, "EA Summary Return");
      messages << message.text;
    }
    EXPECT_EQ(messages, c.messages) << c.year << " " << c.area;
    const auto& content = forms::Forms::get<frmCrystal_Report>().Content();
    ASSERT_TRUE(content.has_value()) << forms::Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();
    const std::vector<QStringList> headings = BandTexts(*content, report::BandKind::PageHeader);
    ASSERT_FALSE(headings.empty());
    EXPECT_EQ(headings.front().value(0),
              QStringLiteral("EA SUMMARY RETURN FOR THE YEAR %1, BRANCH %2").arg(c.year, c.area));
  }
}

// The pay modes chosen select the payslips and give parameter 4; the month
// is passed with two digits.
TEST_F(AnnualReturnReportsTest, PersonsEmployedTakesThePayModesChosen) {
  frmReport& launcher = Open("Return Of Persons Employed");
  struct Case {
    const char* payMode;
    const char* selected;
    std::string passed;
  };
  for (const Case& c : {Case{"", "IN ('H','M','D')", "*"}, Case{"D", "IN ('D')", "D"}, Case{"H", "IN ('H')", "M"}}) {
    launcher.TextField(1).SetText("3-2024");
    launcher.ComboBoxField(1).SetText("00000000");
    launcher.ComboBoxField(2).SetText("ZZZZZZZZ");
    launcher.ComboBoxField(3).SetText(c.payMode);
    launcher.cmdViewReport_Click();
    EXPECT_EQ(PassedParameters(), (Parameters{"03-2024", "00000000", "ZZZZZZZZ", c.passed}));
    EXPECT_TRUE(Query().contains(QStringLiteral("Payslip.Pay_Mode %1 ").arg(c.selected))) << Query().toStdString();
    EXPECT_TRUE(Query().contains("Employee.Employee_No>='00000000' AND Employee.Employee_No<='ZZZZZZZZ'"));
    EXPECT_TRUE(Shown()) << forms::Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();
  }
}

// A payslip with several basic and overtime lines prints once, its days and
// hours added up over its lines, and its pay counts once in the totals; a
// payslip without lines prints with no days or hours.
TEST_F(AnnualReturnReportsTest, PersonsEmployedPrintsEachPayslipOnceWithItsLinesAddedUp) {
  frmReport& launcher = Open("Return Of Persons Employed");
  DBConnection::CompanyConnection().ExecuteNative(R"(
    INSERT INTO Nationality (Nationality_Code, Description) VALUES ('ARN', 'MALAYSIAN');
    INSERT INTO "Position" (Position_Code, Position_Description) VALUES ('ARP', 'MECHANIC');
    INSERT INTO Employee (Employee_No, Employee_Name, Nationality) VALUES ('AR5', 'ECHO', 'ARN'), ('AR6', 'FOXTROT', 'ARN');
    INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, Pay_Mode, Position_Code, Basic, Overtime, Allowance, Bonus)
      VALUES ('ARP6', 'AR5', '2024-03-31 00:00:00', 'M', 'ARP', 2030, 150, 80, 100),
             ('ARP7', 'AR6', '2024-03-31 00:00:00', 'M', 'ARP', 1500, 0, 0, 0);
    INSERT INTO Payslip_Detail_Basic (PaySlip_No, Employee_No, Total_Unit) VALUES ('ARP6', 'AR5', 20), ('ARP6', 'AR5', 2);
    INSERT INTO Payslip_Detail_Overtime (PaySlip_No, Employee_No, OT_Hrs) VALUES ('ARP6', 'AR5', 6), ('ARP6', 'AR5', 4.5);
  )");
  launcher.TextField(1).SetText("03-2024");
  launcher.ComboBoxField(1).SetText("00000000");
  launcher.ComboBoxField(2).SetText("ZZZZZZZZ");
  launcher.ComboBoxField(3).SetText("");
  launcher.cmdViewReport_Click();
  const auto& content = forms::Forms::get<frmCrystal_Report>().Content();
  ASSERT_TRUE(content.has_value()) << forms::Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();
  ASSERT_TRUE(content->layout);
  // The left edges of the columns Employee no., Days worked, Basic, OT hours,
  // Overtime, Allowance and Bonus, inside the page's 10 mm margin; the
  // totals, whose boxes reach over the column beside them, stand under the
  // right edges of Basic, OT hours, Overtime, Allowance and Bonus.
  const double columns[] = {1, 155.2, 169, 192.8, 206.6, 230.4, 254.2};
  const double totalColumns[] = {190.8, 204.6, 228.4, 252.2, 276};
  const auto at = [](const auto& edges, double edge) {
    return std::any_of(std::begin(edges), std::end(edges), [edge](double e) { return std::abs(e - edge) < 0.01; });
  };
  std::map<int, QStringList> rows;  // per printing of the detail band
  QStringList totals;
  for (const report::LayoutItem& item : content->layout->pages.front().items) {
    if (item.kind != report::ElementKind::Text && item.kind != report::ElementKind::Field) continue;
    if (item.band == report::BandKind::Detail && at(columns, item.rect.left() - 10)) rows[item.instance] << item.text;
    if (item.band == report::BandKind::ReportFooter && at(totalColumns, item.rect.right() - 10)) totals << item.text;
  }
  QStringList lines;
  for (const auto& [instance, cells] : rows) lines << cells.join(' ');
  // Days and hours print as the payroll stores them, so that their total is
  // both the hours worked and the sum of the hours printed.
  EXPECT_EQ(lines, (QStringList{"AR5 22.00 2,030.00 10.50 150.00 80.00 100.00", "AR6 0.00 1,500.00 0.00 0.00 0.00 0.00"}));
  EXPECT_EQ(totals, (QStringList{"3,530.00", "10.50", "150.00", "80.00", "100.00"}));
}

// The dates go into the query with English month names and to the report as
// yyyy-MM-dd; a pay mode adds its term to the selection.
TEST_F(AnnualReturnReportsTest, MonthsWorkedPassesTheDatesAndSelectsThePayMode) {
  frmReport& launcher = Open("Months Worked Report");
  launcher.TextField(1).SetText("01-03-2024");
  launcher.TextField(2).SetText("31-03-2024");
  launcher.ComboBoxField(1).SetText("00000000");
  launcher.ComboBoxField(2).SetText("ZZZZZZZZ");
  launcher.ComboBoxField(3).SetText("");
  launcher.cmdViewReport_Click();
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany, "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ", ""}));
  EXPECT_TRUE(Query().contains("Pay_Date >= #01-Mar-2024# AND Pay_Date <= #31-Mar-2024#")) << Query().toStdString();
  EXPECT_EQ(Selection(),
            "{@PayPeriodYearMonth} in {?PayPeriodFrom} to {?PayPeriodTo} and "
            "{View_Licensing_Report.Employee_No} in {?EmployeeNoFrom} to {?EmployeeNoTo}");
  EXPECT_TRUE(Shown()) << forms::Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();

  launcher.ComboBoxField(3).SetText("M");
  launcher.cmdViewReport_Click();
  EXPECT_TRUE(Selection().contains("{View_Licensing_Report.Pay_Mode} = {?PayMode} and ")) << Selection().toStdString();
  EXPECT_EQ(PassedParameters().back(), "M");
  EXPECT_TRUE(Shown()) << forms::Forms::get<frmCrystal_Report>().lblNoReport.Caption().toStdString();
}

}  // namespace
