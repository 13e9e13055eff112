// The Baitumal fund return screen: the range of months it lists, one row
// per employee and month, its required periods, and its print marks, each
// keyed by the row's month and written once per employee and month.
#include "ReturnScreenFixture.h"
#include "returns/frmMonthly_BF_Return.h"

namespace {

using forms::Forms;
namespace col = ReturnList;

// Employees of the test's own and their payslips in 2024, a year the demo
// company has none in. E1 pays in January, twice in March and in July; E2
// (a daily worker) in February and, as a refund, less than nothing in June;
// E3 in March with no deduction; E4 in a business unit, with no row of its
// own, that the clerk unticks.
constexpr const char* kDeductions = R"(
  INSERT INTO Employee (Employee_No, Employee_Name, Category, Grade, Pay_Mode) VALUES
    ('E1', 'AHMAD BIN ALI', 'KCH', 'G5', 'M'),
    ('E2', 'NUR AISYAH BINTI HASSAN', 'KCH', 'G5', 'D'),
    ('E3', 'ZAINAL BIN OMAR', 'KCH', 'G5', 'M'),
    ('E4', 'MOHD FAIZ BIN RAZAK', 'KCH', 'G5', 'M');
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, BF) VALUES
    ('B01', 'E1', '2024-01-31 00:00:00', 'KCH', 5),
    ('B02', 'E1', '2024-03-15 00:00:00', 'KCH', 2.5),
    ('B03', 'E1', '2024-03-31 00:00:00', 'KCH', 5),
    ('B04', 'E1', '2024-07-31 00:00:00', 'KCH', 5),
    ('B05', 'E2', '2024-02-29 00:00:00', 'KCH', 3),
    ('B06', 'E2', '2024-06-30 23:59:59', 'KCH', -1),
    ('B07', 'E3', '2024-03-31 00:00:00', 'KCH', 0),
    ('B08', 'E4', '2024-02-29 00:00:00', 'ZZZ', 4);
)";

class BaitumalReturnTest : public EpfReturnTest {
 protected:
  frmMonthly_BF_Return& OpenBF(const QString& from = "01-2024", const QString& to = "06-2024") {
    Company(kDeductions);
    Launch("Monthly BF Return");
    auto& screen = Forms::get<frmMonthly_BF_Return>();
    screen.txtPay_Period.SetText(from);
    screen.txtPay_Period_To.SetText(to);
    forms::ListItemCollection& units = screen.ListViewBusiness_Unit.ListItems();
    for (int i = 1; i <= units.Count(); ++i)
      if (units(i).Text() == "ZZZ") units(i).SetChecked(false);
    ui->Clear();
    return screen;
  }

  // Each row as "employee number/month".
  static QStringList Rows(const forms::ListView& list) {
    QStringList rows;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      rows << list.ListItems()(i).SubItems(col::kEmployeeNo) + "/" + list.ListItems()(i).SubItems(col::kAmount);
    return rows;
  }

  QString Marks() {
    return CompanyValue(
               "SELECT group_concat(Employee_No || '/' || Pay_Period || '/' || Printed, ',') FROM "
               "(SELECT * FROM MonthlyBFReport ORDER BY Employee_No, Pay_Period)")
        .toString();
  }
};

// The end of the range is the half-year end of the start's year.
TEST_F(BaitumalReturnTest, LeavingTheStartSetsTheHalfYearEnd) {
  auto& screen = OpenBF();
  const struct {
    const char* start;
    const char* end;
  } cases[] = {{"01-2024", "06-2024"}, {"06-2024", "06-2024"}, {"07-2024", "12-2024"},
               {"03-2024", "06-2024"}, {"12-2023", "12-2023"}, {"", "06-"}};
  for (const auto& c : cases) {
    screen.txtPay_Period.SetText(c.start);
    screen.txtPay_Period.LostFocus();
    EXPECT_EQ(screen.txtPay_Period_To.Text(), c.end) << c.start;
  }
  EXPECT_TRUE(screen.txtPay_Period_To.Locked());
}

// The launcher gives the first half of the current year, whatever the month.
TEST_F(BaitumalReturnTest, TheLauncherPresetsTheFirstHalfOfTheYear) {
  for (const QDate today : {QDate(2025, 3, 14), QDate(2025, 11, 2)}) {
    winenv::Clock::Fix(QDateTime(today, QTime(10, 0)));
    Launch("Monthly BF Return");
    auto& screen = Forms::get<frmMonthly_BF_Return>();
    EXPECT_EQ(screen.txtPay_Period.Text() + " " + screen.txtPay_Period_To.Text(), "01-2025 06-2025")
        << today.toString().toStdString();
    EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);
    Restart();
  }
}

TEST_F(BaitumalReturnTest, DisplayListsEachEmployeesMonthsWithADeduction) {
  auto& screen = OpenBF();
  const struct {
    const char* from;
    const char* to;
    const char* payMode;
    const char* sortBy;
    QStringList rows;
  } cases[] = {
      {"01-2024", "06-2024", "", "Employee Name", {"E1/2024-01", "E1/2024-03", "E2/2024-02", "E2/2024-06"}},
      {"03-2024", "06-2024", "", "Employee No.", {"E1/2024-03", "E2/2024-06"}},
      {"07-2024", "12-2024", "", "Employee Name", {"E1/2024-07"}},
      {"01-2024", "06-2024", "D", "Employee Name", {"E2/2024-02", "E2/2024-06"}},
      {"01-2024", "06-2024", " M ", "Employee Name", {"E1/2024-01", "E1/2024-03"}},
      {"01-2024", "06-2024", "Daily", "Employee Name", {"E1/2024-01", "E1/2024-03", "E2/2024-02", "E2/2024-06"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.payMode + " " + c.sortBy);
    screen.txtPay_Period.SetText(c.from);
    screen.txtPay_Period_To.SetText(c.to);
    screen.cboPay_Mode.SetText(c.payMode);
    screen.cboSort_By.SetText(c.sortBy);
    screen.cmdView.Click();
    EXPECT_EQ(Rows(screen.ListViewAdvance), c.rows);
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(BaitumalReturnTest, ARowShowsNameNumberMarksMonthAndItsNumberFirst) {
  auto& screen = OpenBF();
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_EQ(list.ColumnHeaders().Count(), 6);
  EXPECT_EQ(RowTexts(list, 2), (QStringList{"AHMAD BIN ALI", "E1", "No", "No", "2024-03", "2"}));
  EXPECT_EQ(list.ColumnHeaders()(6).Position(), 1);
  EXPECT_EQ(list.ColumnHeaders()(6).Text(), "No.");
  EXPECT_EQ(list.ColumnHeaders()(5).Text(), "Period");
}

// Without either period Display says so and keeps what it listed; with
// every business unit unticked it lists nobody.
TEST_F(BaitumalReturnTest, DisplayAsksForBothPeriodsAndKeepsTheList) {
  auto& screen = OpenBF();
  screen.cmdView.Click();
  ASSERT_EQ(screen.ListViewAdvance.ListItems().Count(), 4);
  for (const auto& [from, to] : {std::pair{"", "06-2024"}, std::pair{"01-2024", " "}}) {
    ui->Clear();
    screen.txtPay_Period.SetText(from);
    screen.txtPay_Period_To.SetText(to);
    screen.cmdView.Click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, "Pay Period is required.");
    EXPECT_EQ(Messages()[0].title, "Required");
    EXPECT_EQ(Messages()[0].style, forms::vbInformation);
    EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 4);
  }
  screen.txtPay_Period.SetText("01-2024");
  screen.txtPay_Period_To.SetText("06-2024");
  screen.lblClear_All.Click();
  for (int i = 1; i <= screen.ListViewBusiness_Unit.ListItems().Count(); ++i)
    screen.ListViewBusiness_Unit.ListItems()(i).SetChecked(false);
  screen.cmdView.Click();
  EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);
}

// The periods go into the query as text: an apostrophe typed into them
// finds nothing instead of breaking the statement.
TEST_F(BaitumalReturnTest, AnApostropheInThePeriodListsNobody) {
  auto& screen = OpenBF();
  screen.txtPay_Period.SetText("0'-2024");
  screen.txtPay_Period_To.SetText("06-2024'");
  screen.cmdView.Click();
  ASSERT_EQ(Messages().size(), 1u) << "only that nobody was found is told";
  EXPECT_EQ(Messages()[0].text, "No record for 0'-2024.");
  EXPECT_EQ(screen.ListViewAdvance.ListItems().Count(), 0);
}

// The return prints a ticked employee's every month of the range: printing
// marks each month printed under its own month, whichever of his rows is
// ticked; printed again after a Display (which shows every row unprinted)
// it adds no second mark.
TEST_F(BaitumalReturnTest, PrintingMarksEachEmployeeAndMonthPrintedOnce) {
  auto& screen = OpenBF();
  Company("INSERT INTO MonthlyBFReport VALUES ('E2', '2024-06', 'Yes')");
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_EQ(Rows(list), (QStringList{"E1/2024-01", "E1/2024-03", "E2/2024-02", "E2/2024-06"}));
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"No", "No", "No", "No"}));

  Tick(list, {2});
  screen.cmdViewReport.Click();
  EXPECT_TRUE(PrintViewed("bf-e1").contains("AHMAD BIN ALI"));
  EXPECT_EQ(Marks(), "E1/2024-01/Yes,E1/2024-03/Yes,E2/2024-06/Yes");
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"Yes", "Yes", "No", "No"}));

  screen.cmdView.Click();
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"No", "No", "No", "No"}));
  screen.lblSelectAll.Click();
  screen.cmdViewReport.Click();
  ui->Clear();
  EXPECT_FALSE(PrintViewed("bf-all").isEmpty());
  EXPECT_EQ(Marks(), "E1/2024-01/Yes,E1/2024-03/Yes,E2/2024-02/Yes,E2/2024-06/Yes");
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"Yes", "Yes", "Yes", "Yes"}));
  EXPECT_EQ(Messages().size(), 1u) << "only that the PDF file was written";
}

// The return prints every month of the range of each ticked employee as the
// payroll holds it when it is printed: a month whose deduction changed
// since Display (kept with its row, as the list shows none), a month with
// no row, a row whose month deducts nothing now, or a name changed refuses
// the print, naming the employee with the month and the remedy, which lists
// the range's months anew. What Display would list the same to the sen
// prints; so does a change to an employee not ticked.
TEST_F(BaitumalReturnTest, APrintedMonthChangedSinceDisplayRefusesThePrint) {
  auto& screen = OpenBF();
  const QString again = ": press Display to list the months anew:\n";
  const struct {
    const char* what;
    const char* change;
    const char* undo;
    QString why;  // "" when the return is shown
  } cases[] = {
      {"a deduction changed", "UPDATE Payslip SET BF = 5 WHERE PaySlip_No = 'B05'",
       "UPDATE Payslip SET BF = 3 WHERE PaySlip_No = 'B05'",
       "The employee's Baitumal fund deduction of 2024-02 is RM 5.00 in the payroll now, not RM 3.00 as when the list "
       "was displayed" + again + "employee E2 (NUR AISYAH BINTI HASSAN)."},
      {"a month without a row",
       "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, BU_Code, BF) VALUES "
       "('B09', 'E2', '2024-04-30 00:00:00', 'KCH', 4)",
       "DELETE FROM Payslip WHERE PaySlip_No = 'B09'",
       "The employee's Baitumal fund deduction of 2024-04 is RM 4.00 in the payroll now, and the list was displayed "
       "without it" + again + "employee E2 (NUR AISYAH BINTI HASSAN)."},
      {"a month that deducts nothing now", "UPDATE Payslip SET BF = 0 WHERE PaySlip_No = 'B06'",
       "UPDATE Payslip SET BF = -1 WHERE PaySlip_No = 'B06'",
       "None of the employee's payslips of 2024-06 in the units listed deducts to the Baitumal fund now" + again +
           "employee E2 (NUR AISYAH BINTI HASSAN)."},
      {"a name changed", "UPDATE Employee SET Employee_Name = 'NUR AISYAH' WHERE Employee_No = 'E2'",
       "UPDATE Employee SET Employee_Name = 'NUR AISYAH BINTI HASSAN' WHERE Employee_No = 'E2'",
       "The employee's name is \"NUR AISYAH\" in the employee records now, not \"NUR AISYAH BINTI HASSAN\" as when "
       "the list was displayed" + again + "employee E2 (NUR AISYAH BINTI HASSAN)."},
      {"the same to the sen", "UPDATE Payslip SET BF = 3.004 WHERE PaySlip_No = 'B05'",
       "UPDATE Payslip SET BF = 3 WHERE PaySlip_No = 'B05'", ""},
      {"an employee not ticked", "UPDATE Payslip SET BF = 9 WHERE PaySlip_No = 'B01'",
       "UPDATE Payslip SET BF = 5 WHERE PaySlip_No = 'B01'", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    screen.cmdView.Click();
    ASSERT_EQ(Rows(screen.ListViewAdvance), (QStringList{"E1/2024-01", "E1/2024-03", "E2/2024-02", "E2/2024-06"}));
    Tick(screen.ListViewAdvance, {3});  // E2's February: the print takes his every month
    Company(c.change);
    ui->Clear();
    screen.cmdViewReport.Click();
    const bool shown = Forms::IsLoaded<frmCrystal_Report>() && Forms::get<frmCrystal_Report>().Visible();
    EXPECT_EQ(shown, c.why.isEmpty());
    if (!c.why.isEmpty()) {
      ASSERT_FALSE(Messages().empty());
      EXPECT_EQ(Messages().back().text.toStdString(),
                ("The return is not shown: the payroll holds the ticked employee otherwise than the list shows, and "
                 "it prints what the payroll holds.\n" +
                 c.why)
                    .toStdString());
    }
    Forms::Unload<frmCrystal_Report>();
    Company(c.undo);
  }
  EXPECT_EQ(Marks(), "");
}

// The hidden Unset labels remove marks by the months they were written
// under: the highlighted row's month, or every month of the range.
TEST_F(BaitumalReturnTest, UnsetLabelsRemoveTheMarksOfTheRowsMonthOrOfTheRange) {
  auto& screen = OpenBF();
  Company(
      "INSERT INTO MonthlyBFReport VALUES ('E1', '2024-01', 'Yes'), ('E1', '2024-03', 'Yes'), "
      "('E2', '2024-02', 'Yes'), ('UNLISTED', '2024-05', 'Yes'), ('E1', '2024-07', 'Yes'), "
      "('E1', '01-2024', 'Yes')");
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;
  list.SetSelectedItem(&list.ListItems()(2));
  screen.Label1.Click();
  EXPECT_EQ(Marks(), "E1/01-2024/Yes,E1/2024-01/Yes,E1/2024-07/Yes,E2/2024-02/Yes,UNLISTED/2024-05/Yes");

  screen.Label2.Click();
  EXPECT_EQ(Marks(), "E1/01-2024/Yes,E1/2024-07/Yes");
  EXPECT_TRUE(Messages().empty());
}

// Unsetting every disk mark shows each row's Disk column as "No" and
// removes nothing: the SOCSO return's disk marks of the month and of the
// range stay that return's.
TEST_F(BaitumalReturnTest, UnsettingAllDiskMarksClearsTheColumnAndKeepsTheSocsoReturnsMarks) {
  auto& screen = OpenBF();
  Company(
      "INSERT INTO MonthlySOCSODisk VALUES ('E1', '01-2024', 'Yes'), ('E2', '01-2024', 'Yes'), "
      "('E1', '2024-03', 'Yes')");
  screen.cmdView.Click();
  forms::ListView& list = screen.ListViewAdvance;
  ASSERT_EQ(list.ListItems().Count(), 4);
  for (int i = 1; i <= 4; ++i) list.ListItems()(i).SetSubItems(col::kDisk, i % 2 ? "Yes" : "No");

  screen.UnsetAllDiskMarks();
  EXPECT_EQ(Column(list, col::kDisk), (QStringList{"No", "No", "No", "No"}));
  EXPECT_EQ(Column(list, col::kPrinted), (QStringList{"No", "No", "No", "No"}));
  EXPECT_EQ(CompanyValue("SELECT group_concat(Employee_No || '/' || Pay_Period, ',') FROM "
                         "(SELECT * FROM MonthlySOCSODisk ORDER BY Employee_No, Pay_Period)")
                .toString(),
            "E1/01-2024,E1/2024-03,E2/01-2024");
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
