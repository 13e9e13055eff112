/*
 * Tests what pressing Generate EA on the statement screen does. Each test seeds statements, lists
 * them ticked or unticked, presses cmdProcess, and then checks three things: the message boxes
 * shown, the rows left in the list, and the tables the run writes. The fixture adds a few helpers.
 * TickOnlyWorking queues the answer for the month chooser before the press that opens it. Listed
 * and Messages turn the list and the prompts into plain strings. Written snapshots every table a
 * run may touch, so a test can show that nothing changed.
 */
#include "StatementFixture.h"
#include "annual/frmEA_Period.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/MousePointer.h"

namespace {

using forms::PromptKind;

// These prompt texts are compared exactly. On success, kDeletedHead and the list of removed
// employees follow kDone after a blank line.
const char* const kConfirm = "Are you sure want to generate the EA/EC Form record for the selected employees?";
const char* const kDone = "EA has been successfully generated.";
const char* const kDeletedHead = "Deleted, the employees leaving the list:";

// The statement columns that the clerk enters on the statement screen.
const char* const kEnteredColumns =
    "Employee_No, Date_Of_Commencement, Gratuity_Amt, Benefits, Benefits_Amt, Tax_Exempted_Type_1, "
    "Approved_Donations";

class GenerateEaTest : public StatementTest {
 public:
  void Generate() { screen->cmdProcess.Click(); }

  // Ticking the box only records the choice: the chooser opens during the next Generate, so its
  // answer is queued here. Months are given as MM-YYYY; a later test shows "03-2023" stored as
  // "202303".
  void TickOnlyWorking(const char* from, const char* to) {
    screen->chkOnly_Generate_EAForm_For_Employee_Work_This_Year.SetValue(forms::vbChecked);
    // The two pointers are captured as they are; callers pass string literals, which outlive the
    // run.
    ui->AnswerModal([from, to](forms::Form& form) {
      auto& chooser = dynamic_cast<frmEA_Period&>(form);
      chooser.cboPeriod_From.SetText(from);
      chooser.cboPeriod_To.SetText(to);
      chooser.cmdOK_Click();
    });
  }

  // List rows are 1-based. Sub-item 0 reads a row's own text, which is its running number ("1",
  // "2", ...). Any other value reads that column, such as 1 for Employee No.
  QStringList Listed(int subItem) const {
    QStringList texts;
    const forms::ListItemCollection& rows = screen->ListViewEAForm.ListItems();
    for (int i = 1; i <= rows.Count(); ++i) texts << (subItem == 0 ? rows(i).Text() : rows(i).SubItems(subItem));
    return texts;
  }

  // Text and title are joined with " / ", so one string comparison checks both.
  QStringList Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(PromptKind::MsgBox)) texts << prompt.text + " / " + prompt.title;
    return texts;
  }

  // Everything a run may write, as text.
  static QString Written() {
    // Joins three blocks with '#': the statements, the positions and the payslips' tax areas. Each
    // block is sorted by its first column, so it does not depend on row order. ifnull keeps a Null
    // from blanking the whole concatenation; a Null gross shows as '-'.
    return Value("SELECT (SELECT group_concat(r, ';') FROM (SELECT Employee_No || EA_Year || TAX_Area || "
                 "ifnull(Employee_Name, '') || ifnull(Gross_Salary_Amt, '-') || ifnull(Department, '') AS r "
                 "FROM EA_Form_New ORDER BY 1)) || '#' || (SELECT group_concat(r, ';') FROM (SELECT Employee_No || "
                 "EA_Year || Position_Description AS r FROM tblEA_Position ORDER BY 1)) || '#' || "
                 "(SELECT group_concat(r, ';') FROM (SELECT Payslip_No || ifnull(Tax_Area, '') AS r "
                 "FROM Payslip_Employee ORDER BY 1))")
        .toString();
  }
};

TEST_F(GenerateEaTest, CancellingTheQuestionOrTheChooserChangesNothing) {
  SeedStatements({"T01", "T02"});
  List({{"T01", true}, {"T02", false}});
  const QString before = Written();

  // Cancel on the confirm question must end the run before anything is written; only that question
  // appears.
  ui->Answer(forms::vbCancel);
  Generate();
  EXPECT_EQ(Messages(), QStringList({QString(kConfirm) + " / Generate"}));

  screen->chkOnly_Generate_EAForm_For_Employee_Work_This_Year.SetValue(forms::vbChecked);
  ui->AnswerModal([](forms::Form& form) { dynamic_cast<frmEA_Period&>(form).cmdCancel_Click(); });
  Generate();
  // Exactly one modal, the chooser, was shown; cancelling it ends the run with the same result as
  // above.
  EXPECT_EQ(ui->Prompts(PromptKind::Modal).size(), 1u);

  EXPECT_EQ(Written(), before);
  EXPECT_EQ(Listed(1), QStringList({"T01", "T02"}));
}

// Unticked: the tax area's missing employees are added (by name, ticked),
// T12 too, paid or not and though his position has no row, the ticked
// statements are rewritten and computed, and the employees gone before the
// year leave the list and their statements. An employee now of
// another tax area keeps his statement and his row while it is the only
// one of his year; once his present area has one, he leaves them too.
TEST_F(GenerateEaTest, RegeneratesTheTickedStatementsAndPrunesTheList) {
  SeedStatements({"T01", "T02", "T10", "T11"});
  List({{"T02", true}, {"T01", true}, {"T11", true}, {"T10", false}});
  Company().ExecuteNative("INSERT INTO tblEA_Position VALUES ('T12', 'Welder', '2023')");
  // T11 left before 2023, and T10, unticked, stays. Absent employees of the area are appended
  // after the existing rows.
  Generate();

  EXPECT_EQ(
      Messages(),
      QStringList({QString(kConfirm) + " / Generate",
                   QString(kDone) + "\n\n" + kDeletedHead +
                       "\nT11 Kamala (left on 15-06-2022, before 2023): the employee's statement of TST, which held no "
                       "typed amount / Generate"}));
  EXPECT_EQ(Listed(1),
            QStringList({"T02", "T01", "T10", "T03", "T04", "T05", "T06", "T07", "T08", "T09", "T12", "T13"}));
  // After T11's row is removed, the running numbers are given again from 1 with no gap.
  EXPECT_EQ(Listed(0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  QStringList computed =
      ComputedStatementsOf({"T01", "T02", "T03", "T04", "T05", "T06", "T07", "T08", "T09", "T10", "T13"});
  // T12 is unpaid, so ComputedStatementsOf is not asked for him. His expected all-zero row goes in
  // at index 10, between T10 and T13, in Employee_No order.
  computed.insert(10, "T12|0|0|0|0|0|0|0|0|0|-|-|-|0");
  EXPECT_EQ(ComputedColumns(), computed);
  // Only the first three rows are compared; T02's department stays empty while T01 and T03 take
  // Test Estate.
  EXPECT_EQ(Columns("Employee_No, Employee_Name, IC_No, Job_Designation, Department, EA_Date").mid(0, 3),
            QStringList({"T01|Name of T01|IC-T01|Estate Clerk|Test Estate|31-12-2023",
                         "T02|Name of T02|IC-T02|Estate Clerk||31-12-2023",
                         "T03|Chong|O3|Estate Clerk|Test Estate|31-12-2023"}));
  EXPECT_EQ(Value("SELECT COUNT(*) FROM tblEA_Position WHERE EA_Year = '2023' AND Employee_No = 'T13'").toInt(), 1);
  // The position of the year rebuilt keeps T12's, whose position has no row.
  EXPECT_EQ(Value("SELECT group_concat(Position_Description) FROM tblEA_Position WHERE Employee_No = 'T12'").toString(),
            "Welder");
  // The run must restore the normal pointer once it has ended.
  EXPECT_EQ(screen->MousePointer(), forms::vbDefault);

  // A statement of T10's present area, OTH, now exists, so the next run drops him and his TST
  // statement.
  Company().ExecuteNative("INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area) VALUES ('T10', '2023', 'OTH')");
  ui->Clear();
  Generate();
  EXPECT_EQ(Listed(1), QStringList({"T02", "T01", "T03", "T04", "T05", "T06", "T07", "T08", "T09", "T12", "T13"}));
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New WHERE Employee_No = 'T10' AND TAX_Area = 'TST'").toInt(), 0);
  EXPECT_EQ(Messages().last(),
            QString(kDone) + "\n\n" + kDeletedHead +
                "\nT10 Jamal (now in OTH): the employee's statement of TST, which held no typed amount / Generate");
}

TEST_F(GenerateEaTest, RegeneratingKeepsWhatTheClerkEnteredAndRecomputesTheAmounts) {
  SeedStatements({"T06", "T07"});
  List({{"T06", true}, {"T07", true}});
  Generate();
  // Simulates clerk entries, and also overwrites two computed columns (gross 1, department Typed).
  // The second run then shows which columns it recomputes.
  Company().ExecuteNative(
      "UPDATE EA_Form_New SET Date_Of_Commencement = '01-07-2023', Gratuity_Amt = 500, Benefits = 'Car', "
      "Benefits_Amt = 1200.5, Tax_Exempted_Type_1 = 'Meal', Approved_Donations = 25, Gross_Salary_Amt = 1, "
      "Department = 'Typed' WHERE Employee_No IN ('T06', 'T07')");
  const QStringList entered = Columns(kEnteredColumns);
  ASSERT_TRUE(entered.contains("T06|01-07-2023|500|Car|1200.5|Meal|25"));

  // indexOf is 0-based and list rows are 1-based, hence the +1. The cast narrows qsizetype to int.
  const int t07 = static_cast<int>(Listed(1).indexOf("T07")) + 1;
  screen->ListViewEAForm.ListItems()(t07).SetChecked(false);
  ui->Clear();
  Generate();
  EXPECT_EQ(Messages().last(), QString(kDone) + " / Generate");
  EXPECT_EQ(Columns(kEnteredColumns), entered);
  // T06 was recomputed; T07, not ticked, keeps its amounts; both take their
  // department from their project again.
  const QStringList amounts = Columns("Employee_No, Gross_Salary_Amt, Department");
  // T06, ticked, is recomputed to 3600. T07, unticked, keeps the typed 1, yet its department is
  // still reset.
  EXPECT_TRUE(amounts.contains("T06|3600|Test Estate"));
  EXPECT_TRUE(amounts.contains("T07|1|Test Estate"));
}

TEST_F(GenerateEaTest, OnlyTheGeneratedEmployeesPayslipsOfTheYearTakeTheirTaxArea) {
  const QString otherPayslips =
      "SELECT group_concat(Payslip_No || '=' || ifnull(Tax_Area, ''), ',') FROM (SELECT * FROM Payslip_Employee "
      "WHERE Employee_No NOT LIKE 'T%' ORDER BY Payslip_No)";
  // Payslips of non-test employees are snapshotted to prove the run leaves them alone.
  const QString others = Value(otherPayslips).toString();
  ASSERT_FALSE(others.isEmpty());
  SeedStatements({"T01", "T10"});
  List({{"T01", true}, {"T10", false}});
  Generate();
  // Only T01's payslips Y01A and Y01B take TST. Those of unticked T10, and the rest, keep OLD.
  EXPECT_EQ(Value("SELECT group_concat(Payslip_No || '=' || Tax_Area, ',') FROM (SELECT * FROM Payslip_Employee "
                  "WHERE Employee_No LIKE 'T%' ORDER BY Payslip_No)")
                .toString(),
            "Y01A=TST,Y01B=TST,Y01C=OLD,Y01D=OLD,Y10A=OLD,Y11A=OLD");
  EXPECT_EQ(Value(otherPayslips).toString(), others);
}

// Ticked: only employees without a termination date are added, and only
// those paid within the chosen months keep a statement; each deleted that
// stood before the run is named.
TEST_F(GenerateEaTest, OnlyWorkingKeepsTheEmployeesPaidWithinTheChosenMonths) {
  SeedStatements({"T01", "T02", "T06", "T13"});
  List({{"T01", true}, {"T02", true}, {"T06", false}, {"T13", true}, {"T04", true}, {"T03", true}});
  // Only employees paid from March to May 2023 keep a statement.
  TickOnlyWorking("03-2023", "05-2023");
  Generate();

  EXPECT_EQ(Messages().join("#").toStdString(),
            (QString(kDone) + "\n\n" + kDeletedHead +
             "\nT01 Aida (not paid from 03-2023 to 05-2023): the employee's statement of TST, which held no typed "
             "amount\nT06 Farah (not paid from 03-2023 to 05-2023): the employee's statement of TST, which held no "
             "typed amount / Generate")
                .toStdString());
  // T04 and T03 had rows but no statement before the run, so their loss would not be named. Only
  // T01 and T06 are named, T06 even though it was unticked.
  EXPECT_EQ(Listed(1), QStringList({"T02", "T13", "T04", "T03"}));
  EXPECT_EQ(Listed(0), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(ComputedColumns(), ComputedStatementsOf({"T02", "T03", "T04", "T13"}));
  EXPECT_EQ(SystemFunction::EAPeriodFrom, "202303");
  EXPECT_EQ(SystemFunction::EAPeriodTo, "202305");
}

TEST_F(GenerateEaTest, AFailureKeepsEverythingAsItWasAndEndsTheHourglass) {
  SeedStatements({"T01", "T02"});
  List({{"T01", true}, {"T02", true}});
  // The extra position row must survive the rollback, since Written includes tblEA_Position.
  Company().ExecuteNative("INSERT INTO tblEA_Position VALUES ('T01', 'Former title', '2023')");
  // The trigger aborts any update of a payslip's tax area, which makes the run fail partway
  // through.
  Company().ExecuteNative(
      "CREATE TRIGGER refuse_area BEFORE UPDATE ON Payslip_Employee BEGIN SELECT RAISE(ABORT, 'area refused'); END");
  const QString before = Written();

  Generate();
  EXPECT_EQ(Written(), before);
  EXPECT_EQ(Listed(1), QStringList({"T01", "T02"}));
  const QStringList messages = Messages();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[1].contains("area refused")) << messages[1].toStdString();
  EXPECT_TRUE(messages[1].endsWith(" / Generate"));
  EXPECT_EQ(screen->MousePointer(), forms::vbDefault);
  // The failed run must close its transaction; otherwise the retry below would run inside it.
  EXPECT_FALSE(Company().InTransaction());

  // With the cause gone the same press goes through.
  Company().ExecuteNative("DROP TRIGGER refuse_area");
  ui->Clear();
  Generate();
  EXPECT_EQ(Messages().last(), QString(kDone) + " / Generate");
}

TEST_F(GenerateEaTest, AnEmptyListAddsNobodyAndStillRefreshesTheStatements) {
  SeedStatements({"T01"});
  Company().ExecuteNative("UPDATE EA_Form_New SET Department = 'Old'");
  // With no rows listed, the existing statement is still refreshed: the typed department Old goes
  // back to Test Estate.
  List({});
  Generate();
  EXPECT_TRUE(Listed(1).isEmpty());
  EXPECT_EQ(Columns("Employee_No, Department, Name_Provident_Fund"), QStringList({"T01|Test Estate|-"}));
  EXPECT_EQ(Messages().last(), QString(kDone) + " / Generate");
}

}  // namespace

namespace {

// The rows Generate EA adds to a list the clerk sorted by a column, either
// way, go each to its place in that order: the whole list stays sorted.
// Numbers and names are compared as the list compares them, as text.
TEST_F(GenerateEaTest, RowsAddedToASortedListGoEachToItsPlace) {
  const struct {
    const char* column;
    int subItem;
    int clicks;  // one: ascending; two: descending
  } cases[] = {
      {"Employee No, ascending", 1, 1},
      {"Employee No, descending", 1, 2},
      {"name, ascending", 2, 1},
      {"name, descending", 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    Company().ExecuteNative("DELETE FROM EA_Form_New");
    SeedStatements({"T04", "T07"});
    List({{"T07", true}, {"T04", true}});
    screen->ListViewEAForm.SetSorted(false);
    // Headers are 1-based, and header 1 is the number column, so a sub-item's header is one
    // further on.
    forms::ColumnHeader& header = screen->ListViewEAForm.ColumnHeaders()(c.subItem + 1);
    for (int i = 0; i < c.clicks; ++i) screen->ListViewEAForm.ColumnClick(header);
    ui->Clear();
    // vbOK answers the confirm question so the run goes ahead.
    ui->Answer(forms::vbOK);
    Generate();

    const QStringList listed = Listed(c.subItem);
    // At least five rows are needed so that rows added around T04 and T07 show their places.
    ASSERT_GT(listed.size(), 4) << listed.join(',').toStdString();
    QStringList sorted = listed;
    // QString's operator< compares as text, which matches the list's own ordering.
    std::sort(sorted.begin(), sorted.end(), [&](const QString& a, const QString& b) {
      return c.clicks == 1 ? a < b : b < a;
    });
    EXPECT_EQ(listed.join(", ").toStdString(), sorted.join(", ").toStdString());
    // Numbered 1, 2, 3 ... in the order shown.
    QStringList numbers;
    for (int i = 1; i <= listed.size(); ++i) numbers << QString::number(i);
    EXPECT_EQ(Listed(0).join(", ").toStdString(), numbers.join(", ").toStdString());
  }
}

}  // namespace
