/*
 * Tests the EA/EC Form launcher's other button, and two launcher helpers, on a company database
 * seeded with four employees of the branch "TST". OpenStatements launches the screen, runs the
 * seed SQL, makes sure parameter fields 1 exist, types the year and branch, and clears the
 * recorded prompts. Each test then presses cmdOther or calls a helper directly. It reads back the
 * frmEA_Form list view and the EA_Form_New or tblEA_Position rows through Listed, AllTicked,
 * Computed and Value. SQLite triggers that RAISE(ABORT) make chosen inserts fail, so the tests can
 * check what survives a failed run.
 */
#include "LauncherFixture.h"
#include "annual/frmEA_Form.h"
#include "catalogue/ReportDeclare.h"

namespace {

using forms::Forms;
using forms::PromptKind;

// Four employees of a tax branch of their own, "TST":
//   E901 "Zed O'Neil": paid in 2024, no SOCSO code, a position;
//   E902 "Adam": paid in 2024, no new IC number, a position without a row;
//   E903 "Bob": paid in 2024 but ceased in 2023;
//   E904 "Carl": paid only in 2023.
const char* const kBranchSetUp[] = {
    "INSERT INTO Tax_Area (Tax_Area_Code, Description) VALUES ('TST', 'Test branch')",
    "INSERT INTO \"Position\" (Position_Code, Position_Description) VALUES ('PX', 'Estate Clerk')",
    "INSERT INTO Employee (Employee_No, Employee_Name, Old_IC_No, New_IC_No, Position, EPF_Code, SOCSO_Code, "
    "Passport_No, Tax_Code, Tax_Area, Terminate_Date) VALUES "
    "('E901', 'Zed O''Neil', 'OLD1', 'NEW1', 'PX', 'EPF1', '', 'P1', 'T1', 'TST', ''), "
    "('E902', 'Adam', 'OLD2', '', 'NOPOS', 'EPF2', 'S2', '', 'T2', 'TST', ''), "
    "('E903', 'Bob', 'OLD3', 'NEW3', 'PX', 'EPF3', 'S3', '', 'T3', 'TST', '31-12-2023'), "
    "('E904', 'Carl', 'OLD4', 'NEW4', 'PX', 'EPF4', 'S4', '', 'T4', 'TST', '')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES "
    "('X1', 'E901', '2024-01-31 00:00:00'), ('X2', 'E901', '2024-02-29 00:00:00'), "
    "('X3', 'E902', '2024-03-31 00:00:00'), ('X4', 'E903', '2024-03-31 00:00:00'), "
    "('X5', 'E904', '2023-12-31 00:00:00')",
};

// Fixture whose helpers all go through the company connection and the EA screen, so each test
// needs only the launcher it opens.
class LauncherStatementsTest : public LauncherTest {
 public:
  // The seed runs after Launch, so the launcher is built before the "TST" rows exist, and its year
  // and branch are typed afterwards.
  frmReport& OpenStatements(const QString& year = "2024", const QString& branch = "TST") {
    frmReport& launcher = Launch("EA/EC Form");
    for (const char* sql : kBranchSetUp) Company().ExecuteNative(sql);
    // Load(1) is called only when index 1 is missing, so a field the launch already built is left
    // as it is.
    if (!launcher.TextField.Exists(1)) launcher.TextField.Load(1);
    if (!launcher.ComboBoxField.Exists(1)) launcher.ComboBoxField.Load(1);
    launcher.TextField(1).SetText(year);
    launcher.ComboBoxField(1).SetText(branch);
    // Prompts raised by the launch and the typing are dropped, so later counts of message boxes
    // see only what the press raised.
    ui->Clear();
    return launcher;
  }

  static db::Connection& Company() { return DBConnection::CompanyConnection(); }
  static QVariant Value(const QString& sql) { return demotest::Scalar(Company(), sql); }

  // The employees whose statement of the year the screen has computed.
  static QStringList Computed(const QString& year) {
    // Only rows whose Name_Provident_Fund is 'KWSP' count, so blanking that column (as the second
    // test does) marks a row as stored earlier rather than computed by the latest press. The year
    // is pasted into the SQL as given.
    db::Recordset rows = Company().OpenNative(
        "SELECT Employee_No FROM EA_Form_New WHERE Name_Provident_Fund = 'KWSP' AND EA_Year = '" + year +
        "' ORDER BY Employee_No");
    QStringList employees;
    for (; !rows.Eof(); rows.MoveNext()) employees << rows.Fields(0).toString();
    return employees;
  }

  static QStringList Listed(int subItem) {
    const forms::ListView& list = Forms::get<frmEA_Form>().ListViewEAForm;
    QStringList texts;
    // Items are 1-based. Sub-item 0 reads the item's own text, which the tests expect to be its
    // row number ("1", "2"); any other value reads that sub-item.
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      texts << (subItem == 0 ? list.ListItems()(i).Text() : list.ListItems()(i).SubItems(subItem));
    return texts;
  }

  // An empty list counts as all ticked, because the loop never runs.
  static bool AllTicked() {
    const forms::ListView& list = Forms::get<frmEA_Form>().ListViewEAForm;
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      if (!list.ListItems()(i).Checked()) return false;
    return true;
  }
};

// Only E901 and E902 qualify: E903 ceased in 2023 and E904 was paid only in 2023. They are
// expected in the launcher's order, E902 before E901, not sorted by number.
TEST_F(LauncherStatementsTest, FirstPressCreatesTheBranchStatementsAndHasThemComputed) {
  frmReport& launcher = OpenStatements();
  launcher.cmdOther.Click();

  frmEA_Form& screen = Forms::get<frmEA_Form>();
  EXPECT_TRUE(screen.Visible());
  EXPECT_EQ(screen.txtYear.Text(), "2024");
  EXPECT_EQ(screen.txtRemark.Text(), "31-12-2024");
  EXPECT_EQ(Listed(0), QStringList({"1", "2"}));
  EXPECT_EQ(Listed(1), QStringList({"E902", "E901"}));
  EXPECT_EQ(Listed(2), QStringList({"Adam", "Zed O'Neil"}));
  // Adam's position code NOPOS has no Position row, so his designation is empty.
  EXPECT_EQ(Listed(6), QStringList({"", "Estate Clerk"}));
  EXPECT_TRUE(AllTicked());
  EXPECT_EQ(screen.cboEmployee_From.ListCount(), 2);
  EXPECT_EQ(screen.cboEmployee_To.List(1), "E901");
  EXPECT_EQ(Computed("2024"), QStringList({"E901", "E902"}));

  db::Recordset rows = Company().OpenNative(
      "SELECT Employee_No || '|' || EA_Year || '|' || Tax_Area || '|' || Employee_Name || '|' || IC_No || '|' || "
      "Job_Designation || '|' || EPF_No || '|' || SOCSO_No || '|' || Payroll_No || '|' || Passport_No || '|' || "
      "EA_Date FROM EA_Form_New ORDER BY Employee_No");
  QStringList stored;
  for (; !rows.Eof(); rows.MoveNext()) stored << rows.Fields(0).toString();
  // IC_No takes the new IC (NEW1), or the old one when the new one is blank (OLD2). E901's blank
  // SOCSO code leaves SOCSO_No holding NEW1. Payroll_No repeats the employee number, and EA_Date
  // is the last day of the year.
  EXPECT_EQ(stored, QStringList({"E901|2024|TST|Zed O'Neil|NEW1|Estate Clerk|EPF1|NEW1|E901|P1|31-12-2024",
                                 "E902|2024|TST|Adam|OLD2||EPF2|S2|E902||31-12-2024"}));
  EXPECT_TRUE(ui->Prompts(PromptKind::MsgBox).empty());
}

// After the first press, the stored date is changed to 28-02-2025 and the KWSP mark is blanked.
// The second press showing that date, with Computed empty and still two rows, proves the rows were
// read back rather than rebuilt.
TEST_F(LauncherStatementsTest, LaterPressListsTheStoredStatementsAndCreatesNothing) {
  frmReport& launcher = OpenStatements();
  launcher.cmdOther.Click();
  Company().ExecuteNative("UPDATE EA_Form_New SET EA_Date = '28-02-2025'");
  Company().ExecuteNative("UPDATE EA_Form_New SET Name_Provident_Fund = NULL");
  frmEA_Form& screen = Forms::get<frmEA_Form>();

  launcher.cmdOther.Click();
  EXPECT_EQ(screen.txtRemark.Text(), "28-02-2025");
  // Every stored statement is listed, Adam's too, though his position has
  // no row.
  EXPECT_EQ(Listed(1), QStringList({"E902", "E901"}));
  EXPECT_EQ(Listed(0), QStringList({"1", "2"}));
  EXPECT_TRUE(AllTicked());
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New").toInt(), 2);
  EXPECT_TRUE(Computed("2024").isEmpty());
  EXPECT_EQ(screen.cboEmployee_From.ListCount(), 2);
}

// Each press starts afresh on the screen left open: the year's own
// statements alone are listed, in the launcher's order whatever sort the
// clerk chose before, numbered from 1 and ticked, with the hidden employee
// lists, and no statement is shown, whether the year's statements are
// seeded now or were stored before.
TEST_F(LauncherStatementsTest, AnotherYearListsItsOwnStatementsAlone) {
  // Within one open screen, 2024 is pressed again and then 2023. Before each press the clerk's
  // sort, selection and typed fields are set, and the checks show the press reset all of them.
  frmReport& launcher = OpenStatements();
  launcher.cmdOther.Click();
  frmEA_Form& screen = Forms::get<frmEA_Form>();
  forms::ListView& list = screen.ListViewEAForm;
  for (const char* year : {"2024", "2023"}) {
    SCOPED_TRACE(year);
    // The clerk sorted the list by name.
    list.ColumnClick(list.ColumnHeaders()(3));
    ASSERT_TRUE(list.Sorted());
    screen.ListViewEAForm.SetSelectedItem(&screen.ListViewEAForm.ListItems()(1));
    screen.txtEmployee_No.SetText("E902");
    screen.txtGross_Salary_Amt.SetText("17112.61");
    screen.txtLiving_Address.SetText("LOT 7");
    screen.txtType_Of_Allowance_Exempted_Amount_1.SetText("430.00");
    screen.cboTax_Borne_By_Employer.SetText("Yes");
    launcher.TextField(1).SetText(year);
    launcher.cmdOther.Click();
    // For 2023 only E904 was paid and not ceased; E903's 2024 payslip does not count in 2023.
    const QStringList employees = QString(year) == "2023" ? QStringList{"E904"} : QStringList{"E902", "E901"};
    EXPECT_EQ(Listed(1), employees) << "in the launcher's order";
    EXPECT_EQ(Listed(0), QString(year) == "2023" ? QStringList{"1"} : QStringList({"1", "2"}));
    EXPECT_TRUE(AllTicked());
    EXPECT_EQ(screen.ListViewEAForm.SelectedItem(), nullptr);
    EXPECT_EQ(screen.cboEmployee_From.ListCount(), employees.size());
    EXPECT_EQ(screen.cboEmployee_To.List(0), employees.first());
    for (const forms::TextBox* box : {&screen.txtEmployee_No, &screen.txtLiving_Address})
      EXPECT_EQ(box->Text(), "") << box->Name().toStdString();
    for (const forms::TextBox* box : {&screen.txtGross_Salary_Amt, &screen.txtType_Of_Allowance_Exempted_Amount_1})
      EXPECT_EQ(box->Text(), "0.00") << box->Name().toStdString();
    EXPECT_EQ(screen.cboTax_Borne_By_Employer.Text(), "No");
  }
  // The 2023 statement was computed by this press and is stored once, beside the 2024 rows.
  EXPECT_EQ(Computed("2023"), QStringList({"E904"}));
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New WHERE EA_Year = '2023'").toInt(), 1);
}

// No payslips fall in 2019, yet the remark still shows the year's last day, and no row is written.
TEST_F(LauncherStatementsTest, YearWithoutPayslipsCreatesNothing) {
  frmReport& launcher = OpenStatements("2019");
  launcher.cmdOther.Click();
  EXPECT_EQ(Forms::get<frmEA_Form>().txtRemark.Text(), "31-12-2019");
  EXPECT_TRUE(Listed(0).isEmpty());
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New").toInt(), 0);
}

// The trigger refuses only E902, but the count of 0 shows E901's row does not stay either, and one
// message carries the database's error text.
TEST_F(LauncherStatementsTest, FailedStatementLeavesNoneWrittenAndIsShownOnce) {
  frmReport& launcher = OpenStatements();
  Company().ExecuteNative(
      "CREATE TRIGGER fail_second BEFORE INSERT ON EA_Form_New WHEN NEW.Employee_No = 'E902' "
      "BEGIN SELECT RAISE(ABORT, 'statement refused'); END");
  launcher.cmdOther.Click();
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New").toInt(), 0);
  const auto boxes = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains("statement refused"));

  // Once the cause is gone, the next press creates every statement.
  Company().ExecuteNative("DROP TRIGGER fail_second");
  launcher.cmdOther.Click();
  EXPECT_EQ(Value("SELECT COUNT(*) FROM EA_Form_New").toInt(), 2);
}

// Builds a report definition with five parameters named "1" to "5", so ParameterFields(3), (4) and
// (5) exist for the launcher to fill.
report::ReportDefinition FiveTextParameters() {
  report::ReportDefinition definition;
  for (int position = 1; position <= 5; ++position) {
    report::ParameterDefinition parameter;
    parameter.name = QString::number(position);
    definition.parameters.push_back(parameter);
  }
  return definition;
}

// One branch code with the tax file number expected in parameter 4.
struct BranchCase {
  const char* branch;
  const char* taxFileNumber;  // nullptr: parameter 4 is given no value
};

TEST_F(LauncherStatementsTest, StatementReportGetsTheBranchTaxFileNumber) {
  frmReport& launcher = OpenStatements();
  // The three tax codes are set to distinct values, so each case shows which column was chosen.
  Company().ExecuteNative(
      "UPDATE SA_Company_Profile SET Kuching_Tax_Code = 'KCH-9', Kuala_Lumpur_Tax_Code = 'KL-9', "
      "Kota_Kinabalu_Tax_Code = 'KK-9'");
  const QString companyName = Value("SELECT Company_Name FROM SA_Company_Profile WHERE Company_Id = 'DEMO'").toString();
  // KUC and MIRI both take the Kuching code, KK and KL take their own, and lowercase "kk" and SBW
  // get none, so the branch match is case-sensitive.
  const BranchCase cases[] = {{"KUC", "KCH-9"}, {"MIRI", "KCH-9"}, {"KK", "KK-9"},
                              {"KL", "KL-9"},   {"kk", nullptr},     {"SBW", nullptr}};
  for (const BranchCase& c : cases) {
    SCOPED_TRACE(c.branch);
    // A fresh report per case keeps a value set in an earlier case from showing up in parameter 4.
    ReportDeclare::CurrentReport().emplace(FiveTextParameters());
    launcher.ComboBoxField(1).SetText(c.branch);
    launcher.PrintBrangEAOrEAPayslipDetail();
    report::ReportDocument& report = *ReportDeclare::CurrentReport();
    EXPECT_EQ(report.ParameterFields(4).Value().isValid(), c.taxFileNumber != nullptr);
    if (c.taxFileNumber) {
      EXPECT_EQ(report.ParameterFields(4).Value().toString(), c.taxFileNumber);
    }
    EXPECT_EQ(report.ParameterFields(3).Value().toString(), companyName);
    EXPECT_EQ(report.ParameterFields(5).Value().toString(), c.branch);
  }
}

// InsertEmployeePosition must replace a year's tblEA_Position rows as a whole and leave other
// years alone; when any insert fails, the year keeps its previous rows.
TEST_F(LauncherStatementsTest, PositionsOfAYearAreRebuiltWholeOrNotAtAll) {
  frmReport& launcher = OpenStatements();
  // Forms::get gives the EA screen, and its year is set to 2024, the year the following runs are
  // expected to rebuild.
  Forms::get<frmEA_Form>().txtYear.SetText("2024");
  // Counts every employee whose position has a Position row, demo employees included. Asserting
  // more than 3 makes sure rows beyond the seeded E901, E903 and E904 are covered.
  const int withPosition = Value(
      "SELECT COUNT(*) FROM Employee INNER JOIN \"Position\" ON Employee.Position = \"Position\".Position_Code").toInt();
  ASSERT_GT(withPosition, 3);
  // A stale 2024 title for E901 and a 2023 row are seeded, to check replacement and that the other
  // year is untouched.
  Company().ExecuteNative("INSERT INTO tblEA_Position VALUES ('E901', 'Old title', '2024'), ('E901', 'Kept', '2023')");
  // Two runs give the same count, so a rebuild replaces the year's rows instead of adding to them.
  for (int run = 0; run < 2; ++run) {
    launcher.InsertEmployeePosition();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tblEA_Position WHERE EA_Year = '2024'").toInt(), withPosition);
  }
  EXPECT_EQ(Value("SELECT Position_Description FROM tblEA_Position WHERE EA_Year = '2024' AND Employee_No = 'E901'")
                .toString(),
            "Estate Clerk");
  EXPECT_EQ(Value("SELECT COUNT(*) FROM tblEA_Position WHERE EA_Year = '2023'").toInt(), 1);
  EXPECT_EQ(Value("SELECT COUNT(*) FROM tblEA_Position WHERE Employee_No = 'E902'").toInt(), 0);

  // E904's insert now fails after the title was changed to Senior Clerk. The 2024 count and E901's
  // old title survive, so the failed rebuild left the previous rows in place, with one message.
  Company().ExecuteNative(
      "CREATE TRIGGER fail_position BEFORE INSERT ON tblEA_Position WHEN NEW.Employee_No = 'E904' "
      "BEGIN SELECT RAISE(ABORT, 'position refused'); END");
  Company().ExecuteNative("UPDATE \"Position\" SET Position_Description = 'Senior Clerk' WHERE Position_Code = 'PX'");
  launcher.InsertEmployeePosition();
  EXPECT_EQ(Value("SELECT COUNT(*) FROM tblEA_Position WHERE EA_Year = '2024'").toInt(), withPosition);
  EXPECT_EQ(Value("SELECT Position_Description FROM tblEA_Position WHERE EA_Year = '2024' AND Employee_No = 'E901'")
                .toString(),
            "Estate Clerk");
  const auto boxes = ui->Prompts(PromptKind::MsgBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].text.contains("position refused"));
}

}  // namespace
