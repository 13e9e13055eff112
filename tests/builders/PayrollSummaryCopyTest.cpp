#include <QStringList>

#include "LauncherFixture.h"
#include "QtPrint.h"
#include "QueryRows.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"

namespace {

// Payslips of their own beside the demo's (whose pay dates lie in 2025):
//   P1 E1 unit A, monthly, 01-01-2030 (the From date), a bonus and an allowance line;
//   P2 E1 unit B, monthly, 31-01-2030 (the To date), an advance line of a code with an apostrophe;
//   P3 E1 unit A, monthly, 15-01-2030;  P4 E2 unit A, daily, 15-01-2030;
//   P5 E2 unit A, monthly, 01-02-2030 (after the range).
// A bonus type " B'1 " (blanks and an apostrophe); P1's Update_User is empty
// of value and its Pay_Period has blanks to keep; every amount is nought but
// P1's basic pay of 1234.56.
const char* const kPayroll[] = {
    "INSERT INTO Bonus_Type (Bonus_Code, Description) VALUES (' B''1 ', ' Year-end ')",
    "INSERT INTO Category (Category_Code, Description, IDD) VALUES ('A', 'Unit A', 1), ('B', 'Unit B', 2)",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date, Pay_Period, Project, Position_Code, "
    "BU_Code, Add_User, Update_User) VALUES "
    "('P1', 'E1', 'B1', 'M', '2030-01-01 00:00:00', ' 01-2030 ', 'PR', 'PO', 'A', ' clerk ', NULL), "
    "('P2', 'E1', 'B1', 'M', '2030-01-31 00:00:00', '01-2030', 'PR', 'PO', 'B', 'clerk', 'clerk'), "
    "('P3', 'E1', 'B1', 'M', '2030-01-15 00:00:00', '01-2030', 'PR', 'PO', 'A', 'clerk', 'clerk'), "
    "('P4', 'E2', 'B2', 'D', '2030-01-15 00:00:00', '01-2030', 'PR', 'PO', 'A', 'clerk', 'clerk'), "
    "('P5', 'E2', 'B1', 'M', '2030-02-01 00:00:00', '02-2030', 'PR', 'PO', 'A', 'clerk', 'clerk')",
    "UPDATE Payslip SET Basic = 0, Overtime = 0, Allowance = 0, LeavePay = 0, Bonus = 0, AdjPay = 0, "
    "Advance = 0, Others = 0, EESEPF = 0, EEREPF = 0, EESSOCSO = 0, EERSOCSO = 0, ThisTax = 0, BF = 0, "
    "Deduction = 0, CP38 = 0, ThisZakat = 0, MTDTaxBase = 0, MTDTax = 0, TaxAfterZakat = 0, YTDGross = 0, "
    "YTDTax = 0, Current_Normal_Remuneration = 0, Current_Additional_Remuneration = 0, Current_Zakat = 0, "
    "Current_EPF_Normal_Remuneration = 0, Current_EPF_Additional_Remuneration = 0, "
    "Current_Optional_Deduction = 0, Previous_Accum_Normal_Additional_Remuneration = 0, "
    "Previous_Accum_Tax_Pay = 0, Previous_Accum_Zakat = 0, "
    "Previous_Accum_EPF_Normal_Additional_Remuneration = 0, Previous_Accum_Opt_Deduction = 0, "
    "Spouse_Deduction = 0, Child_Deduction = 0",
    "UPDATE Payslip SET Basic = 1234.56 WHERE PaySlip_No = 'P1'",
    "INSERT INTO Payslip_Detail_Bonus_Pay VALUES (1, 'P1', 'E1', ' B''1 ', 100.5), (2, 'P5', 'E2', 'B1', 9)",
    "INSERT INTO Payslip_Detail_Allowance VALUES (3, 'P1', 'E1', 'AL', 20)",
    "INSERT INTO Payslip_Detail_Advance VALUES (4, 'P2', 'E1', 'D''X', -30, 'V1')",
};

class PayrollSummaryCopyTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    frmReport& launcher = Launch("Monthly Payroll Summary");
    db::Connection& company = DBConnection::CompanyConnection();
    for (const char* table : {"Payslip", "Payslip_Detail_Bonus_Pay", "Payslip_Detail_Allowance",
                              "Payslip_Detail_Advance", "Bonus_Type", "Category"})
      company.ExecuteNative(QStringLiteral("DELETE FROM %1").arg(table));
    for (const char* sql : kPayroll) company.ExecuteNative(sql);
    launcher.TextField(1).SetText("01-01-2030");
    launcher.TextField(2).SetText("31-01-2030");
    DBConnection::OpenTempConnection("Temp");
  }

  void Copy(QString payMode, QString& units) {
    forms::Forms::get<frmReport>().InsertIntoMonthlyPayrollSummaryTemp(payMode, units);
  }

  static QStringList Temp(const QString& sql) { return QueryRows(DBConnection::TempDbConnection(), sql); }
};

TEST_F(PayrollSummaryCopyTest, CopiesTheRangeWithItsLinesAndTheTypeTables) {
  DBConnection::TempDbConnection().ExecuteNative("INSERT INTO Payslip (PaySlip_No) VALUES ('STALE')");
  QString units;
  Copy("M", units);
  EXPECT_EQ(units, QString());
  EXPECT_EQ(Temp("SELECT PaySlip_No, Employee_No, BU_Code, Pay_Period, Add_User, Update_User FROM Payslip "
                 "ORDER BY PaySlip_No"),
            (QStringList{"P1|E1|A| 01-2030 | clerk |", "P2|E1|B|01-2030|clerk|clerk", "P3|E1|A|01-2030|clerk|clerk"}));
  EXPECT_EQ(Temp("SELECT Basic, YTDTax, Child_Deduction, Pay_Date || '' FROM Payslip WHERE PaySlip_No = 'P1'"),
            QStringList{"1234.56|0|0|2030-01-01 00:00:00"});
  EXPECT_EQ(Temp("SELECT Employee_No FROM Employee"), QStringList{"E1"});
  EXPECT_EQ(Temp("SELECT * FROM Bonus_Type"), QStringList{"B'1|Year-end"});
  EXPECT_EQ(Temp("SELECT Category_Code, Description, IDD FROM Category ORDER BY 1"),
            (QStringList{"A|Unit A|1", "B|Unit B|2"}));
  EXPECT_EQ(Temp("SELECT ID, PaySlip_No, Employee_No, Bonus_Code, Amount FROM Payslip_Detail_Bonus_Pay"),
            QStringList{"1|P1|E1|B'1|100.5"});
  EXPECT_EQ(Temp("SELECT ID, PaySlip_No, Allowance_Code, Amount FROM Payslip_Detail_Allowance"),
            QStringList{"3|P1|AL|20"});
  EXPECT_EQ(Temp("SELECT ID, PaySlip_No, Advance_Code, Amount FROM Payslip_Detail_Advance"),
            QStringList{"4|P2|D'X|-30"});
}

TEST_F(PayrollSummaryCopyTest, BusinessUnitsAndPayModeNarrowTheCopy) {
  QString units = "'A', ";
  Copy("%", units);
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
  EXPECT_EQ(units, " AND BU_Code IN ('A') ");
  EXPECT_EQ(Temp("SELECT PaySlip_No FROM Payslip ORDER BY 1"), (QStringList{"P1", "P3", "P4"}));
  EXPECT_EQ(Temp("SELECT Employee_No FROM Employee ORDER BY 1"), (QStringList{"E1", "E2"}));
  EXPECT_TRUE(Temp("SELECT * FROM Payslip_Detail_Advance").isEmpty());

  // A pattern or a code with an apostrophe is a value, not SQL.
  units = "'A'' OR ''1''=''1', ";
  Copy("M' OR 'x'='x", units);
  EXPECT_TRUE(Temp("SELECT * FROM Payslip").isEmpty());
  EXPECT_EQ(Temp("SELECT count(*) FROM Bonus_Type"), QStringList{"1"});
}

// Each employee of the copy carries the company's row, so that its reports
// can count by race, sex and position; an employee the company no longer
// holds keeps its number alone. Each comes once, in the order of the
// employee's first payslip.
TEST_F(PayrollSummaryCopyTest, TheCopiedEmployeesCarryTheirCompanyRows) {
  DBConnection::CompanyConnection().ExecuteNative(
      "INSERT INTO Employee (Employee_No, Employee_Name, Race, Sex, \"Position\", Terminate_Date) "
      "VALUES ('E1', 'ALI BIN ABU', 'MLY', 'M', 'CLK', '-')");
  QString units;
  Copy("%", units);
  EXPECT_EQ(Temp("SELECT Employee_No, Employee_Name, Race, Sex, \"Position\", Terminate_Date FROM Employee"),
            (QStringList{"E1|ALI BIN ABU|MLY|M|CLK|-", "E2|NULL|NULL|NULL|NULL|NULL"}));
}

// A code that holds nothing is the blank code, as the lists offer it: it is
// copied as "", and choosing the blank unit takes the payslips of either.
TEST_F(PayrollSummaryCopyTest, ACodeThatHoldsNothingIsTheBlankCode) {
  db::Connection& company = DBConnection::CompanyConnection();
  company.ExecuteNative("UPDATE Payslip SET BU_Code = NULL, Project = NULL, Position_Code = NULL, Batch = NULL "
                        "WHERE PaySlip_No = 'P1'");
  company.ExecuteNative("UPDATE Payslip SET BU_Code = '' WHERE PaySlip_No = 'P3'");
  company.ExecuteNative("UPDATE Payslip_Detail_Allowance SET Allowance_Code = NULL");
  const struct {
    QString units;
    QString condition;
    QStringList payslips;
  } cases[] = {
      {"'', ", " AND (BU_Code IN ('') OR BU_Code IS NULL) ", {"P1||||", "P3||B1|PR|PO"}},
      {"'', 'B', ", " AND (BU_Code IN ('', 'B') OR BU_Code IS NULL) ", {"P1||||", "P2|B|B1|PR|PO", "P3||B1|PR|PO"}},
      {"'B', ", " AND BU_Code IN ('B') ", {"P2|B|B1|PR|PO"}},
      {"", "", {"P1||||", "P2|B|B1|PR|PO", "P3||B1|PR|PO"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units.toStdString());
    QString units = c.units;
    Copy("M", units);
    EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
    EXPECT_EQ(units, c.condition);
    EXPECT_EQ(Temp("SELECT PaySlip_No, BU_Code, Batch, Project, Position_Code FROM Payslip ORDER BY 1"),
              c.payslips);
  }
  EXPECT_EQ(Temp("SELECT PaySlip_No, Allowance_Code, Amount FROM Payslip_Detail_Allowance"), QStringList{"P1||20"});
}

// A pay mode that holds nothing is taken as a blank one: every pay mode
// copies the payslips of both, a pay mode chosen those of neither.
TEST_F(PayrollSummaryCopyTest, APayModeThatHoldsNothingIsCopiedWithEveryPayModeAsABlankOneIs) {
  db::Connection& company = DBConnection::CompanyConnection();
  company.ExecuteNative("UPDATE Payslip SET Pay_Mode = NULL WHERE PaySlip_No = 'P1'");
  company.ExecuteNative("UPDATE Payslip SET Pay_Mode = '' WHERE PaySlip_No = 'P3'");
  const struct {
    QString payMode;
    QStringList payslips;
  } cases[] = {{"%", {"P1", "P2", "P3", "P4"}}, {"M%", {"P2"}}, {"M", {"P2"}}, {"D", {"P4"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payMode.toStdString());
    QString units;
    Copy(c.payMode, units);
    EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
    EXPECT_EQ(Temp("SELECT PaySlip_No FROM Payslip ORDER BY 1"), c.payslips);
  }
}

// An amount that holds nothing is copied as nothing, 0, so that the
// summaries add the payslip up; a unit's order that holds nothing stays
// empty. Nothing is refused and no payslip or line is left out.
TEST_F(PayrollSummaryCopyTest, AnAmountThatHoldsNothingIsCopiedAsNothing) {
  db::Connection& company = DBConnection::CompanyConnection();
  company.ExecuteNative("UPDATE Payslip SET CP38 = NULL, Basic = NULL, Child_Deduction = NULL "
                        "WHERE PaySlip_No = 'P1'");
  company.ExecuteNative("UPDATE Payslip SET YTDTax = NULL WHERE PaySlip_No = 'P3'");
  company.ExecuteNative("UPDATE Payslip_Detail_Allowance SET Amount = NULL");
  company.ExecuteNative("UPDATE Category SET IDD = NULL WHERE Category_Code = 'B'");
  QString units;
  Copy("M", units);
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
  EXPECT_EQ(Temp("SELECT PaySlip_No, CP38, Basic, Child_Deduction, YTDTax FROM Payslip ORDER BY 1"),
            (QStringList{"P1|0|0|0|0", "P2|0|0|0|0", "P3|0|0|0|0"}));
  EXPECT_EQ(Temp("SELECT PaySlip_No, Amount FROM Payslip_Detail_Allowance"), QStringList{"P1|0"});
  EXPECT_EQ(Temp("SELECT Category_Code, IDD FROM Category ORDER BY 1"), (QStringList{"A|1", "B|NULL"}));
}

// A line's amount is copied as the payroll stores it, whatever it holds, so
// that the one reading of an amount names the very value stored.
TEST_F(PayrollSummaryCopyTest, ALinesAmountIsCopiedAsStored) {
  db::Connection& company = DBConnection::CompanyConnection();
  company.ExecuteNative("UPDATE Payslip_Detail_Bonus_Pay SET Amount = x'01' WHERE ID = 1");
  company.ExecuteNative("UPDATE Payslip_Detail_Allowance SET Amount = '1,234.50'");
  company.ExecuteNative("UPDATE Payslip_Detail_Advance SET Amount = -9e999");
  QString units;
  Copy("M", units);
  EXPECT_EQ(Temp("SELECT quote(Amount) FROM Payslip_Detail_Bonus_Pay"), QStringList{"X'01'"});
  EXPECT_EQ(Temp("SELECT quote(Amount) FROM Payslip_Detail_Allowance"), QStringList{"'1,234.50'"});
  EXPECT_EQ(Temp("SELECT Amount = -9e999 FROM Payslip_Detail_Advance"), QStringList{"1"});
}

TEST_F(PayrollSummaryCopyTest, AFailureIsToldOnceAndKeepsThePreviousCopy) {
  QString units;
  Copy("M", units);
  DBConnection::CompanyConnection().ExecuteNative("UPDATE Category SET Description = 'Renamed'");
  // A table of the temporary database gone: the copy stops part way, and
  // the company's table of the same name is not taken for it.
  DBConnection::TempDbConnection().ExecuteNative("DROP TABLE Payslip_Detail_Advance");
  Copy("M", units);
  const auto boxes = ui->Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains("Payslip_Detail_Advance")) << boxes[0].text.toStdString();
  EXPECT_EQ(Temp("SELECT count(*) FROM Payslip"), QStringList{"3"});
  EXPECT_EQ(Temp("SELECT Description FROM Category ORDER BY 1"), (QStringList{"Unit A", "Unit B"}));
  EXPECT_EQ(QueryRows(DBConnection::CompanyConnection(), "SELECT ID, PaySlip_No FROM Payslip_Detail_Advance"),
            QStringList{"4|P2"});

  forms::Forms::get<frmReport>().TextField(2).SetText("31-13-2030");
  Copy("M", units);
  ASSERT_EQ(ui->Prompts(forms::PromptKind::MsgBox).size(), 2u);
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox)[1].text.contains("31-13-2030"));
}

}  // namespace
