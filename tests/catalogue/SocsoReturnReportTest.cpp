#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

#include "LauncherFixture.h"
#include "PassedParameters.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/ReturnAmounts.h"
#include "catalogue/TickedReturnRows.h"
#include "catalogue/frmCrystal_Report.h"
#include "diskfiles/ReturnList.h"
#include "foundation/SystemGlobals.h"
#include "returns/frmMonthly_SOCSO_Return.h"

namespace {

using forms::Forms;
using forms::PromptKind;

const std::string kCompany = "DEMO PLANTATION & ENGINEERING SDN BHD";
const std::string kAddress = "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM";
const std::string kRegistration = "200801012345";

// March 2024, which the demo company does not pay: SC1 pays SOCSO and EIS
// on two payslips, SC2 SOCSO alone (a foreign worker without EIS), SC3 has
// a payslip in April only.
constexpr const char* kPayslips =
    "INSERT INTO Employee (Employee_No, Employee_Name, Pay_Mode, SOCSO_Code, New_IC_No) VALUES "
    "('SC1', 'SOCSO ONE', 'M', '800101135555', '800101-13-5555'), "
    "('SC2', 'SOCSO TWO', 'M', 'P1234567', NULL), ('SC3', 'SOCSO THREE', 'M', '820202136666', NULL);"
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, SOCSO_Base, EESSOCSO, EERSOCSO, EESSIP, EERSIP) "
    "VALUES ('SCP1', 'SC1', '2024-03-15 00:00:00', 'KCH', 1000, 4.75, 16.65, 1.90, 1.90), "
    "('SCP2', 'SC1', '2024-03-31 00:00:00', 'KCH', 2000, 9.75, 34.15, 3.90, 3.90), "
    "('SCP3', 'SC2', '2024-03-31 00:00:00', 'KCH', 1500, 0, 25.35, 0, 0), "
    "('SCP4', 'SC3', '2024-04-01 00:00:00', 'KCH', 1800, 8.75, 31.15, 3.50, 3.50)";

struct ListRow {
  QString employeeNo;
  QString amount;
  bool ticked;
  QString printed = QStringLiteral("No");
};

// The SOCSO return screen of a demo company, its cheque and signatory
// filled and its list holding the test's rows.
class SocsoReturnReportTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    Launch("Monthly SOCSO Return");
    DBConnection::CompanyConnection().ExecuteNative(kPayslips);
    screen = &Forms::get<frmMonthly_SOCSO_Return>();
    screen->txtPay_Period.SetText("03-2024");
    screen->txtCheque_No.SetText("CHQ 2024");
    screen->cboSort_By.SetText("Employee No.");
    screen->cboPerson_In_Charge.SetText("LIM SOON HOCK");
    SystemFunction::SOCSOReturnForm = "Borang 8A";
    // The list as Display leaves it, which the returns compare with the
    // payroll: SC1 and SC2 ticked, SC2 already printed; SC3 is not listed.
    screen->cmdView.Click();
    forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) {
      const QString employeeNo = rows(i).SubItems(ReturnList::kEmployeeNo);
      rows(i).SetChecked(employeeNo == "SC1" || employeeNo == "SC2");
      if (employeeNo == "SC2") rows(i).SetSubItems(ReturnList::kPrinted, "Yes");
    }
  }

  void TearDown() override {
    ReportDeclare::CurrentReport().reset();
    SystemFunction::SOCSOReturnForm.clear();
    LauncherTest::TearDown();
  }

  // The rows hold the columns the step reads, the name and sub-items 1 to 4,
  // whatever columns the screen has designed.
  void Fill(const std::vector<ListRow>& rows) {
    forms::ColumnHeaderCollection& columns = screen->ListViewAdvance.ColumnHeaders();
    while (columns.Count() <= ReturnList::kAmount) columns.Add(QStringLiteral("Column"), 1000);
    forms::ListItemCollection& items = screen->ListViewAdvance.ListItems();
    items.Clear();
    for (const ListRow& row : rows) {
      forms::ListItem& item = items.Add("Name of " + row.employeeNo);
      item.SetSubItems(1, row.employeeNo);
      item.SetSubItems(2, row.printed);
      item.SetSubItems(3, "No");
      item.SetSubItems(4, row.amount);
      item.SetChecked(row.ticked);
    }
  }

  void Request() {
    Forms::get<frmCrystal_Report>().Show();
    Forms::get<frmReport>().OpenReport();
  }

  std::string TickedUnits() const { return screen->TickedBusinessUnits().join(QLatin1Char('|')).toStdString(); }

  frmCrystal_Report& Viewer() { return Forms::get<frmCrystal_Report>(); }

  frmMonthly_SOCSO_Return* screen = nullptr;
};

// The five forms take the same fourteen values; the form chooses the file
// only. SC1 and SC2 have SOCSO in March (65.30 and 25.35; SC3 only in
// April, so not listed); of them only SC1 has EIS, so the EIS forms print
// one line.
TEST_F(SocsoReturnReportTest, EveryFormGetsTheFourteenParametersAndShowsTheTickedEmployees) {
  const struct {
    const char* form;
    const char* title;
    int lines;
  } cases[] = {
      {"Borang 8A", "Monthly SOCSO Return", 2},
      {"Lampiran A", "Lampiran A", 2},
      {"SIP", "SIP", 1},
      {"Monthly SOCSO Return Without Revemue", "Monthly SOCSO Return Without Revemue", 2},
      {"SIP Without Revemue", "SIP Without Revemue", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    SystemFunction::SOCSOReturnForm = c.form;
    Request();
    EXPECT_EQ(PassedParameters(),
              (Parameters{"03-2024", "SC1|SC2", kCompany, kAddress, "LIM SOON HOCK", "700415-13-5021",
                          "FINANCE MANAGER", "E1300012345P", "2", "90.65", "CHQ 2024", kRegistration, "Employee No.",
                          TickedUnits()}));
    ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
    EXPECT_EQ(Viewer().Content()->title, c.title);
    EXPECT_EQ(Viewer().Content()->body.rowCount, c.lines);
    EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());
  }
}

TEST_F(SocsoReturnReportTest, AFormOfNoFileOpensNoReport) {
  SystemFunction::SOCSOReturnForm = "borang 8a";
  Request();
  EXPECT_FALSE(ReportDeclare::CurrentReport().has_value());
  EXPECT_FALSE(Viewer().Content().has_value());
}

TEST_F(SocsoReturnReportTest, NoTickedRowEndsTheRequestBeforeAnyParameterOrReport) {
  Fill({{"SC1", "65.30", false}, {"SC2", "25.35", false}});
  Request();
  ASSERT_TRUE(ReportDeclare::CurrentReport().has_value());
  EXPECT_EQ(PassedParameters(), Parameters(14, kNoValue));
  EXPECT_FALSE(Viewer().Content().has_value());
  EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());
}

struct TickCase {
  const char* name;
  std::vector<ListRow> rows;
  const char* employees;  // joined by "|"
  const char* count;
  const char* total;
};

void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }

class SocsoTickedRowsTest : public SocsoReturnReportTest, public testing::WithParamInterface<TickCase> {};

// The employees go to the report as a list of values, never spliced into a
// formula: an apostrophe or a quote in a number is a value. The total adds
// the rows' amounts in sen: ten rows of 0.10 make 1.00, and a million stays
// exact. (The list is the clerk's as Display left it, which the returns
// compare with the payroll before they read it: the parameters it gives are
// EveryFormGetsTheFourteenParametersAndShowsTheTickedEmployees.)
TEST_P(SocsoTickedRowsTest, EmployeesCountAndTotalComeFromTheTickedRowsInListOrder) {
  const TickCase& c = GetParam();
  Fill(c.rows);
  const TickedReturnRows ticked = ReadTickedRows(screen->ListViewAdvance);
  EXPECT_EQ(ticked.employees.join('|').toStdString(), c.employees);
  EXPECT_EQ(std::to_string(ticked.count), c.count);
  EXPECT_EQ(ReturnAmounts::TotalText(ticked.totalSen).toStdString(), c.total);
}

std::vector<ListRow> TenTimes(const char* amount) {
  std::vector<ListRow> rows;
  for (int i = 0; i < 10; ++i) rows.push_back({QString("T%1").arg(i), amount, true});
  return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SocsoTickedRowsTest,
    testing::Values(TickCase{"one", {{"SC1", "65.30", true}}, "SC1", "1", "65.30"},
                    TickCase{"order", {{"SC2", "25.35", true}, {"X", "1.00", false}, {"SC1", "65.30", true, "Yes"}},
                             "SC2|SC1", "2", "90.65"},
                    TickCase{"quotes", {{"O'1", "0.10", true}, {"Q\"2", "0.20", true}}, "O'1|Q\"2", "2", "0.30"},
                    TickCase{"tenths", TenTimes("0.10"), "T0|T1|T2|T3|T4|T5|T6|T7|T8|T9", "10", "1.00"},
                    TickCase{"millions", {{"E1", "999999.99", true}, {"E2", "0.01", true}}, "E1|E2", "2",
                             "1,000,000.00"},
                    TickCase{"unreadable", {{"E1", "", true}, {"E2", "12.5", true}}, "E1|E2", "2", "12.50"}));

struct PersonCase {
  const char* typed;
  std::vector<std::string> person;  // name, IC, position
};

void PrintTo(const PersonCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class SocsoPersonInChargeTest : public SocsoReturnReportTest, public testing::WithParamInterface<PersonCase> {};

// The name typed is a value in the lookup, its apostrophes doubled: text
// that reads as SQL finds nobody.
TEST_P(SocsoPersonInChargeTest, ThePersonIsFoundByNameWithBlanksIgnoredOrGivesEmptyValues) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO tblPerson_In_Charge (Name, IC_No, \"Position\") VALUES ('O''NEIL MARY', '810101-13-1111', NULL)");
  screen->cboPerson_In_Charge.SetText(QString::fromLatin1(GetParam().typed));
  Request();
  const Parameters passed = PassedParameters();
  ASSERT_EQ(passed.size(), 14u);
  EXPECT_EQ((Parameters{passed[4], passed[5], passed[6]}), GetParam().person);
}

// A Null position of a person on file leaves its position without a value.
INSTANTIATE_TEST_SUITE_P(
    Names, SocsoPersonInChargeTest,
    testing::Values(PersonCase{"  O'NEIL MARY ", {"O'NEIL MARY", "810101-13-1111", kNoValue}},
                    PersonCase{"O'NEIL", {"", "", ""}}, PersonCase{"x' OR '1'='1", {"", "", ""}},
                    PersonCase{"", {"", "", ""}}));

// Without a company row the company's positions have no value; a Null
// employer code has none, a Null registration number gives "".
TEST_F(SocsoReturnReportTest, TheCompanysPositionsFollowItsRow) {
  const struct {
    const char* name;
    const char* change;
    std::vector<std::string> company;  // positions 3, 4, 8 and 12
  } cases[] = {
      {"nulls", "UPDATE SA_Company_Profile SET SOCSO_Code = NULL, Company_Registration_Number = NULL",
       {kCompany, kAddress, kNoValue, ""}},
      {"no row", "DELETE FROM SA_Company_Profile", {kNoValue, kNoValue, kNoValue, kNoValue}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DBConnection::CompanyConnection().ExecuteNative(c.change);
    Request();
    const Parameters passed = PassedParameters();
    ASSERT_EQ(passed.size(), 14u);
    EXPECT_EQ((Parameters{passed[2], passed[3], passed[7], passed[11]}), c.company);
    EXPECT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
  }
}

}  // namespace
