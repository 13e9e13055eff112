#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <functional>

#include "EaStatementFixture.h"
#include "catalogue/ReportDeclare.h"
#include "diskfiles/FileProcedures.h"

namespace {

using forms::Forms;

// Two employees of KL paid in 2019, whose statements of 2019 in KL the
// screen lists (Adam first, by name). E901 also has statements of 2019 in KUC
// and of 2020 in both areas, each with a gross of its own, so that an action
// on any of them shows. KL and KUC have employer tax numbers of their own.
const char* const kSetUp[] = {
    "UPDATE SA_Company_Profile SET Kuching_Tax_Code = 'E 1234567-08', Kuala_Lumpur_Tax_Code = '12345678901'",
    "INSERT INTO Employee (Employee_No, Employee_Name, New_IC_No, Tax_Code, Tax_Area, Terminate_Date) VALUES "
    "('E901', 'Zed', '800101135001', 'SG 901', 'KL', ''), ('E902', 'Adam', '800101135002', 'SG 902', 'KL', '')",
    "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date, Basic) VALUES "
    "('X1', 'E901', '2019-06-30 00:00:00', 700), ('X2', 'E902', '2019-06-30 00:00:00', 500)",
    "INSERT INTO EA_Form_New (Employee_No, EA_Year, TAX_Area, Employee_Name, IC_No, Gross_Salary_Amt) VALUES "
    "('E901', '2019', 'KL', 'Zed', '800101135001', 1100), ('E902', '2019', 'KL', 'Adam', '800101135002', 900), "
    "('E901', '2019', 'KUC', 'Zed', '800101135001', 2200), ('E901', '2020', 'KL', 'Zed', '800101135001', 3300), "
    "('E901', '2020', 'KUC', 'Zed', '800101135001', 4400)",
};

// E901's statements, each as "year area gross".
const char* const kStatementsOfE901 =
    "SELECT group_concat(EA_Year || ' ' || TAX_Area || ' ' || Gross_Salary_Amt, ', ') FROM "
    "(SELECT * FROM EA_Form_New WHERE Employee_No = 'E901' ORDER BY EA_Year, TAX_Area)";

struct Change {
  const char* name;
  const char* year;
  const char* branch;
};

class ListedYearAndAreaTest;

struct Action {
  const char* name;
  // Acts on the screen listing 2019 and KL after the launcher's fields were
  // changed, and checks that what it did is of 2019 and KL.
  std::function<void(ListedYearAndAreaTest&)> actAndCheck;
};

struct Case {
  Action action;
  Change change;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.action.name << " after " << c.change.name; }

class ListedYearAndAreaTest : public EaStatementScreenTest, public ::testing::WithParamInterface<Case> {
 public:
  using EaStatementScreenTest::ClickRow;
  using EaStatementScreenTest::Column;
  using EaStatementScreenTest::Screen;
  using EaStatementScreenTest::Value;

  // The statement screen opened for 2019 and KL; then the launcher's Year,
  // Branch or both changed, and its button not pressed.
  void OpenAndChange(const Change& change) {
    frmReport& launcher = Launch("EA/EC Form");
    for (const char* sql : kSetUp) Company().ExecuteNative(sql);
    if (!launcher.TextField.Exists(1)) launcher.TextField.Load(1);
    if (!launcher.ComboBoxField.Exists(1)) launcher.ComboBoxField.Load(1);
    launcher.TextField(1).SetText("2019");
    launcher.ComboBoxField(1).SetText("KL");
    launcher.cmdOther.Click();
    ASSERT_EQ(Column(1), (QStringList{"E902", "E901"}));
    launcher.TextField(1).SetText(change.year);
    launcher.ComboBoxField(1).SetText(change.branch);
    ui->Clear();
  }

  QStringList Texts() const {
    QStringList texts;
    for (const auto& prompt : Messages()) texts << prompt.text;
    return texts;
  }

  static QString Parameter(int position) {
    return ReportDeclare::CurrentReport()->ParameterFields(position).Value().toString();
  }

  // The year and area of every statement row handed to the print.
  static QStringList HandedYearsAndAreas() {
    QStringList handed;
    const auto& rows = ReportDeclare::CurrentReport()->HandedRows();
    if (!rows) return {"(no rows)"};
    const int year = rows->FieldIndex("EA_Year");
    const int area = rows->FieldIndex("TAX_Area");
    for (const db::Recordset::Row& row : rows->Rows()) handed << row[year].toString() + " " + row[area].toString();
    handed.removeDuplicates();
    return handed;
  }

  TempFolder home;
};

const Change kChanges[] = {
    {"YearChanged", "2020", "KL"},
    {"BranchChanged", "2019", "KUC"},
    {"BothChanged", "2020", "KUC"},
};

const Action kActions[] = {
    {"RowClick",
     [](ListedYearAndAreaTest& t) {
       t.ClickRow(2);
       EXPECT_EQ(t.Screen().txtEmployee_No.Text(), "E901");
       EXPECT_EQ(t.Screen().txtGross_Salary_Amt.Text(), "1100.00");
     }},
    {"Save",
     [](ListedYearAndAreaTest& t) {
       t.ClickRow(2);
       t.Screen().txtGross_Salary_Amt.SetText("5.00");
       t.ui->Answer(forms::vbOK);
       t.Screen().cmdSave.Click();
       EXPECT_EQ(t.Texts(), (QStringList{"Confirm to save this record ?", "Record has been successfully save."}));
       EXPECT_EQ(t.Value(kStatementsOfE901).toString(),
                 "2019 KL 5.0, 2019 KUC 2200.0, 2020 KL 3300.0, 2020 KUC 4400.0");
     }},
    {"Disk",
     [](ListedYearAndAreaTest& t) {
       const QString desktop = OutputEPFSOCSOTAXToDisk::GetDesktopPath();
       QDir().mkpath(desktop);
       t.ui->Answer(forms::vbYes);
       t.Screen().cmdDisk.Click();
       EXPECT_EQ(QDir(desktop).entryList(QDir::Files), QStringList{"P12345678901_2019.TXT"});
       QFile written(QDir(desktop).filePath("P12345678901_2019.TXT"));
       ASSERT_TRUE(written.open(QIODevice::ReadOnly));
       const QList<QByteArray> lines = written.readAll().split('\n');
       ASSERT_EQ(lines.size(), 3);
       EXPECT_EQ(lines[0], "Zed|00000000901|800101135001|||||1100||||||||||\r");
       EXPECT_EQ(lines[1], "Adam|00000000902|800101135002|||||900||||||||||\r");
     }},
    {"GenerateEA",
     [](ListedYearAndAreaTest& t) {
       t.ui->Answer(forms::vbOK);
       t.Screen().cmdProcess.Click();
       // Generate adds the area's employees not listed yet: KL's.
       const QStringList listed = t.Column(1);
       EXPECT_EQ(listed.mid(0, 2), (QStringList{"E902", "E901"}));
       for (const QString& employeeNo : listed)
         EXPECT_EQ(t.Value("SELECT Tax_Area FROM Employee WHERE Employee_No = '" + employeeNo + "'").toString(), "KL")
             << employeeNo.toStdString();
       EXPECT_EQ(t.Value(kStatementsOfE901).toString(),
                 "2019 KL 700.0, 2019 KUC 2200.0, 2020 KL 3300.0, 2020 KUC 4400.0");
       EXPECT_EQ(t.Value("SELECT Gross_Salary_Amt FROM EA_Form_New WHERE Employee_No = 'E902'").toDouble(), 500);
     }},
    {"Print",
     [](ListedYearAndAreaTest& t) {
       t.Screen().cmdPrint.Click();
       ASSERT_TRUE(ReportDeclare::CurrentReport());
       EXPECT_EQ(t.Parameter(1), "2019");
       EXPECT_EQ(t.Parameter(2), "KL");
       EXPECT_EQ(t.Parameter(4), "12345678901");
       EXPECT_EQ(t.HandedYearsAndAreas(), QStringList{"2019 KL"});
     }},
    {"CP8D",
     [](ListedYearAndAreaTest& t) {
       t.Screen().cmdBorangE.Click();
       ASSERT_TRUE(ReportDeclare::CurrentReport());
       EXPECT_EQ(t.Parameter(1), "2019");
       EXPECT_EQ(t.Parameter(2), "KL");
       EXPECT_EQ(t.Parameter(4), "12345678901");
       EXPECT_EQ(t.Parameter(5), "KL");
       const QString query = ReportDeclare::CurrentReport()->SQLQueryString();
       EXPECT_TRUE(query.contains("`EA_Form_New`.`EA_Year`='2019'")) << query.toStdString();
       EXPECT_TRUE(query.contains("`EA_Form_New`.`TAX_Area`='KL'")) << query.toStdString();
     }},
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const Action& action : kActions)
    for (const Change& change : kChanges) cases.push_back({action, change});
  return cases;
}

// Whatever the launcher shows since its button was pressed, the screen's
// row click, Save, Disk, Generate EA, Print and C.P. 8D act on the year and
// tax area it lists and shows.
TEST_P(ListedYearAndAreaTest, ActsOnTheListedYearAndArea) {
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", home.Path().toUtf8());
  const Case& c = GetParam();
  OpenAndChange(c.change);
  EXPECT_EQ(Screen().txtYear.Text(), "2019");
  EXPECT_EQ(Screen().txtTax_Area.Text(), "KL");
  c.action.actAndCheck(*this);
  EXPECT_EQ(Screen().txtYear.Text(), "2019");
  EXPECT_EQ(Screen().txtTax_Area.Text(), "KL");
  ReportDeclare::CurrentReport().reset();
  qputenv("HOME", savedHome);
}

INSTANTIATE_TEST_SUITE_P(ActionsAfterTheLauncherChanged, ListedYearAndAreaTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.action.name) + "After" + info.param.change.name;
                         });

}  // namespace

namespace {

// The list scrolled to its right edge, then the launcher's button pressed
// again: the list filled afresh shows "No." and "Employee No" again.
TEST_F(EaStatementScreenTest, AListFilledAgainShowsItsFirstColumns) {
  frmEA_Form& screen = Open();
  Activate(screen);
  QScrollBar* across = screen.ListViewEAForm.Tree()->horizontalScrollBar();
  ASSERT_GT(across->maximum(), 0) << "the list's columns are wider than the list";
  across->setValue(across->maximum());
  forms::Forms::get<frmReport>().cmdOther.Click();
  QApplication::processEvents();
  EXPECT_EQ(across->value(), 0);
  EXPECT_EQ(Column(1), (QStringList{"E902", "E901"}));
}

}  // namespace
