// The variance screen opened as the launcher opens it: its start-up, lists,
// pay-mode rights, field list and condition editor, and Print building the
// report's rows; the screen's faults; pictures of the walk.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "BoxRoads.h"
#include "PageImage.h"
#include "VarianceFixture.h"
#include "builders/frmVariance_Report.h"
#include "catalogue/frmCrystal_Report.h"
#include "platform/forms/Ui.h"
#include "platform/report/engine/TextRenderer.h"
#include "platform/winenv/Clock.h"

namespace {

using forms::Forms;

QStringList Column(const forms::ListView& list, int column) {
  QStringList texts;
  for (int i = 1; i <= list.ListItems().Count(); ++i)
    texts << (column == 0 ? list.ListItems()(i).Text() : list.ListItems()(i).SubItems(column));
  return texts;
}

QStringList Ticked(const forms::ListView& list) {
  QStringList codes;
  for (int i = 1; i <= list.ListItems().Count(); ++i)
    if (list.ListItems()(i).Checked()) codes << list.ListItems()(i).SubItems(1);
  return codes;
}

forms::ListItem& Row(forms::ListView& list, const QString& text, int column = 1) {
  for (int i = 1; i <= list.ListItems().Count(); ++i)
    if (list.ListItems()(i).SubItems(column) == text) return list.ListItems()(i);
  ADD_FAILURE() << "no row " << text.toStdString();
  return list.ListItems()(1);
}

void SaveWindow(QWidget& window, const QString& name) {
  window.show();
  QCoreApplication::processEvents();
  const QString folder = QStringLiteral(BRELTPAY_BUILDER_RENDERS);
  QDir().mkpath(folder);
  EXPECT_TRUE(window.grab().save(folder + "/" + name + ".png"));
}

}  // namespace

// On the demo company as it was written.
class VarianceDemoScreenTest : public LauncherTest {
 protected:
  frmVariance_Report& Open(const QString& user = "admin") {
    Launch("Monthly Variance Report", user);
    return Forms::get<frmVariance_Report>();
  }
};

TEST_F(VarianceDemoScreenTest, StartsOnThisMonthAgainstTheLastWithEveryRowTicked) {
  winenv::Clock::Fix(QDateTime(QDate(2025, 1, 9), QTime(8, 0)));
  frmVariance_Report& screen = Open();
  EXPECT_EQ(screen.Caption(), "Employee Variance Report");
  EXPECT_EQ(screen.txtPeriod_From.Text(), "01-2025");
  EXPECT_EQ(screen.txtPeriod_To.Text(), "01-2025");
  EXPECT_EQ(screen.txtCompare_Period_From.Text(), "12-2024");
  EXPECT_EQ(screen.txtCompare_Period_To.Text(), "12-2024");
  EXPECT_EQ(screen.cboPay_Mode.Text(), "M");
  EXPECT_TRUE(screen.cboPay_Mode.Enabled());
  EXPECT_EQ(Column(screen.ListViewBU, 0).first(), "1");
  EXPECT_EQ(Ticked(screen.ListViewBU), Column(screen.ListViewBU, 1));
  EXPECT_EQ(Ticked(screen.ListViewProject), Column(screen.ListViewProject, 1));
  EXPECT_EQ(Ticked(screen.ListViewEmployeeNo), Column(screen.ListViewEmployeeNo, 1));
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM Employee WHERE Pay_Mode = 'M'").toInt(),
            screen.ListViewEmployeeNo.ListItems().Count());
  EXPECT_TRUE(screen.ListViewBU.Visible());
  EXPECT_FALSE(screen.ListViewEmployeeNo.Visible());

  // The field list: every field in order with its stored tick; each detail
  // field with all its codes.
  forms::ListView& fields = screen.ListViewSelectField;
  ASSERT_EQ(fields.ListItems().Count(), 24);
  EXPECT_EQ(fields.ListItems()(23).SubItems(1), "YTD Gross Pay");
  EXPECT_EQ(fields.ListItems()(24).SubItems(1), "YTD Tax");
  EXPECT_EQ(Row(fields, "Basic").SubItems(3), "YES");
  EXPECT_TRUE(Row(fields, "Basic").Checked());
  EXPECT_EQ(Row(fields, "Bonus").SubItems(3), "NO");
  EXPECT_EQ(Row(fields, "Basic").SubItems(5), "");
  const QString otCodes = CompanyValue("SELECT group_concat('''' || OT_Code || '''', ', ') FROM "
                                       "(SELECT OT_Code FROM OT_Type ORDER BY OT_Code)")
                              .toString();
  EXPECT_EQ(Row(fields, "Overtime").SubItems(5), " IN(" + otCodes + ")");
  SaveWindow(screen, "variance-1-start");
}

// What each user may see of the pay modes, and the employees that follow.
TEST_F(VarianceDemoScreenTest, PayModeFollowsTheUsersRight) {
  struct Case {
    const char* user;
    const char* storedMode;  // nullptr: no row of the user
    const char* shown;
    bool enabled;
  };
  const Case cases[] = {{"ADMIN", "D", "M", true}, {"clerk1", "B", "M", true}, {"clerk1", "D", "D", false},
                        {"clerk2", nullptr, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    {
      db::Connection connection;
      connection.OpenFile(company.companyDatabase);
      connection.ExecuteNative("DELETE FROM SA_Users WHERE User_Id IN ('clerk1', 'clerk2')");
      if (c.storedMode)
        connection.ExecuteNative(QStringLiteral("INSERT INTO SA_Users (cid, User_Id, Pay_Mode) VALUES ('DEMO', '%1', "
                                                "'%2')")
                                     .arg(c.user, c.storedMode));
    }
    frmVariance_Report& screen = Open(c.user);
    EXPECT_EQ(screen.cboPay_Mode.Text(), c.shown);
    EXPECT_EQ(screen.cboPay_Mode.Enabled(), c.enabled);
    EXPECT_EQ(screen.ListViewEmployeeNo.ListItems().Count(),
              CompanyValue(QStringLiteral("SELECT COUNT(*) FROM Employee WHERE Pay_Mode = '%1'").arg(c.shown)).toInt());
    EXPECT_EQ(Ticked(screen.ListViewEmployeeNo).size(), screen.ListViewEmployeeNo.ListItems().Count());
    if (QString(c.shown).isEmpty()) {
      // Choosing a pay mode lists its employees, none ticked.
      screen.cboPay_Mode.SetListIndex(1);
      bool cancel = false;
      screen.cboPay_Mode_Validate(cancel);
      EXPECT_GT(screen.ListViewEmployeeNo.ListItems().Count(), 0);
      EXPECT_TRUE(Ticked(screen.ListViewEmployeeNo).isEmpty());
    }
    Restart();
  }
}

// Print with the screen's defaults on the demo company: this month against
// the last, the monthly-paid, the fields ticked as stored.
TEST_F(VarianceDemoScreenTest, PrintsTheDefaultsOnTheDemoCompany) {
  const QByteArray previousProgram = qgetenv("BRELTPAY_PROGRAM_FOLDER");
  const QString program = folder.File("program");
  QDir().mkpath(program + "/Report");
  QFile::copy(QStringLiteral(REPORTS_DIR) + "/Monthly Variance Report.rpt",
              program + "/Report/Monthly Variance Report.rpt");
  qputenv("BRELTPAY_PROGRAM_FOLDER", program.toUtf8());
  frmVariance_Report& screen = Open();
  // The compared month: the demo's last month of monthly pay.
  const QString month = CompanyValue("SELECT strftime('%m-%Y', max(Pay_Date)) FROM Payslip WHERE Pay_Mode = 'M'").toString();
  const QString first = month.right(4) + "-" + month.left(2);
  screen.txtCompare_Period_From.SetText(month);
  screen.txtCompare_Period_To.SetText(month);
  screen.cmdPrint.Click();
  frmCrystal_Report& viewer = Forms::get<frmCrystal_Report>();
  ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
  db::Connection temp;
  temp.OpenFile(company.tempDatabase);
  // That month's monthly-paid employees, on the compared side.
  const QString paid = CompanyValue("SELECT COUNT(DISTINCT Employee_No) FROM Payslip WHERE Pay_Mode = 'M' AND "
                                    "substr(Pay_Date, 1, 7) = '" + first + "'").toString();
  EXPECT_GT(paid.toInt(), 0);
  EXPECT_EQ(QueryRows(temp, "SELECT COUNT(DISTINCT Employee_No) FROM Variance_Report WHERE Variance_Side = 'Previous'"),
            QStringList{paid});
  SaveRender(PageImage(*viewer.Content()), QStringLiteral(BRELTPAY_BUILDER_RENDERS), "variance-4-demo-report-page1.png");
  Forms::Unload<frmCrystal_Report>();
  qputenv("BRELTPAY_PROGRAM_FOLDER", previousProgram);
  if (previousProgram.isEmpty()) qunsetenv("BRELTPAY_PROGRAM_FOLDER");
}

// On the small payroll of VarianceTest.
class VarianceScreenTest : public VarianceTest {
 protected:
  void SetUp() override {
    VarianceTest::SetUp();
    // The screen lists the small payroll, as if opened on it.
    frmVariance_Report& screen = Forms::get<frmVariance_Report>();
    screen.AddListViewValue();
    previousProgram = qgetenv("BRELTPAY_PROGRAM_FOLDER");
    const QString program = folder.File("program");
    QDir().mkpath(program + "/Report");
    QFile::copy(QStringLiteral(REPORTS_DIR) + "/Monthly Variance Report.rpt",
                program + "/Report/Monthly Variance Report.rpt");
    qputenv("BRELTPAY_PROGRAM_FOLDER", program.toUtf8());
  }
  void TearDown() override {
    qputenv("BRELTPAY_PROGRAM_FOLDER", previousProgram);
    if (previousProgram.isEmpty()) qunsetenv("BRELTPAY_PROGRAM_FOLDER");
    VarianceTest::TearDown();
  }

  static frmVariance_Report& Screen() { return Forms::get<frmVariance_Report>(); }

  // Clicks a field row and sets the editor as the clerk does.
  static void SetCondition(const QString& field, const QString& op, const QString& value, bool group) {
    frmVariance_Report& screen = Screen();
    screen.ListViewSelectField_ItemClick(Row(screen.ListViewSelectField, field));
    screen.cboCondition.SetText(op);
    screen.txtCondition.SetText(value);
    if (screen.chkGroup.Visible()) screen.chkGroup.SetValue(group ? forms::vbChecked : forms::vbUnchecked);
    screen.cmdOK_Click();
  }

  QByteArray previousProgram;
};

// The tick is stored at once, also for a field whose name holds an apostrophe.
TEST_F(VarianceScreenTest, ATickIsStoredAtOnce) {
  forms::ListItem& epf = Row(Screen().ListViewSelectField, "Employee's EPF");
  const bool before = epf.Checked();
  epf.SetChecked(!before);
  Screen().ListViewSelectField_ItemCheck(epf);
  EXPECT_EQ(CompanyValue("SELECT Selected FROM tblVariance_Report WHERE Field_Description = 'Employee''s EPF'").toInt(),
            before ? 0 : -1);
  EXPECT_EQ(epf.SubItems(3), before ? "YES" : "NO");
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
}

// The editor writes the condition into the field's row and reads it back.
TEST_F(VarianceScreenTest, TheEditorWritesAndReadsConditions) {
  frmVariance_Report& screen = Screen();
  forms::ListView& fields = screen.ListViewSelectField;
  // Before any click Set writes into "Basic".
  screen.cboCondition.SetText(">");
  screen.txtCondition.SetText("100.00");
  screen.cmdOK_Click();
  EXPECT_EQ(Row(fields, "Basic").SubItems(2), "> 100.00");
  screen.ListViewSelectField_ItemClick(Row(fields, "Overtime"));
  screen.ListViewSelectField_ItemClick(Row(fields, "Basic"));
  EXPECT_EQ(screen.cboCondition.Text(), ">");
  EXPECT_EQ(screen.txtCondition.Text(), "100.00");
  EXPECT_FALSE(screen.chkGroup.Visible());

  struct Case {
    const char* field;
    const char* op;
    const char* value;
    bool group;
    const char* condition;
    const char* codes;
  };
  const Case cases[] = {
      {"Overtime", "ALL", "0.00", true, "GROUP", ""},
      {"Allowance", ">", "100.00", true, "> 100.00 AND GROUP", ""},
      {"Advance", ">=", "5", false, ">= 5", " IN('SA')"},
      {"Nett Pay", "<", "9", true, "< 9", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    SetCondition(c.field, c.op, c.value, c.group);
    EXPECT_EQ(Row(fields, c.field).SubItems(2), c.condition);
    EXPECT_EQ(Row(fields, c.field).SubItems(5), c.codes);
  }
  // Leaving the operator box resets the value.
  bool cancel = false;
  screen.cboCondition.Validate(cancel);
  EXPECT_EQ(screen.txtCondition.Text(), "0.00");
}

// A code is chosen only when it is itself among the chosen codes: A1 is not
// chosen because A10 is.
TEST_F(VarianceScreenTest, ACodeInsideAnotherChosenCodeIsNotTicked) {
  frmVariance_Report& screen = Screen();
  forms::ListView& fields = screen.ListViewSelectField;
  EXPECT_EQ(Row(fields, "Allowance").SubItems(5), " IN('A1', 'A10', 'A2')");
  screen.ListViewSelectField_ItemClick(Row(fields, "Allowance"));
  EXPECT_TRUE(screen.ListViewCondition.Visible());
  EXPECT_EQ(Column(screen.ListViewCondition, 0), (QStringList{"1", "2", "3"}));
  Row(screen.ListViewCondition, "A1").SetChecked(false);
  Row(screen.ListViewCondition, "A2").SetChecked(false);
  screen.cmdOK_Click();
  EXPECT_EQ(Row(fields, "Allowance").SubItems(5), " IN('A10')");
  screen.ListViewSelectField_ItemClick(Row(fields, "Basic"));
  screen.ListViewSelectField_ItemClick(Row(fields, "Allowance"));
  EXPECT_EQ(Ticked(screen.ListViewCondition), QStringList{"A10"});
  // No code ticked leaves the column empty; the report then has no line of it.
  Row(screen.ListViewCondition, "A10").SetChecked(false);
  screen.cmdOK_Click();
  EXPECT_EQ(Row(fields, "Allowance").SubItems(5), "");
}

TEST_F(VarianceScreenTest, SelectAllAndClearAllActOnTheShownList) {
  frmVariance_Report& screen = Screen();
  screen.SSTabBUProjectEmployee.SetSelectedItem(screen.SSTabBUProjectEmployee.Tabs()(2));
  EXPECT_TRUE(screen.ListViewProject.Visible());
  ui->AnswerMenu("mnClearAll");
  screen.ListViewProject.ColumnClick(screen.ListViewProject.ColumnHeaders()(2));
  EXPECT_TRUE(Ticked(screen.ListViewProject).isEmpty());
  EXPECT_EQ(Ticked(screen.ListViewBU), (QStringList{"KCH", "MRI"}));
  EXPECT_EQ(Column(screen.ListViewProject, 1), (QStringList{"PR1", "PR2"}));
  ui->AnswerMenu("mnSelectAll");
  screen.ListViewProject.MouseDown(2, 0, 10, 10);
  EXPECT_EQ(Ticked(screen.ListViewProject), (QStringList{"PR1", "PR2"}));
}

// Print builds both sides' rows of the screen's choices, then the report
// shows them; a second Print gives the same rows, not twice as many.
TEST_F(VarianceScreenTest, PrintBuildsTheRowsOfTheChoicesAndShowsThem) {
  frmVariance_Report& screen = Screen();
  screen.txtPeriod_From.SetText("03-2030");
  screen.txtPeriod_To.SetText("03-2030");
  screen.txtCompare_Period_From.SetText("02-2030");
  screen.txtCompare_Period_To.SetText("02-2030");
  screen.cboPay_Mode.SetListIndex(0);
  for (int i = 1; i <= screen.ListViewSelectField.ListItems().Count(); ++i)
    screen.ListViewSelectField.ListItems()(i).SetChecked(i == 1 || i == 4);
  SetCondition("Basic", ">", "80", false);
  SetCondition("Allowance", "ALL", "0.00", false);
  const QStringList expected{"E1|01-01|Basic|Earnings|25000|0|25000|Present",
                             "E2|01-01|Basic|Earnings|9000|0|9000|Present",
                             "E1|04-01|Car|Earnings|12000|0|12000|Present",
                             "E1|04-02|Car|Earnings|8000|0|8000|Present",
                             "E1|04-03|Meal|Earnings|10000|0|10000|Present",
                             "E1|01-01|Basic|Earnings|0|20000|-20000|Previous"};
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    screen.cmdPrint.Click();
    DBConnection::OpenTempConnection("Temp");
    EXPECT_EQ(Rows(), expected);
    frmCrystal_Report& viewer = Forms::get<frmCrystal_Report>();
    ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
    if (run == 1) {
      // The page says for whom and what it compares, as the screen holds it.
      const QString page = report::RenderText(*viewer.Content());
      const QString company =
          DBConnection::CompanyConnection().OpenNative("SELECT Company_Name FROM SA_Company_Profile").Fields(0).toString();
      EXPECT_TRUE(page.contains("\"Company: " + company + "\"")) << page.toStdString();
      EXPECT_TRUE(page.contains("\"Present period 03-2030 to 03-2030, compared with 02-2030 to 02-2030\""))
          << page.toStdString();
      SaveRender(PageImage(*viewer.Content()), QStringLiteral(BRELTPAY_BUILDER_RENDERS), "variance-3-report-page1.png");
      SaveWindow(screen, "variance-2-conditions");
    }
    Forms::Unload<frmCrystal_Report>();
  }
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());

  // A choice that cannot be built is told, and no report opens.
  screen.txtPeriod_To.SetText("13-2030");
  screen.cmdPrint.Click();
  ASSERT_EQ(ui->Prompts(forms::PromptKind::MsgBox).size(), 1u);
  EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).front().text.contains("\"13-2030\""));
  EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
}

// The condition's amount pasted with Ctrl+V, then every road to Print (Tab,
// a click, Alt+P, Enter): an amount the box refuses keeps the box and the
// focus, named, and nothing prints; Alt+P printed with it in the box. An
// amount the box takes goes to Set as the box shows it.
TEST_F(VarianceScreenTest, EveryRoadToPrintOrSetJudgesTheConditionFirst) {
  frmVariance_Report& screen = Screen();
  screen.Show();
  QApplication::setActiveWindow(&screen);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  screen.ListViewSelectField_ItemClick(Row(screen.ListViewSelectField, "Basic"));
  screen.cboCondition.SetText(">");
  for (const Road road : kRoads) {
    SCOPED_TRACE(RoadName(road));
    PasteWithCtrlV(screen.txtCondition, "ABC");
    ui->Clear();
    ASSERT_TRUE(TakeRoad(road, screen.txtCondition, screen.cmdPrint));
    EXPECT_FALSE(Forms::IsLoaded<frmCrystal_Report>());
    QStringList said;
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) said << prompt.text;
    EXPECT_TRUE(RefusedByName(screen.txtCondition, screen.txtCondition.Text(), "ABC", said));
  }
  for (const Road road : kRoads) {
    SCOPED_TRACE(RoadName(road));
    PasteWithCtrlV(screen.txtCondition, "1,000");
    ui->Clear();
    if (!TakeRoad(road, screen.txtCondition, screen.cmdOK)) continue;  // Set has no access key
    EXPECT_EQ(screen.txtCondition.Text(), "1000.00");
    EXPECT_EQ(Row(screen.ListViewSelectField, "Basic").SubItems(2), "> 1000.00");
    EXPECT_TRUE(ui->Prompts(forms::PromptKind::MsgBox).empty());
  }
}

// Every page names the screen's pay mode and what each list ticks: "All"
// where none is ticked (none restricts nothing) or every row is.
TEST_F(VarianceScreenTest, ThePageNamesThePayModeAndTheTickedLists) {
  struct Case {
    QString payMode;
    QStringList units;      // the rows ticked; empty: every row
    QStringList projects;
    QStringList employees;
    QStringList heading;    // whole texts of the page header
  };
  const Case cases[] = {
      {"", {}, {}, {}, {"Pay mode: ALL", "Business units: All", "Projects: All", "Employees: All"}},
      {"M", {"KCH"}, {"PR1"}, {}, {"Pay mode: Monthly", "Business units: KCH", "Projects: PR1", "Employees: All"}},
      {"", {"KCH", "MRI"}, {"PR2"}, {"E1", "E2"}, {"Pay mode: ALL", "Business units: All", "Projects: PR2", "Employees: E1, E2"}},
  };
  frmVariance_Report& screen = Screen();
  screen.txtPeriod_From.SetText("03-2030");
  screen.txtPeriod_To.SetText("03-2030");
  screen.txtCompare_Period_From.SetText("02-2030");
  screen.txtCompare_Period_To.SetText("02-2030");
  for (int i = 1; i <= screen.ListViewSelectField.ListItems().Count(); ++i)
    screen.ListViewSelectField.ListItems()(i).SetChecked(i == 1);
  const auto tick = [](forms::ListView& list, const QStringList& codes) {
    for (int i = 1; i <= list.ListItems().Count(); ++i)
      list.ListItems()(i).SetChecked(codes.isEmpty() || codes.contains(list.ListItems()(i).SubItems(1)));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.payMode + " " + c.units.join(' ') + " " + c.projects.join(' ') + " " + c.employees.join(' ')).toStdString());
    for (int index = 0; index < screen.cboPay_Mode.ListCount(); ++index)
      if (screen.cboPay_Mode.List(index) == c.payMode) screen.cboPay_Mode.SetListIndex(index);
    bool cancel = false;
    screen.cboPay_Mode_Validate(cancel);
    tick(screen.ListViewBU, c.units);
    tick(screen.ListViewProject, c.projects);
    tick(screen.ListViewEmployeeNo, c.employees);
    screen.cmdPrint.Click();
    frmCrystal_Report& viewer = Forms::get<frmCrystal_Report>();
    ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
    const QString page = report::RenderText(*viewer.Content());
    for (const QString& shown : c.heading) EXPECT_TRUE(page.contains('"' + shown + '"')) << page.toStdString();
    Forms::Unload<frmCrystal_Report>();
  }
}

TEST_F(VarianceScreenTest, ExitEndsTheProgram) {
  Screen().cmdExit.Click();
  EXPECT_EQ(endStatus, 0);
}
