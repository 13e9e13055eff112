/*
 * Tests that the payslip reports fill Payslip_Detail_Temp with the detail lines of the payslips
 * their screen selects, pass their parameters by position, and that the business unit export
 * writes its handed rows to a workbook. SetUp replaces every payslip and detail row with six
 * payslips of known dates, batches and pay modes. Each test writes a definition file that declares
 * as many parameters as the report takes, fills the launcher's fields and requests the report. It
 * then reads back the line table, the passed parameters or the handed rows. Tests on another
 * screen call Restart and Launch first, because SetUp opens the Daily PaySlip screen.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "PayslipDataStepsFixture.h"
#include "WorkbookReader.h"
#include "platform/winenv/WinEnv.h"

namespace {

// The company name expected as a parameter; the test that deletes SA_Company_Profile shows it is
// read from that table's row.
const std::string kCompany = "DEMO PLANTATION & ENGINEERING SDN BHD";

// Six payslips: D001 daily in March and April 2024 (batch B1), D002 daily
// in March 2024 (batch "AB'C") and December 2023 (B2), M003 monthly in
// March and January 2024 (no batch); one line or a few each, IDs 1 to 11.
class PayslipReportsTest : public PayslipDataStepsTest {
 protected:
  // The type rows supply the descriptions the lines carry, such as "Test Overtime". 'AB''C' stores
  // the batch AB'C. The leftover 'OLD' row with ID 99 appears in no expectation, so every step
  // that prepares lines must empty the table first.
  void SetUp() override {
    PayslipDataStepsTest::SetUp();
    Launch("Daily PaySlip");
    Company(
        "DELETE FROM Payslip; DELETE FROM Payslip_Detail_Basic; DELETE FROM Payslip_Detail_Overtime;"
        "DELETE FROM Payslip_Detail_Allowance; DELETE FROM Payslip_Detail_Bonus_Pay;"
        "DELETE FROM Payslip_Detail_Leave_Pay; DELETE FROM Payslip_Detail_Adjust_Pay;"
        "DELETE FROM Payslip_Detail_Advance;"
        "INSERT INTO OT_Type (OT_Code, Description) VALUES ('TOT', 'Test Overtime');"
        "INSERT INTO Allowance_Type (Allowance_Code, Description) VALUES ('TAL', 'Test Allowance');"
        "INSERT INTO Bonus_Type (Bonus_Code, Description) VALUES ('TBO', 'Test Bonus');"
        "INSERT INTO Leave_Pay_Type (LP_Code, Description) VALUES ('TLP', 'Test Leave');"
        "INSERT INTO Adjust_Pay_Type (AP_Code, Description) VALUES ('TAP', 'Test Adjust');"
        "INSERT INTO Payslip (PaySlip_No, Employee_No, Batch, Pay_Mode, Pay_Date) VALUES"
        " ('P1', 'D001', 'B1', 'D', '2024-03-05 00:00:00'),"
        " ('P2', 'D002', 'AB''C', 'D', '2024-03-31 00:00:00'),"
        " ('P3', 'M003', '', 'M', '2024-03-15 00:00:00'),"
        " ('P4', 'D001', 'B1', 'D', '2024-04-01 00:00:00'),"
        " ('P5', 'D002', 'B2', 'D', '2023-12-25 00:00:00'),"
        " ('P6', 'M003', '', 'M', '2024-01-05 00:00:00');"
        "INSERT INTO Payslip_Detail_Basic (ID, PaySlip_No, Employee_No, Amount) VALUES"
        " (1, 'P1', 'D001', 100), (5, 'P2', 'D002', 200), (9, 'P4', 'D001', 111), (10, 'P5', 'D002', 80),"
        " (11, 'P6', 'M003', 90);"
        "INSERT INTO Payslip_Detail_Overtime (ID, PaySlip_No, Employee_No, OT_Type, Amount) VALUES"
        " (2, 'P1', 'D001', 'TOT', 20);"
        "INSERT INTO Payslip_Detail_Advance (ID, PaySlip_No, Employee_No, Advance_Code, Amount, Voucher) VALUES"
        " (3, 'P1', 'D001', 'ADV02', -50, 'V1');"
        "INSERT INTO Payslip_Detail_Allowance (ID, PaySlip_No, Employee_No, Allowance_Code, Amount) VALUES"
        " (4, 'P2', 'D002', 'TAL', 30);"
        "INSERT INTO Payslip_Detail_Bonus_Pay (ID, PaySlip_No, Employee_No, Bonus_Code, Amount) VALUES"
        " (6, 'P3', 'M003', 'TBO', 500);"
        "INSERT INTO Payslip_Detail_Leave_Pay (ID, PaySlip_No, Employee_No, Leave_Pay_Code, Amount) VALUES"
        " (7, 'P3', 'M003', 'TLP', 60);"
        "INSERT INTO Payslip_Detail_Adjust_Pay (ID, PaySlip_No, Employee_No, Adjust_Pay_Code, Amount) VALUES"
        " (8, 'P3', 'M003', 'TAP', -5);"
        "INSERT INTO Payslip_Detail_Temp (PaySlip_No, Employee_No, ID) VALUES ('OLD', 'OLD', 99)");
  }

  // The rows the step left in the line table, by ID, one a line.
  std::string Lines() {
    // The columns are in the order of the kP constants below, and ORDER BY ID fixes the order of
    // the lines whatever order the step wrote them in.
    return Rows("SELECT PaySlip_No, Employee_No, Adjust_Pay_Code, Description, Amount, Voucher, ID, Type, SorID "
                "FROM Payslip_Detail_Temp ORDER BY ID")
        .join('\n')
        .toStdString();
  }

  // Not every screen has a second combo box, and the batch screen has one; the second value is
  // then ignored, as the summary test's {} shows.
  void SetFields(const QString& from, const QString& to, const QString& first, const QString& second) {
    frmReport& launcher = forms::Forms::get<frmReport>();
    launcher.TextField(1).SetText(from);
    launcher.TextField(2).SetText(to);
    launcher.ComboBoxField(1).SetText(first);
    if (launcher.ComboBoxField.Exists(2)) launcher.ComboBoxField(2).SetText(second);
  }
};

// Each line as the table holds it: payslip, employee, code, description,
// amount, voucher, ID, type and the whole sort number.
std::string Joined(const QStringList& lines) { return lines.join('\n').toStdString(); }

// Basic lines take the code BASIC, described as "Days Worked" on daily payslips and "Basic Pay" on
// monthly ones (kP6Basic). The other descriptions come from the type rows added in SetUp, and here
// the sort number equals the ID.
const QString kP1Basic = "P1|D001|BASIC|Days Worked|100||1|Basic|1";
const QString kP1Overtime = "P1|D001|TOT|Test Overtime|20||2|Overtime|2";
const QString kP1Advance = "P1|D001|ADV02|PTPTN|-50|V1|3|Advance|3";
const QString kP2Allowance = "P2|D002|TAL|Test Allowance|30||4|Allowance|4";
const QString kP2Basic = "P2|D002|BASIC|Days Worked|200||5|Basic|5";
const QString kP3Bonus = "P3|M003|TBO|Test Bonus|500||6|Bonus|6";
const QString kP3Leave = "P3|M003|TLP|Test Leave|60||7|Leave Pay|7";
const QString kP3Adjust = "P3|M003|TAP|Test Adjust|-5||8|Adjust Pay|8";
const QString kP5Basic = "P5|D002|BASIC|Days Worked|80||10|Basic|10";
const QString kP6Basic = "P6|M003|BASIC|Basic Pay|90||11|Basic|11";

// 1 to 31 March takes the daily P1 (5 March) and P2 (31 March) but not the monthly P3 or the April
// P4. The typed one-digit dates pass as yyyy-mm-dd. No record set is handed, so the report reads
// the lines itself.
TEST_F(PayslipReportsTest, DailyPayslipTakesTheDailyLinesOfTheRangeAndHandsNoRecordSet) {
  AddDefinition("Daily PaySlip", 5);
  SetFields("1-3-2024", "31-03-2024", "00000000", "ZZZZZZZZ");
  Request("Daily PaySlip");

  EXPECT_EQ(Lines(), Joined({kP1Basic, kP1Overtime, kP1Advance, kP2Allowance, kP2Basic}));
  EXPECT_EQ(PassedParameters(), (Parameters{kCompany, "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ"}));
  EXPECT_EQ(ReportDeclare::OpenedReport().HandedRows(), nullptr);
}

// An employee number typed with an apostrophe is a number like any other:
// it cannot widen the range to every payslip.
TEST_F(PayslipReportsTest, DailyPayslipTakesTheTypedEmployeeNumbersAsTexts) {
  AddDefinition("Daily PaySlip", 5);
  // Compared as text, "D001' OR '1'='1" sorts after D001 and before D002, so only P1's lines fall
  // in the range, and the fifth parameter is passed exactly as typed.
  SetFields("01-03-2024", "31-03-2024", "D001", "D001' OR '1'='1");
  Request("Daily PaySlip");

  EXPECT_EQ(Lines(), Joined({kP1Basic, kP1Overtime, kP1Advance}));
  EXPECT_EQ(PassedParameters()[4], "D001' OR '1'='1");
}

// A typed batch, the lines it should leave and the first parameter it should pass.
struct BatchCase {
  const char* typed;
  QStringList lines;
  const char* parameter;
};

// No date is filled on this screen, so B1 takes both the March P1 and the April P4.
TEST_F(PayslipReportsTest, DailyPayslipBatchTakesTheLinesOfTheBatchAsTyped) {
  const BatchCase cases[] = {
      {"B1", {kP1Basic, kP1Overtime, kP1Advance, "P4|D001|BASIC|Days Worked|111||9|Basic|9"}, "B1"},
      // An apostrophe is the batch's own; a trailing blank makes another
      // batch, which has no payslip.
      {"AB'C", {kP2Allowance, kP2Basic}, "AB'C"},
      {"AB'C ", {}, "AB'C "},
      {"", {kP3Bonus, kP3Leave, kP3Adjust, kP6Basic}, "Empty"},
  };
  // The fixture opened Daily PaySlip, so the batch screen is launched afresh.
  Restart();
  Launch("Daily PaySlip Batch");
  AddDefinition("Daily PaySlip Batch", 2);
  // Each request replaces the lines: the case "AB'C " must leave none, not those of the case
  // before it.
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.typed);
    forms::Forms::get<frmReport>().ComboBoxField(1).SetText(c.typed);
    Request("Daily PaySlip Batch");
    EXPECT_EQ(Lines(), Joined(c.lines));
    EXPECT_EQ(PassedParameters(), (Parameters{c.parameter, kCompany}));
  }
}

// Lines of every pay mode; the view's dd-mm-yyyy dates compare across the
// turn of the year.
TEST_F(PayslipReportsTest, MonthlyPayslipTakesTheLinesOfEveryPayModeInTheRange) {
  // 25 December 2023 to 5 January 2024 takes the daily P5 and the monthly P6. Here the dates come
  // first and the company last.
  Restart();
  Launch("Monthly PaySlip");
  AddDefinition("Monthly PaySlip", 5);
  SetFields("25-12-2023", "5-1-2024", "00000000", "ZZZZZZZZ");
  Request("Monthly PaySlip");
  EXPECT_EQ(Lines(), Joined({kP5Basic, kP6Basic}));
  EXPECT_EQ(PassedParameters(), (Parameters{"2023-12-25", "2024-01-05", "00000000", "ZZZZZZZZ", kCompany}));

  // D002 to "M003' OR '1'='1" takes D002 and M003 but not D001, so March gives P2 and P3. The
  // earlier lines are gone.
  SetFields("01-03-2024", "31-03-2024", "D002", "M003' OR '1'='1");
  Request("Monthly PaySlip");
  EXPECT_EQ(Lines(), Joined({kP2Allowance, kP2Basic, kP3Bonus, kP3Leave, kP3Adjust}));
}

// The range takes its days whole, whatever the time of day a payslip was
// stored with, up to the last day there is.
TEST_F(PayslipReportsTest, MonthlyPayslipTakesTheDaysOfTheRangeWhole) {
  struct RangeCase {
    const char* from;
    const char* to;
    QStringList lines;
  };
  const RangeCase cases[] = {
      {"5-1-2024", "5-1-2024", {kP6Basic}},
      {"25-12-2023", "4-1-2024", {kP5Basic}},
      {"6-1-2024", "31-12-9999",
       {kP1Basic, kP1Overtime, kP1Advance, kP2Allowance, kP2Basic, kP3Bonus, kP3Leave, kP3Adjust,
        "P4|D001|BASIC|Days Worked|111||9|Basic|9"}},
  };
  // Moving P6 to 16:30 means that the case 5-1-2024 to 5-1-2024 still finds it only if the end
  // date covers the whole day.
  Company("UPDATE Payslip SET Pay_Date = '2024-01-05 16:30:00' WHERE PaySlip_No = 'P6'");
  Restart();
  Launch("Monthly PaySlip");
  AddDefinition("Monthly PaySlip", 5);
  // The last case runs to 31-12-9999 and takes every payslip from 6 January on: P1 to P4, but not
  // P5 or P6.
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    SetFields(c.from, c.to, "00000000", "ZZZZZZZZ");
    Request("Monthly PaySlip");
    EXPECT_EQ(Lines(), Joined(c.lines));
  }
}

// The summary of a batch prepares no lines: those of the last payslips stay.
TEST_F(PayslipReportsTest, SummaryByBatchPassesDayMonthYearDatesAndLeavesTheLines) {
  // The monthly request leaves P5's and P6's lines; the summary that follows must not touch them.
  Restart();
  Launch("Monthly PaySlip");
  AddDefinition("Monthly PaySlip", 5);
  SetFields("25-12-2023", "5-1-2024", "00000000", "ZZZZZZZZ");
  Request("Monthly PaySlip");

  Restart();
  Launch("Daily PaySlip Batch");
  AddDefinition("Daily PaySlip Summary By Batch", 4);
  // The batch passes as typed, with its apostrophe, and the dates pass zero-padded as dd-mm-yyyy,
  // unlike the payslip reports' yyyy-mm-dd.
  SetFields("5-3-2024", "31-3-2024", "AB'C", {});
  Request("Daily PaySlip Summary By Batch");
  EXPECT_EQ(Lines(), Joined({kP5Basic, kP6Basic}));
  EXPECT_EQ(PassedParameters(), (Parameters{"AB'C", kCompany, "05-03-2024", "31-03-2024"}));
}

TEST_F(PayslipReportsTest, WithoutACompanyRowTheCompanyNameIsLeftUnset) {
  // Without the profile row the company parameter gets no value, yet the lines are still prepared.
  Company("DELETE FROM SA_Company_Profile");
  AddDefinition("Daily PaySlip", 5);
  SetFields("01-03-2024", "31-03-2024", "00000000", "ZZZZZZZZ");
  Request("Daily PaySlip");
  EXPECT_EQ(PassedParameters(), (Parameters{kNoValue, "2024-03-01", "2024-03-31", "00000000", "ZZZZZZZZ"}));
  EXPECT_EQ(Lines(), Joined({kP1Basic, kP1Overtime, kP1Advance, kP2Allowance, kP2Basic}));
}

// The export's rows are those of the query left in ReportSelectionFormula,
// read from the temporary database, written to C:\Book1.xls, which the
// clerk is told; a query that fails hands nothing over.
TEST_F(PayslipReportsTest, BusinessUnitExportHandsTheTemporaryRowsToTheWorkbook) {
  // The export reads the temporary database, so the table it queries is created there.
  DBConnection::OpenTempConnection("Temp");
  DBConnection::TempDbConnection().ExecuteNative(
      "CREATE TABLE Unit_Export (Unit TEXT, Staff INTEGER);"
      "INSERT INTO Unit_Export VALUES ('KCH', 12), ('MRI', 7)");
  // The definition file lays out the title and one column per field; the last figure on each
  // column line is its width.
  WriteProgramFile("Report/Employee Details Export.rpt",
                   "title: Employee Details Export\n"
                   "column: Unit | {Unit_Export.Unit} | 10\n"
                   "column: Staff | {Unit_Export.Staff} | 6\n");
  SystemFunction::ReportSelectionFormula = "SELECT Unit, Staff FROM Unit_Export ORDER BY Unit";
  // The path the clerk is told, mapped to where this platform writes it.
  const QString book = winenv::MapPath("C:\\Book1.xls");
  Request("Business Unit Summary - Export");

  ASSERT_NE(ReportDeclare::OpenedReport().HandedRows(), nullptr);
  QStringList handed;
  for (const db::Recordset::Row& row : ReportDeclare::OpenedReport().HandedRows()->Rows())
    handed << row[0].toString() + "|" + row[1].toString();
  EXPECT_EQ(handed, (QStringList{"KCH|12", "MRI|7"}));
  EXPECT_TRUE(QFile::exists(book)) << book.toStdString();
  QString error;
  const std::optional<ReadWorkbook> read = ReadWithIndependentReader(book, &error);
  ASSERT_TRUE(read.has_value()) << error.toStdString();
  // The laid-out report: its title, the column headings, a row per handed row.
  QStringList cells;
  // The second and third parts of a cell's place are its row and column, so "1,0 Unit" is row 1,
  // column 0.
  for (const auto& [place, cell] : read->cells)
    cells << QStringLiteral("%1,%2 %3").arg(std::get<1>(place)).arg(std::get<2>(place)).arg(cell.value);
  EXPECT_EQ(cells.join('\n').toStdString(),
            "0,0 Employee Details Export\n1,0 Unit\n1,1 Staff\n2,0 KCH\n2,1 12\n3,0 MRI\n3,1 7");
  // An export opens no report viewer and shows exactly one message.
  EXPECT_FALSE(forms::Forms::IsLoaded<frmCrystal_Report>());
  const auto told = ui->Prompts(forms::PromptKind::MsgBox);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, "The report has been exported.\n\nThe file was written to:\n" + book);

  // An empty query and one that is not SQL both end with no handed rows.
  for (const char* failing : {"", "not a query"}) {
    SystemFunction::ReportSelectionFormula = failing;
    Request("Business Unit Summary - Export");
    EXPECT_EQ(ReportDeclare::OpenedReport().HandedRows(), nullptr) << failing;
  }
}

}  // namespace
