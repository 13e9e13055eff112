// Display on the EPF return screen: who is listed, what each column shows,
// and the print and disk marks read back.
#include "ReturnScreenFixture.h"
#include "diskfiles/ReturnList.h"
#include "platform/forms/MousePointer.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

// A payslip whose employee's share holds nothing counts by its employer's
// share, the missing share as nothing.
TEST_F(EpfReturnTest, ARowSumsTheMonthsEpfPayslipsIntoSeventeenColumns) {
  // Pay mode M, unit KCH and in-period payslips give E1 one row; the IC column drops the blanks
  // and dashes of "80-0101 13 5001" to 800101135001.
  AddEmployees({{"E1", "ALI BIN ABU", "KCH", "G5", "M", "800101-13-5001", "A1234", "P123", "80-0101 13 5001", false,
                 "mal", "EPF 1001"}});
  // In the period the first amounts 100, 0 and the empty one add to 100.00, and the second 50 + 0
  // + 25 add to 75.00, together 175.00; the expected wages of 1300.00 are 1000 + 300, without the
  // 31st's 400, and the February payslip falls outside the period.
  AddPayslips({{"E1", InPeriod(15), "KCH", 100.0, 50.0, 1000.0},
               {"E1", InPeriod(31), "KCH", 0.0, 0.0, 400.0},
               {"E1", InPeriod(20), "KCH", QVariant(), 25.0, 300.0},
               {"E1", QDate(2024, 2, 1), "KCH", 70.0, 80.0, 900.0}});

  const auto& list = OpenAndDisplay().ListViewAdvance;

  // Four payslips of one employee still make a single row.
  ASSERT_EQ(list.ListItems().Count(), 1);
  EXPECT_EQ(RowTexts(list, 1), (QStringList{"ALI BIN ABU", "E1", "No", "No", "175.00", "1", "", "800101135001", "",
                                            "100.00", "75.00", "Y", "MY", "800101135001", "1300.00", "EPF 1001", "1"}));
  // Messages() collects what the screen told the user; a clean display tells nothing.
  EXPECT_TRUE(Messages().empty());
}

// One identity rule: a label for SCOPED_TRACE, the employee as stored, and the six columns his row
// must show.
struct IdentityCase {
  const char* what;
  TestEmployee employee;
  QStringList columns;  // old IC, new IC, passport, Malaysian, country, IC
};

// By the cases: a new IC wins with its dashes removed; without one, an old IC of six characters
// after dashes is shown and one of five gives the passport instead; a new IC of blanks is shown as
// stored yet lets the old-IC rule apply; a foreign worker shows N, an unknown nationality an empty
// country, and the IC loses blanks and dashes.
TEST_F(EpfReturnTest, IdentityColumnsFollowTheNewOldPassportRule) {
  const IdentityCase cases[] = {
      {"new IC with dashes",
       {"E1", "A", "KCH", "G5", "M", "800101-13-5001", "123456", "P1"},
       {"", "800101135001", "", "Y", "MY", "800101135001"}},
      {"old IC of five characters gives the passport",
       {"E2", "B", "KCH", "G5", "M", QVariant(), "A-1234", "P222"},
       {"", "", "P222", "Y", "MY", "800101135001"}},
      {"old IC of six characters is shown",
       {"E3", "C", "KCH", "G5", "M", "", "123-456", "P333"},
       {"123456", "", "", "Y", "MY", "800101135001"}},
      {"a new IC of blanks counts as none",
       {"E4", "D", "KCH", "G5", "M", "  ", "12345", QVariant()},
       {"", "  ", "", "Y", "MY", "800101135001"}},
      {"foreign worker of an unknown nationality, IC with blanks",
       {"E5", "E", "KCH", "G5", "M", QVariant(), QVariant(), "NP778", "A 1-2 3", true, "XXX"},
       {"", "", "NP778", "N", "", "A123"}},
      {"no foreign-worker flag, no nationality, no IC",
       {"E6", "F", "KCH", "G5", "M", "900202-13-1111", QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
       {"", "900202131111", "", "Y", "", ""}},
  };
  // All employees go in with one call, then one payslip each, so every case gets a row.
  std::vector<TestEmployee> employees;
  QStringList numbers;
  for (const IdentityCase& c : cases) employees.push_back(c.employee);
  AddEmployees(employees);
  for (const IdentityCase& c : cases) AddPayslips({{c.employee.number, InPeriod(), "KCH", 1.0, 1.0, 2.0}});

  const auto& list = OpenAndDisplay().ListViewAdvance;

  ASSERT_EQ(list.ListItems().Count(), static_cast<int>(std::size(cases)));
  // Rows are 1-based and, sorted by the names A to F, come in case order.
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].what);
    const QStringList row = RowTexts(list, i + 1);
    // Checking the number first shows which case a mismatched row belongs to.
    EXPECT_EQ(row[col::kEmployeeNo], cases[i].employee.number);
    EXPECT_EQ((QStringList{row[col::kOldIcNo], row[col::kNewIcNo], row[col::kPassportNo], row[col::kMalaysian],
                           row[col::kCountryCode], row[col::kIcNo]}),
              cases[i].columns);
  }
}

TEST_F(EpfReturnTest, DisplayWithoutPeriodOrReportTypeEmptiesTheListSilently) {
  AddPaidEmployees({"E1", "E2"});
  auto& screen = OpenAndDisplay();
  ASSERT_EQ(screen.ListViewAdvance.ListItems().Count(), 2);

  // Empty and blank texts of either field.
  const struct {
    const char* period;
    const char* reportType;
  } cases[] = {{"", "EPF RETURN"}, {"   ", "EPF RETURN"}, {kPeriod, ""}, {kPeriod, "  "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.period) + " / " + c.reportType);
    // Each case first refills the list with a valid period and type, so an empty list can only
    // come from that case's texts and not from the case before.
    screen.txtPay_Period.SetText(kPeriod);
    screen.cboReport_Type.SetText("EPF RETURN");
    screen.cmdView.Click();
    ASSERT_EQ(screen.ListViewAdvance.ListItems().Count(), 2);

    screen.txtPay_Period.SetText(c.period);
    screen.cboReport_Type.SetText(c.reportType);
    screen.cmdView.Click();

    // The list is cleared without any message box.
    EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(EpfReturnTest, WithNoBusinessUnitTickedNobodyIsListed) {
  AddPaidEmployees({"E1"});
  auto& screen = OpenAndDisplay();
  ASSERT_EQ(screen.ListViewAdvance.ListItems().Count(), 1);
  auto& units = screen.ListViewBusiness_Unit.ListItems();
  // List items are 1-based; unticking all leaves no unit to list.
  for (int i = 1; i <= units.Count(); ++i) units(i).SetChecked(false);

  screen.cmdView.Click();

  EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EpfReturnTest, OnlyTheTickedBusinessUnitsPayslipsCount) {
  AddEmployees({{"E1", "A", "KCH"}, {"E2", "B", "MRI"}, {"E3", "C", "KCH"}});
  // E3 is paid in another unit than his own: the payslip's unit counts.
  AddPayslips({{"E1", InPeriod(), "KCH", 1.0, 1.0, 1.0},
               {"E2", InPeriod(), "MRI", 1.0, 1.0, 1.0},
               {"E3", InPeriod(), "MRI", 1.0, 1.0, 1.0}});
  auto& screen = Open();
  auto& units = screen.ListViewBusiness_Unit.ListItems();
  // Only MRI stays ticked, so E1 drops out.
  for (int i = 1; i <= units.Count(); ++i) units(i).SetChecked(units(i).Text() == "MRI");

  screen.cmdView.Click();

  EXPECT_EQ(Column(screen.ListViewAdvance, col::kEmployeeNo), (QStringList{"E2", "E3"}));
}

TEST_F(EpfReturnTest, PayModeCodeDOrMNarrowsTheListAnyOtherTextListsAll) {
  // E3's pay mode DX is expected under D along with E1.
  AddEmployees({{"E1", "A", "KCH", "G5", "D"}, {"E2", "B", "KCH", "G5", "M"}, {"E3", "C", "KCH", "G5", "DX"}});
  AddPayslips({{"E1", InPeriod(), "KCH", 1.0, 1.0, 1.0},
               {"E2", InPeriod(), "KCH", 1.0, 1.0, 1.0},
               {"E3", InPeriod(), "KCH", 1.0, 1.0, 1.0}});
  auto& screen = Open();
  // By the cases: D also takes DX, the blanks around M are trimmed, and any text other than D or
  // M, even a lowercase d, applies no filter.
  const struct {
    const char* payMode;
    QStringList listed;
  } cases[] = {{"D", {"E1", "E3"}},
               {" M ", {"E2"}},
               {"", {"E1", "E2", "E3"}},
               {"Daily", {"E1", "E2", "E3"}},
               {"d", {"E1", "E2", "E3"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payMode);
    screen.cboPay_Mode.SetText(c.payMode);
    screen.cmdView.Click();
    EXPECT_EQ(Column(screen.ListViewAdvance, col::kEmployeeNo), c.listed);
  }
}

TEST_F(EpfReturnTest, SortByChoosesNameOrNumberOrder) {
  // Names run in reverse of number order, so the two sorts differ.
  AddEmployees({{"E1", "ZAINAL"}, {"E2", "ALI"}, {"E3", "MUTHU"}});
  AddPayslips({{"E1", InPeriod(), "KCH", 1.0, 1.0, 1.0},
               {"E2", InPeriod(), "KCH", 1.0, 1.0, 1.0},
               {"E3", InPeriod(), "KCH", 1.0, 1.0, 1.0}});
  auto& screen = Open();

  screen.cmdView.Click();
  EXPECT_EQ(Column(screen.ListViewAdvance, 0), (QStringList{"ALI", "MUTHU", "ZAINAL"}));
  // The shown row numbers count 1 to 3 in display order.
  EXPECT_EQ(Column(screen.ListViewAdvance, col::kShownRowNumber), (QStringList{"1", "2", "3"}));

  screen.cboSort_By.SetText("Employee No.");
  screen.cmdView.Click();
  // Employee No. order gives E1, E2, E3, whose names come out as entered.
  EXPECT_EQ(Column(screen.ListViewAdvance, 0), (QStringList{"ZAINAL", "ALI", "MUTHU"}));
}

TEST_F(EpfReturnTest, MarksOfThePeriodShowInPrintedAndDiskAsStored) {
  AddPaidEmployees({"E1", "E2", "E3", "E4"});
  // A report mark counts only for the same period and the exact employee number, so E3's 02-2024
  // mark and the lowercase 'e4' show No; E2's NULL shows as empty text; GONE has no employee and
  // adds no row.
  Company(
      "INSERT INTO MonthlyEPFReport VALUES ('E1', '01-2024', 'Yes'), ('E2', '01-2024', NULL), "
      "('E3', '02-2024', 'Yes'), ('GONE', '01-2024', 'Yes'), ('e4', '01-2024', 'Yes')");
  // E3's disk mark is for the period; E1's is for 12-2023 and so shows No.
  Company("INSERT INTO MonthlyEPFDisk VALUES ('E3', '01-2024', 'Yes'), ('E1', '12-2023', 'Yes')");

  const auto& list = OpenAndDisplay().ListViewAdvance;

  EXPECT_EQ(Column(list, col::kEmployeeNo), (QStringList{"E1", "E2", "E3", "E4"}));
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"Yes", "", "No", "No"}));
  EXPECT_EQ(Column(list, col::kDisk), (QStringList{"No", "No", "Yes", "No"}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(EpfReturnTest, DisplayUnticksEveryRowAndReadsTheMarksAgain) {
  AddPaidEmployees({"E1", "E2"});
  auto& screen = OpenAndDisplay();
  // Ticks the rows so that Display has ticks to clear.
  screen.lblSelectAll.Click();
  // A mark stored after the first Display must show on the next one.
  Company("INSERT INTO MonthlyEPFReport VALUES ('E2', '01-2024', 'Yes')");

  screen.cmdView.Click();

  EXPECT_EQ(Ticks(screen.ListViewAdvance), (QList<bool>{false, false}));
  EXPECT_EQ(Column(screen.ListViewAdvance, col::kPrinted), (QStringList{"No", "Yes"}));
}

TEST_F(EpfReturnTest, SortingByTheNumberColumnComparesTextAndKeepsEachRowsNumber) {
  QStringList numbers;
  // Zero padding makes text order and number order the same for the employee numbers.
  for (int i = 1; i <= 11; ++i) numbers << QString("E%1").arg(i, 2, 10, QChar('0'));
  AddPaidEmployees(numbers);
  auto& screen = Open();
  screen.cboSort_By.SetText("Employee No.");
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;

  // ColumnHeaders is 1-based, hence the +1 on the 0-based column index.
  list.ColumnClick(list.ColumnHeaders()(col::kShownRowNumber + 1));

  // The row numbers sort as text, so 10 and 11 come before 2.
  EXPECT_EQ(Column(list, col::kShownRowNumber), (QStringList{"1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}));
  // Each employee number moves with its row number.
  EXPECT_EQ(Column(list, col::kEmployeeNo).mid(0, 4), (QStringList{"E01", "E10", "E11", "E02"}));
  // The hidden row-number column still matches the shown one, row by row.
  EXPECT_EQ(Column(list, col::kRowNumber), Column(list, col::kShownRowNumber));

  // A second click reverses the order, so 9, the greatest text, comes first.
  list.ColumnClick(list.ColumnHeaders()(col::kShownRowNumber + 1));
  EXPECT_EQ(Column(list, col::kShownRowNumber).first(), "9");
}

// clerk1 may see the units KCH and MRI and the grade G5.
TEST_F(EpfReturnTest, ARestrictedUserSeesOnlyTheirUnitsAndEmployees) {
  // E2 has grade G1; E3's own unit is KUL though he is paid in KCH; E4 is paid in KUL though his
  // unit is MRI. Only E1 passes on unit and grade.
  AddEmployees({{"E1", "SEEN", "KCH", "G5"},
                {"E2", "OTHER GRADE", "KCH", "G1"},
                {"E3", "OTHER UNIT", "KUL", "G5"},
                {"E4", "PAID ELSEWHERE", "MRI", "G5"}});
  AddPayslips({{"E1", InPeriod(), "KCH", 1.0, 1.0, 1.0},
               {"E2", InPeriod(), "KCH", 1.0, 1.0, 1.0},
               {"E3", InPeriod(), "KCH", 1.0, 1.0, 1.0},
               {"E4", InPeriod(), "KUL", 1.0, 1.0, 1.0}});

  auto& screen = OpenAndDisplay("clerk1");

  // The unit list holds only the units this user may see.
  EXPECT_EQ(Column(screen.ListViewBusiness_Unit, 0), (QStringList{"KCH", "MRI"}));
  EXPECT_EQ(Column(screen.ListViewAdvance, col::kEmployeeNo), QStringList{"E1"});
  // For this user the pay-mode combo's query must be limited to D and M.
  EXPECT_EQ(screen.cboPay_Mode.SQL(), "SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE <> '' AND PAY_MODE IN ('D', 'M')");
}

TEST_F(EpfReturnTest, ApostrophesInNamesNumbersUnitsAndPeriodAreTakenAsText) {
  // The doubled quotes in the SQL store the unit code K'T.
  Company("INSERT INTO Category (Category_Code, Description) VALUES ('K''T', 'Kapit''s Office')");
  AddEmployees({{"O'1", "O'BRIEN", "K'T"}, {"E2", "NORMAL", "KCH"}});
  AddPayslips({{"O'1", InPeriod(), "K'T", 10.0, 20.0, 100.0}, {"E2", InPeriod(), "KCH", 1.0, 1.0, 1.0}});
  Company("INSERT INTO MonthlyEPFReport VALUES ('O''1', '01-2024', 'Yes')");
  auto& screen = Open();
  auto& units = screen.ListViewBusiness_Unit.ListItems();
  // Only K'T is ticked, so E2 in KCH drops out.
  for (int i = 1; i <= units.Count(); ++i) units(i).SetChecked(units(i).Text() == "K'T");

  screen.cmdView.Click();

  EXPECT_EQ(Column(screen.ListViewAdvance, 0), QStringList{"O'BRIEN"});
  // O'1's report mark is found despite the apostrophe.
  EXPECT_EQ(Column(screen.ListViewAdvance, col::kPrinted), QStringList{"Yes"});

  // A period holding a quote and an OR must match no payslip, not all of them.
  screen.txtPay_Period.SetText("01-2024' OR ''='");
  screen.cmdView.Click();
  EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);
  ASSERT_EQ(Messages().size(), 1u) << "only that nobody was found is told";
  EXPECT_EQ(Messages()[0].text, "No record for 01-2024' OR ''='.");
}

// A statement that fails stops there: what was done stays, and the user is
// told the database's message.
TEST_F(EpfReturnTest, AFailingMarkQueryKeepsTheListAndShowsTheError) {
  AddPaidEmployees({"E1"});
  Company("INSERT INTO MonthlyEPFReport VALUES ('E1', '01-2024', 'Yes')");
  // Dropping the disk table makes the disk-mark read fail after the printed marks were read.
  Company("DROP TABLE MonthlyEPFDisk");

  auto& screen = OpenAndDisplay();

  // The printed mark read before the failure stays in the list.
  EXPECT_EQ(Column(screen.ListViewAdvance, col::kPrinted), QStringList{"Yes"});
  const auto messages = Messages();
  ASSERT_EQ(messages.size(), 1u);
  // The database's message is expected to name the missing table.
  EXPECT_TRUE(messages[0].text.contains("MonthlyEPFDisk")) << messages[0].text.toStdString();
  // The busy pointer is put back after the failure.
  EXPECT_EQ(screen.MousePointer(), forms::vbDefault);
}

}  // namespace
