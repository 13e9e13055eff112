#include <gtest/gtest.h>

#include <QStringList>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "LayoutTexts.h"
#include "PassedParameters.h"
#include "ReturnReportFixture.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/ReturnAmounts.h"
#include "catalogue/TickedReturnRows.h"
#include "catalogue/frmCrystal_Report.h"
#include "foundation/UnitsWithoutRow.h"
#include "returns/frmMonthly_EPF_Return.h"

namespace {

using forms::PromptKind;

// The demo company pays May and June 2025; its first company row and its
// person in charge LIM SOON HOCK are what the parameters carry.
class StatutoryReturnReportsTest : public ReturnReportTest<frmMonthly_EPF_Return> {
 protected:
  void SetUp() override {
    ReturnReportTest::SetUp();
    OpenScreen("Monthly EPF Return", "06-2025");
    screen->cboReport_Type.SetText("EPF RETURN");
    screen->txtCheque_No.SetText("CHQ 1001");
  }

  // Two employees the demo company paid EPF in June 2025, by number.
  QStringList JunePaidEmployees() {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    const db::Recordset rows = connection.OpenNative(
        "SELECT Employee_No FROM Payslip WHERE Pay_Date LIKE '2025-06%' AND EESEPF + EEREPF > 0 "
        "GROUP BY Employee_No ORDER BY Employee_No LIMIT 2");
    QStringList numbers;
    for (const db::Recordset::Row& row : rows.Rows()) numbers << row[0].toString();
    return numbers;
  }

  // Lists the screen's employees and ticks the employee's row alone, which
  // must list the contribution.
  void ListAndTickAlone(const QString& employee, const QString& contribution) {
    screen->cmdView.Click();
    forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
    int ticked = 0;
    for (int i = 1; i <= rows.Count(); ++i) {
      rows(i).SetChecked(rows(i).SubItems(1) == employee);
      if (rows(i).Checked()) {
        ++ticked;
        EXPECT_EQ(rows(i).SubItems(4), contribution);
      }
    }
    ASSERT_EQ(ticked, 1);
  }

  // The screen's ticked business units as the list parameter shows them.
  std::string TickedUnits() const { return screen->TickedBusinessUnits().join(QLatin1Char('|')).toStdString(); }
};

// The count and total are the ticked rows' (one already printed), their
// amounts added as listed.
TEST_F(StatutoryReturnReportsTest, TheReturnGetsItsFourteenParametersAndShowsTheTickedEmployees) {
  const QStringList paid = JunePaidEmployees();
  ASSERT_EQ(paid.size(), 2);
  DisplayAndTick(paid);
  forms::ListItemCollection& rows = screen->ListViewAdvance.ListItems();
  for (int i = 1; i <= rows.Count(); ++i)
    if (rows(i).SubItems(1) == paid[1]) rows(i).SetSubItems(2, "Yes");
  const long long total = *ReturnAmounts::ToSen(Shown(paid[0], 4)) + *ReturnAmounts::ToSen(Shown(paid[1], 4));
  Request();

  const std::string employees = (paid[0] + "|" + paid[1]).toStdString();
  EXPECT_EQ(PassedParameters(),
            (Parameters{"06-2025", employees, "DEMO PLANTATION & ENGINEERING SDN BHD",
                        "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM", "LIM SOON HOCK", "700415-13-5021", "FINANCE MANAGER",
                        "2", ReturnAmounts::SenText(total).toStdString(), "CHQ 1001", "012345678", "082-333802",
                        "Employee No.", TickedUnits()}));
  ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
  EXPECT_EQ(Viewer().Content()->title, "Monthly EPF Return");
  EXPECT_EQ(Viewer().Content()->body.rowCount, 2);
  EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());
}

// "BBCD" opens Borang BBCD with its twelve values; the screen asks for no
// other type.
TEST_F(StatutoryReturnReportsTest, BorangBbcdGetsItsTwelveParameters) {
  const QStringList paid = JunePaidEmployees();
  ASSERT_EQ(paid.size(), 2);
  const std::string employees = (paid[0] + "|" + paid[1]).toStdString();
  const Parameters twelve{"06-2025", employees, "DEMO PLANTATION & ENGINEERING SDN BHD",
                          "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM", "LIM SOON HOCK", "700415-13-5021",
                          "FINANCE MANAGER", "012345678", "CHQ 1001", "082-333802", "012345678", TickedUnits()};
  DisplayAndTick(paid);

  screen->cboReport_Type.SetText("BBCD");
  Request();
  EXPECT_EQ(PassedParameters(), twelve);
  ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
  EXPECT_EQ(Viewer().Content()->title, "Borang BBCD");
  EXPECT_EQ(Viewer().Content()->body.rowCount, 2);
}

TEST_F(StatutoryReturnReportsTest, NoTickedRowEndsTheRequestBeforeAnyParameterOrReport) {
  Fill({{"E1", "10.00", false}, {"E2", "20.00", false}});
  Request();
  ASSERT_TRUE(ReportDeclare::CurrentReport().has_value());
  EXPECT_EQ(PassedParameters(), Parameters(14, kNoValue));
  EXPECT_FALSE(Viewer().Content().has_value());
  EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());
}

// One employee paid EPF in June 2025 in KCH (150.00) and in MRI (300.00);
// with MRI unticked the screen lists 150.00, and both reports print the
// KCH payslip alone, their lines agreeing with the return's footer.
TEST_F(StatutoryReturnReportsTest, TheReportsPrintThePayslipsOfTheUnitsTheScreenListed) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name, Pay_Mode, EPF_Code, New_IC_No) "
      "VALUES ('ZZ900', 'ZZ TWO UNITS', 'M', '99990000', '900101-13-0001');"
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EPF_Base, EESEPF, EEREPF) VALUES "
      "('ZZP1', 'ZZ900', '2025-06-30 00:00:00', 'KCH', 1000, 100, 50),"
      "('ZZP2', 'ZZ900', '2025-06-15 00:00:00', 'MRI', 2000, 200, 100)");
  forms::ListItemCollection& units = screen->ListViewBusiness_Unit.ListItems();
  for (int i = 1; i <= units.Count(); ++i) units(i).SetChecked(units(i).Text() != "MRI");
  ASSERT_NO_FATAL_FAILURE(ListAndTickAlone("ZZ900", "150.00"));
  for (const char* type : {"EPF RETURN", "BBCD"}) {
    SCOPED_TRACE(type);
    screen->cboReport_Type.SetText(type);
    Request();
    ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
    const report::ReportContent& content = *Viewer().Content();
    const std::vector<QStringList> lines = BandTexts(content, report::BandKind::Detail);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].back(), "150.00");  // the line's contribution
    const std::vector<QStringList> footer = BandTexts(content, report::BandKind::ReportFooter);
    ASSERT_EQ(footer.size(), 1u);
    ASSERT_GE(footer[0].size(), 5);
    EXPECT_EQ(footer[0][4], "150.00");  // the lines' total contribution
    // The payment block's amount, after its "RM".
    const qsizetype rm = footer[0].indexOf(QStringLiteral(": RM"));
    ASSERT_GE(rm, 0) << footer[0].join('|').toStdString();
    EXPECT_EQ(footer[0].value(rm + 1), "150.00") << footer[0].join('|').toStdString();
  }
}

// The blank unit ticked alone: one employee paid EPF in June 2025 in KCH
// (150.00 on 1,000.00), in the blank unit (30.00 on 200.00) and without a
// unit (45.00 on 300.00). The unit list offers the blank unit once, named
// "(no code)"; ticked, it passes the blank code, the screen lists 75.00 and
// both reports print 75.00 on 500.00: the payslip without a unit is the blank
// unit's.
TEST_F(StatutoryReturnReportsTest, TheBlankUnitTickedPrintsThePayslipsWithoutAUnitAsTheScreenListsThem) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name, Pay_Mode, EPF_Code, New_IC_No) "
      "VALUES ('ZZ900', 'ZZ NO UNIT', 'M', '99990000', '900101-13-0001');"
      "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, EPF_Base, EESEPF, EEREPF) VALUES "
      "('ZZP1', 'ZZ900', '2025-06-30 00:00:00', 'KCH', 1000, 100, 50),"
      "('ZZP2', 'ZZ900', '2025-06-15 00:00:00', '', 200, 20, 10),"
      "('ZZP3', 'ZZ900', '2025-06-20 00:00:00', NULL, 300, 30, 15)");
  screen->DisplayBusinessUnit();
  forms::ListItemCollection& units = screen->ListViewBusiness_Unit.ListItems();
  int blankRows = 0;
  for (int i = 1; i <= units.Count(); ++i) {
    units(i).SetChecked(units(i).Text().isEmpty());
    if (units(i).Text().isEmpty()) {
      ++blankRows;
      EXPECT_EQ(units(i).SubItems(1), SystemFunction::kBlankCodeShown);
    }
  }
  ASSERT_EQ(blankRows, 1);
  EXPECT_EQ(TickedUnits(), "");
  ASSERT_NO_FATAL_FAILURE(ListAndTickAlone("ZZ900", "75.00"));
  for (const char* type : {"EPF RETURN", "BBCD"}) {
    SCOPED_TRACE(type);
    screen->cboReport_Type.SetText(type);
    Request();
    ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
    const std::vector<QStringList> lines = BandTexts(*Viewer().Content(), report::BandKind::Detail);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].contains("500.00")) << lines[0].join('|').toStdString();  // the wages
    EXPECT_EQ(lines[0].back(), "75.00");
  }
}

struct TickCase {
  const char* name;
  std::vector<ReturnListRow> rows;
  const char* employees;  // joined by "|"
  const char* count;
  const char* total;
};

void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }

class TickedRowsTest : public StatutoryReturnReportsTest, public testing::WithParamInterface<TickCase> {};

// What the step hands the return of the ticked rows (the list is the
// clerk's as Display left it, which the return compares with the payroll
// before it reads them: TheReturnGetsItsFourteenParametersAndShowsTheTickedEmployees).
TEST_P(TickedRowsTest, EmployeesCountAndTotalComeFromTheTickedRowsInListOrder) {
  const TickCase& c = GetParam();
  Fill(c.rows);
  const TickedReturnRows ticked = ReadTickedRows(screen->ListViewAdvance);
  EXPECT_EQ(ticked.employees.join('|').toStdString(), c.employees);
  EXPECT_EQ(std::to_string(ticked.count), c.count);
  EXPECT_EQ(ReturnAmounts::TotalText(ticked.totalSen).toStdString(), c.total);
}

// Printed rows count like the others; a number goes in as listed, apostrophe
// and all; an amount that is no number adds nothing; sen add up exactly,
// however large a list shows them; a total past what whole sen count is
// said to be too large, never another figure.
INSTANTIATE_TEST_SUITE_P(
    Lists, TickedRowsTest,
    testing::Values(TickCase{"one", {{"E001", "150.00", true}}, "E001", "1", "150.00"},
                    TickCase{"order",
                             {{"E107", "1234.50", true}, {"E002", "9.99", false}, {"E001", "765.50", true, "Yes"}},
                             "E107|E001", "2", "2,000.00"},
                    TickCase{"apostrophe", {{"O'1", "0.10", true}, {"O'2", "0.20", true}}, "O'1|O'2",
                             "2", "0.30"},
                    TickCase{"millions", {{"E1", "999999.99", true}, {"E2", "0.01", true}}, "E1|E2",
                             "2", "1,000,000.00"},
                    TickCase{"unreadable", {{"E1", "", true}, {"E2", "12.5", true}, {"E3", "n/a", true}},
                             "E1|E2|E3", "3", "12.50"},
                    TickCase{"zero", {{"E1", "0.00", true}}, "E1", "1", "0.00"},
                    TickCase{"ten million million",
                             {{"E1", "10000000000683.99", true}, {"E2", "0.01", true}, {"E3", "9.99", false}},
                             "E1|E2", "2", "10,000,000,000,684.00"},
                    TickCase{"too large to total",
                             {{"E1", "9999999999999999.99", true}, {"E2", "9999999999999999.99", true},
                              {"E3", "9999999999999999.99", true}, {"E4", "9999999999999999.99", true},
                              {"E5", "9999999999999999.99", true}, {"E6", "9999999999999999.99", true},
                              {"E7", "9999999999999999.99", true}, {"E8", "9999999999999999.99", true},
                              {"E9", "9999999999999999.99", true}, {"E10", "9999999999999999.99", true}},
                             "E1|E2|E3|E4|E5|E6|E7|E8|E9|E10", "10", "Too large to total"}));

struct PersonCase {
  const char* typed;
  std::vector<std::string> person;  // name, IC, position, contact
};

void PrintTo(const PersonCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class PersonInChargeTest : public StatutoryReturnReportsTest, public testing::WithParamInterface<PersonCase> {};

TEST_P(PersonInChargeTest, ThePersonIsFoundByNameWithBlanksIgnoredOrGivesEmptyValues) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO tblPerson_In_Charge (Name, IC_No, \"Position\", Contact_No) "
      "VALUES ('O''NEIL MARY', '810101-13-1111', 'HR EXECUTIVE', NULL)");
  DisplayAndTick(JunePaidEmployees().mid(0, 1));
  screen->cboPerson_In_Charge.SetText(QString::fromLatin1(GetParam().typed));
  Request();
  const Parameters passed = PassedParameters();
  ASSERT_EQ(passed.size(), 14u);
  const std::vector<std::string>& person = GetParam().person;
  EXPECT_EQ((Parameters{passed[4], passed[5], passed[6], passed[11]}), person);
}

INSTANTIATE_TEST_SUITE_P(
    Names, PersonInChargeTest,
    testing::Values(PersonCase{"  O'NEIL MARY ", {"O'NEIL MARY", "810101-13-1111", "HR EXECUTIVE", ""}},
                    PersonCase{"O'NEIL", {"", "", "", ""}},
                    PersonCase{"x' OR '1'='1", {"", "", "", ""}},
                    PersonCase{"", {"", "", "", ""}}));

struct CompanyCase {
  const char* name;
  const char* change;  // native SQL run on the company database first
  const char* reportType;
  std::vector<std::pair<int, std::string>> positions;  // position from 1, value
  std::string employer;  // the employer block's company and address as the report prints them
};

void PrintTo(const CompanyCase& c, std::ostream* out) { *out << c.name; }

class CompanyValuesTest : public StatutoryReturnReportsTest, public testing::WithParamInterface<CompanyCase> {};

// A Null handed over prints empty: the return is shown, and nobody is asked
// for the company's values.
TEST_P(CompanyValuesTest, ANullColumnIsHandedOverAsNullOrEmptyAndTheReturnIsShownWithoutAPrompt) {
  const CompanyCase& c = GetParam();
  DBConnection::CompanyConnection().ExecuteNative(QString::fromLatin1(c.change));
  DisplayAndTick(JunePaidEmployees().mid(0, 1));
  screen->cboReport_Type.SetText(QString::fromLatin1(c.reportType));
  Request();
  const Parameters passed = PassedParameters();
  for (const auto& [position, value] : c.positions) {
    ASSERT_LE(position, static_cast<int>(passed.size()));
    EXPECT_EQ(passed[position - 1], value) << "position " << position;
  }
  EXPECT_TRUE(ui->Prompts(PromptKind::InputBox).empty());
  ASSERT_TRUE(Viewer().Content().has_value()) << Viewer().lblNoReport.Caption().toStdString();
  const std::vector<QStringList> header = BandTexts(*Viewer().Content(), report::BandKind::PageHeader);
  ASSERT_FALSE(header.empty());
  EXPECT_TRUE(header[0].join('|').contains(QString::fromStdString(c.employer))) << header[0].join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, CompanyValuesTest,
    testing::Values(
        CompanyCase{"ReturnNullColumns",
                    "UPDATE SA_Company_Profile SET Company_Address_Line_1 = NULL, EPF_Code = NULL", "EPF RETURN",
                    {{3, "DEMO PLANTATION & ENGINEERING SDN BHD"}, {4, kNoValue}, {11, ""}},
                    "|Employer|DEMO PLANTATION & ENGINEERING SDN BHD|Address||"},
        CompanyCase{"BbcdNullColumns", "UPDATE SA_Company_Profile SET EPF_Code = NULL", "BBCD",
                    {{4, "LOT 1234, JALAN DATUK ABANG ABDUL RAHIM"}, {8, kNoValue}, {11, ""}},
                    "|Employer|DEMO PLANTATION & ENGINEERING SDN BHD|Address|LOT 1234, JALAN DATUK ABANG ABDUL RAHIM|"},
        CompanyCase{"NoCompanyRow", "DELETE FROM SA_Company_Profile", "EPF RETURN",
                    {{3, kNoValue}, {4, kNoValue}, {11, kNoValue}, {5, "LIM SOON HOCK"}}, "|Employer||Address||"}));

struct AmountCase {
  const char* text;
  std::optional<long long> sen;
};

void PrintTo(const AmountCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class AmountTextTest : public testing::TestWithParam<AmountCase> {};

TEST_P(AmountTextTest, ReadsAListAmountInSen) {
  EXPECT_EQ(ReturnAmounts::ToSen(QString::fromLatin1(GetParam().text)), GetParam().sen);
}

INSTANTIATE_TEST_SUITE_P(Amounts, AmountTextTest,
                         testing::Values(AmountCase{"1234.50", 123450}, AmountCase{" 7.5 ", 750},
                                         AmountCase{"-3", -300}, AmountCase{"+0.01", 1}, AmountCase{"12.", 1200},
                                         AmountCase{".5", 50}, AmountCase{"0.005", 1}, AmountCase{"0.0049", 0},
                                         AmountCase{"999999999999.99", 99999999999999},
                                         AmountCase{"1000000000000", 100000000000000},
                                         AmountCase{"10000000000683.99", 1000000000068399},
                                         AmountCase{"9999999999999999.99", 999999999999999999},
                                         AmountCase{"10000000000000000", std::nullopt},
                                         AmountCase{"1,234.50", std::nullopt}, AmountCase{"", std::nullopt},
                                         AmountCase{".", std::nullopt}, AmountCase{"-", std::nullopt},
                                         AmountCase{"1.2.3", std::nullopt}, AmountCase{"1e3", std::nullopt}));

TEST(SenTextTest, SeparatesThousandsAndWritesTwoDecimals) {
  const std::vector<std::pair<long long, const char*>> cases{
      {0, "0.00"},          {5, "0.05"},           {99999, "999.99"},        {100000, "1,000.00"},
      {123450, "1,234.50"}, {100000000, "1,000,000.00"}, {-123450, "-1,234.50"}, {-5, "-0.05"}};
  for (const auto& [sen, text] : cases) EXPECT_EQ(ReturnAmounts::SenText(sen), text) << sen;
}

}  // namespace
