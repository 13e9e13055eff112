#include "LauncherFixture.h"
#include "QueryRows.h"
#include "builders/BonusMonthRows.h"
#include "launcher/frmReport.h"
#include "platform/db/DbError.h"

namespace {

// March 2030 and February 2030 under the company's own schedule (TAX_Table_New:
// 1001-2000 Single 10, 2001-2025 Single 40):
//   B1 (Scheme B, KCH): Q1 31-03 bonus 1000, basic 1500, tax 60; Q2 15-03 no
//     bonus, basic 500, tax 5; Q5 20-03 bonus 100, basic 1, its overtime
//     empty of value (counted as nothing: its basic still counts). March:
//     gross 2001, tax 65, schedule 40: each bonus payslip's tax 25; EPF 8% of
//     each bonus.
//     Advances: two lines of SA on Q1, 20 and 30.
//   B2 "O'Neil" (no scheme, MRI): Q3 28-02 bonus 200, basic 2010, tax 45:
//     schedule 40, bonus tax 5, EPF 5.5% = 11; an advance SA 15 on Q3.
//     Q4 10-03 is daily: its bonus 300 and advance 99 do not count.
//   C1 lies outside the employees B1 to B9.
constexpr const char* kPayroll = R"(
  DELETE FROM TAX_Table_New;
  INSERT INTO TAX_Table_New ("From", "To", Single) VALUES (1001, 2000, 10), (2001, 2025, 40);
  DELETE FROM Payslip; DELETE FROM Payslip_Detail_Advance; DELETE FROM Category; DELETE FROM Advance_Type;
  INSERT INTO Category (Category_Code, Description) VALUES ('KCH', 'Kuching'), ('MRI', 'Miri');
  INSERT INTO Advance_Type (Advance_Code, Description) VALUES ('SA', 'Salary Advance');
  INSERT INTO Employee (Employee_No, Employee_Name, EPF_Scheme, M_Status, Sex, Wife_Work, No_Children) VALUES
    ('B1', 'Bee', 'Scheme B', 'S', 'M', 0, 0), ('B2', 'O''Neil', '', 'S', 'M', 0, 0),
    ('C1', 'Cee', 'Scheme A', 'S', 'M', 0, 0);
  INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, Bonus, Basic, Overtime, "Allowance",
      LeavePay, AdjPay, Others, TaxAfterZakat) VALUES
    ('Q1', 'B1', 'M', '2030-03-31 00:00:00', 'KCH', 1000, 1500, 0, 0, 0, 0, 0, 60),
    ('Q2', 'B1', 'M', '2030-03-15 00:00:00', 'KCH', 0, 500, 0, 0, 0, 0, 0, 5),
    ('Q5', 'B1', 'M', '2030-03-20 00:00:00', 'KCH', 100, 1, NULL, 0, 0, 0, 0, 0),
    ('Q3', 'B2', 'M', '2030-02-28 00:00:00', 'MRI', 200, 2010, 0, 0, 0, 0, 0, 45),
    ('Q4', 'B2', 'D', '2030-03-10 00:00:00', 'MRI', 300, 100, 0, 0, 0, 0, 0, 0),
    ('Q6', 'C1', 'M', '2030-03-31 00:00:00', 'KCH', 999, 3000, 0, 0, 0, 0, 0, 90);
  INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount) VALUES
    (1, 'Q1', 'B1', 'SA', 20), (2, 'Q1', 'B1', 'SA', 30), (3, 'Q3', 'B2', 'SA', 15), (4, 'Q4', 'B2', 'SA', 99);
)";

class BonusMonthRowsTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    Launch("Monthly PaySlip");
    DBConnection::CompanyConnection().ExecuteNative(kPayroll);
    DBConnection::OpenTempConnection("Temp");
  }

  static void Build(const QStringList& units = {}, const QString& month = "03-2030") {
    BonusMonthRows::Build(DBConnection::CompanyConnection(), DBConnection::TempDbConnection(),
                          {month, "B1", "B9", units, "DEMO"});
  }

  static QStringList Rows() {
    return QueryRows(DBConnection::TempDbConnection(),
                     "SELECT BU_Code, Employee_No, Employee_Name, Element_Sort, Element_Decription, Type, "
                     "CAST(Present_Month AS INTEGER), CAST(Previous_Month AS INTEGER), CAST(Variance AS INTEGER), "
                     "Variance_Side "
                     "FROM Variance_Report ORDER BY rowid");
  }
};

TEST_F(BonusMonthRowsTest, TheBonusItsEpfAndTaxAndTheAdvancesOfBothMonths) {
  Build();
  const QStringList expected{
      "KCH|B1|Bee|01|PERFORMANCE BONUS|Earnings|100000|0|100000|Bonus",
      "KCH|B1|Bee|02|EPF (Bonus)|Deductions|8000|0|8000|Bonus",
      "KCH|B1|Bee|03|INCOME TAX (Bonus)|Deductions|2500|0|2500|Bonus",
      "KCH|B1|Bee|01|PERFORMANCE BONUS|Earnings|10000|0|10000|Bonus",
      "KCH|B1|Bee|02|EPF (Bonus)|Deductions|800|0|800|Bonus",
      "KCH|B1|Bee|03|INCOME TAX (Bonus)|Deductions|2500|0|2500|Bonus",
      "MRI|B2|O'Neil|01|PERFORMANCE BONUS|Earnings|0|20000|-20000|Bonus",
      "MRI|B2|O'Neil|02|EPF (Bonus)|Deductions|0|1100|-1100|Bonus",
      "MRI|B2|O'Neil|03|INCOME TAX (Bonus)|Deductions|0|500|-500|Bonus",
      "KCH|B1|Bee|03|Salary Advance|Earnings|5000|0|5000|Bonus",
      "MRI|B2|O'Neil|03|Salary Advance|Earnings|0|1500|-1500|Bonus",
  };
  EXPECT_EQ(Rows(), expected);
  // A run again replaces its rows, and leaves the rows of the other runs.
  DBConnection::TempDbConnection().ExecuteNative(
      "INSERT INTO Variance_Report (Employee_No, Variance_Side) VALUES ('X', 'Present')");
  Build();
  EXPECT_EQ(Rows().mid(1), expected);
}

TEST_F(BonusMonthRowsTest, BusinessUnitsAndTheMonthBeforeJanuary) {
  Build({"MRI"});
  EXPECT_EQ(Rows().size(), 4);
  DBConnection::CompanyConnection().ExecuteNative(
      "UPDATE Payslip SET Pay_Date = '2029-12-31 00:00:00' WHERE PaySlip_No = 'Q3'");
  Build({"MRI"}, "01-2030");
  EXPECT_EQ(Rows(), (QStringList{"MRI|B2|O'Neil|01|PERFORMANCE BONUS|Earnings|0|20000|-20000|Bonus",
                                 "MRI|B2|O'Neil|02|EPF (Bonus)|Deductions|0|1100|-1100|Bonus",
                                 "MRI|B2|O'Neil|03|INCOME TAX (Bonus)|Deductions|0|500|-500|Bonus",
                                 "MRI|B2|O'Neil|03|Salary Advance|Earnings|0|1500|-1500|Bonus"}));
  EXPECT_THROW(Build({}, "1-2030x"), db::DbError);
  EXPECT_EQ(Rows().size(), 4);
}

// B3's advances of March lie on a payslip of the blank unit and on one
// without a unit: one row of the blank unit adds them up, ticked with the
// blank unit or every unit, and none is written when only KCH is ticked.
TEST_F(BonusMonthRowsTest, AdvancesWithoutAUnitAreTheBlankUnitsOneRow) {
  DBConnection::CompanyConnection().ExecuteNative(R"(
    INSERT INTO Employee (Employee_No, Employee_Name, EPF_Scheme) VALUES ('B3', 'Bay', 'Scheme A');
    INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Mode, Pay_Date, BU_Code, Bonus, Basic, TaxAfterZakat) VALUES
      ('Q7', 'B3', 'M', '2030-03-10 00:00:00', '', 0, 100, 0), ('Q8', 'B3', 'M', '2030-03-25 00:00:00', NULL, 0, 100, 0);
    INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount) VALUES
      (5, 'Q7', 'B3', 'SA', 40), (6, 'Q8', 'B3', 'SA', 60);
  )");
  const QString row = "|B3|Bay|03|Salary Advance|Earnings|10000|0|10000|Bonus";
  for (const QStringList& units : {QStringList{}, QStringList{"", "KCH"}, QStringList{"KCH"}}) {
    SCOPED_TRACE(units.join(",").toStdString());
    Build(units);
    QStringList b3;
    for (const QString& written : Rows())
      if (written.contains("|B3|")) b3 << written;
    EXPECT_EQ(b3, units == QStringList{"KCH"} ? QStringList{} : QStringList{row});
  }
}

TEST_F(BonusMonthRowsTest, TheEpfRateByYearAndScheme) {
  struct Case {
    int year;
    const char* scheme;
    double rate;
  };
  for (const Case& c : {Case{2008, "Scheme B", 0.11}, Case{2008, "", 0.11}, Case{2009, "Scheme B", 0.08},
                        Case{2010, "Scheme A", 0.11}, Case{2010, "", 0.055}, Case{2010, "scheme b", 0.055}})
    EXPECT_DOUBLE_EQ(BonusMonthRows::EpfRate(c.year, c.scheme), c.rate) << c.year << " " << c.scheme;
}

// The launcher's builder takes the month from its first text field, the
// employees from its first two drop-downs and the business units ticked in
// its list, none ticked meaning every unit.
TEST_F(BonusMonthRowsTest, TheLaunchersBuilderTakesTheScreensMonthEmployeesAndUnits) {
  frmReport& launcher = forms::Forms::get<frmReport>();
  if (!launcher.TextField.Exists(1)) launcher.TextField.Load(1);
  for (int index : {1, 2})
    if (!launcher.ComboBoxField.Exists(index)) launcher.ComboBoxField.Load(index);
  forms::ListItemCollection& units = launcher.ListViewBusinessUnit.ListItems();
  struct Case {
    const char* month;
    const char* employees[2];
    bool kchTicked;
    bool mriTicked;
    QStringList rows;
  };
  const Case cases[] = {
      {"03-2030", {"B1", "B9"}, true, false,
       {"KCH|B1|Bee|01|PERFORMANCE BONUS|Earnings|100000|0|100000|Bonus",
        "KCH|B1|Bee|02|EPF (Bonus)|Deductions|8000|0|8000|Bonus",
        "KCH|B1|Bee|03|INCOME TAX (Bonus)|Deductions|2500|0|2500|Bonus",
        "KCH|B1|Bee|01|PERFORMANCE BONUS|Earnings|10000|0|10000|Bonus",
        "KCH|B1|Bee|02|EPF (Bonus)|Deductions|800|0|800|Bonus",
        "KCH|B1|Bee|03|INCOME TAX (Bonus)|Deductions|2500|0|2500|Bonus",
        "KCH|B1|Bee|03|Salary Advance|Earnings|5000|0|5000|Bonus"}},
      {"03-2030", {"B2", "B9"}, false, false,
       {"MRI|B2|O'Neil|01|PERFORMANCE BONUS|Earnings|0|20000|-20000|Bonus",
        "MRI|B2|O'Neil|02|EPF (Bonus)|Deductions|0|1100|-1100|Bonus",
        "MRI|B2|O'Neil|03|INCOME TAX (Bonus)|Deductions|0|500|-500|Bonus",
        "MRI|B2|O'Neil|03|Salary Advance|Earnings|0|1500|-1500|Bonus"}},
      {"04-2030", {"B1", "B9"}, true, true,
       {"KCH|B1|Bee|01|PERFORMANCE BONUS|Earnings|0|100000|-100000|Bonus",
        "KCH|B1|Bee|02|EPF (Bonus)|Deductions|0|8000|-8000|Bonus",
        "KCH|B1|Bee|03|INCOME TAX (Bonus)|Deductions|0|2500|-2500|Bonus",
        "KCH|B1|Bee|01|PERFORMANCE BONUS|Earnings|0|10000|-10000|Bonus",
        "KCH|B1|Bee|02|EPF (Bonus)|Deductions|0|800|-800|Bonus",
        "KCH|B1|Bee|03|INCOME TAX (Bonus)|Deductions|0|2500|-2500|Bonus",
        "KCH|B1|Bee|03|Salary Advance|Earnings|0|5000|-5000|Bonus"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.month) + " " + c.employees[0]);
    launcher.TextField(1).SetText(c.month);
    launcher.ComboBoxField(1).SetText(c.employees[0]);
    launcher.ComboBoxField(2).SetText(c.employees[1]);
    units.Clear();
    units.Add("KCH").SetChecked(c.kchTicked);
    units.Add("MRI").SetChecked(c.mriTicked);
    launcher.InsertVariancePeriodRecord();
    EXPECT_EQ(Rows(), c.rows);
  }
}

}  // namespace
