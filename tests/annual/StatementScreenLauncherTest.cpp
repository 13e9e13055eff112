#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>

#include "RecordingLauncher.h"
#include "Schemas.h"
#include "ScriptedUiAccess.h"
#include "TempFolder.h"
#include "UnloadAllForms.h"
#include "annual/frmEA_Form.h"
#include "annual/frmEA_Form_OLD.h"
#include "diskfiles/FileProcedures.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/Forms.h"

namespace {

using forms::Forms;

// The statement screens with no launcher built: they reach the launcher's
// positions and its reports only through the service that the test installs,
// on an empty company database. The screen lists 2025 and "KUC", as the
// launcher's button left it; the launcher has shown 2026 and "KL" since.
class StatementScreenLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString path = folder.File("company.db");
    demo::schemas::CreateDatabase(path, demo::schemas::CompanySql());
    DBConnection::CompanyConnection().OpenFile(path);
    SystemFunction::EAPeriodFrom.clear();
    SystemFunction::EAPeriodTo.clear();
    ui = &FreshScriptedUi();
    launcher.textField1 = "2026";
    launcher.comboBoxField1 = "KL";
  }

  static frmEA_Form& Listed() {
    auto& screen = Forms::get<frmEA_Form>();
    screen.StartAfresh("2025", "KUC");
    return screen;
  }

  void TearDown() override {
    UnloadAllForms();
    DBConnection::CompanyConnection().Close();
  }

  // A ticked row of the statement list.
  static void ListTicked(forms::ListView& list, const QString& employeeNo) {
    SystemFunction::AddListViewRow(list, QString::number(list.ListItems().Count() + 1), {employeeNo, "A Clerk"});
    list.ListItems()(list.ListItems().Count()).SetChecked(true);
  }

  QStringList Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  TempFolder folder;
  LauncherRecord launcher;
  InstalledRecordingLauncher installed{launcher};
  forms::ScriptedUi* ui = nullptr;
};

// Print asks for the statements of the kind its caption names, of the year
// and tax area listed, and only when the list has a row; C.P. 8D is asked
// for whatever the list holds. Neither reads the launcher's fields.
TEST_F(StatementScreenLauncherTest, ThePrintButtonsAskTheLauncherForTheirReports) {
  const struct {
    const char* caption;
    bool listed;
    QStringList asked;
  } cases[] = {
      {"&Print EA Form", true, {"RunStatementReport EA_Form 2025 KUC"}},
      {"Print EC Form", true, {"RunStatementReport EC_Form 2025 KUC"}},
      {"Print EA Form", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    auto& screen = Listed();
    if (c.listed) ListTicked(screen.ListViewEAForm, "E001");
    screen.cmdPrint.SetCaption(c.caption);
    launcher.asked.clear();
    screen.cmdPrint.Click();
    EXPECT_EQ(launcher.asked, c.asked);
    screen.Unload();
  }
  auto& screen = Listed();
  launcher.asked.clear();
  screen.cmdBorangE.Click();
  EXPECT_EQ(launcher.asked, QStringList{"RunStatementReport Borang E 2025 KUC"});
}

// Alt+P prints the form chosen, the option button clicked last holding the
// focus: the switch between the forms keeps the print button's access key
// (it took the caption's "&" away, and Alt+P printed nothing any more).
TEST_F(StatementScreenLauncherTest, ThePrintButtonsAccessKeyPrintsTheFormChosen) {
  auto& screen = Listed();
  ListTicked(screen.ListViewEAForm, "E001");
  screen.show();
  QApplication::setActiveWindow(&screen);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
  const struct {
    forms::OptionButton& option;
    const char* asked;
  } choices[] = {{screen.optEC, "RunStatementReport EC_Form 2025 KUC"},
                 {screen.optEA, "RunStatementReport EA_Form 2025 KUC"}};
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.asked);
    QTest::mouseClick(choice.option.Widget(), Qt::LeftButton);
    ASSERT_TRUE(choice.option.Value());
    launcher.asked.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(launcher.asked, QStringList{choice.asked});
  }
}

// Disk writes the Borang E file of the year and tax area listed, without
// asking the launcher: of the company's three statements only the one of
// 2025 in KUC is written, the line of a statement holding its employee's
// name, tax number and benefits in kind alone.
TEST_F(StatementScreenLauncherTest, DiskWritesTheFileOfTheListedYearAndTaxArea) {
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder.Path().toUtf8());
  SystemFunction::CompanyId = "ACME";
  for (const char* sql : {
           "INSERT INTO SA_Company_Profile (Company_Id, Company_Name, Kuching_Tax_Code, Kuala_Lumpur_Tax_Code) "
           "VALUES ('ACME', 'Acme Sdn Bhd', 'E 1234567-08', '12345678901')",
           "INSERT INTO Employee (Employee_No, Employee_Name, Tax_Code, Tax_Area) VALUES "
           "('E001', 'Ali', 'SG 12', 'KUC'), ('E002', 'Bala', 'SG 34', 'KUC'), ('E003', 'Chong', 'SG 56', 'KL')",
           "INSERT INTO EA_Form_New (Employee_No, Employee_Name, EA_Year, TAX_Area, Benefits_Amt) VALUES "
           "('E001', 'Ali', '2025', 'KUC', 1400), ('E002', 'Bala', '2024', 'KUC', 1400), "
           "('E003', 'Chong', '2025', 'KL', 1400)",
           "INSERT INTO Payslip (PaySlip_No, Employee_No, Pay_Date) VALUES ('P1', 'E001', '2025-06-30 00:00:00'), "
           "('P2', 'E002', '2024-06-30 00:00:00'), ('P3', 'E003', '2025-06-30 00:00:00')",
       })
    DBConnection::CompanyConnection().ExecuteNative(sql);
  const QString desktop = OutputEPFSOCSOTAXToDisk::GetDesktopPath();
  QDir().mkpath(desktop);

  auto& screen = Listed();
  launcher.asked.clear();
  ui->Answer(forms::vbYes);
  screen.cmdDisk.Click();

  QFile written(QDir(desktop).filePath("P0123456708_2025.TXT"));
  EXPECT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("Ali|00000000012|||||||1400|||||||||\r\n"));
  EXPECT_EQ(launcher.asked, QStringList());
  SystemFunction::CompanyId.clear();
  qputenv("HOME", home);
}

// Generate has the launcher rebuild the statement positions first, inside
// the run, and reads neither its year nor its tax area: the run is of the
// year and tax area listed.
TEST_F(StatementScreenLauncherTest, GenerateRebuildsThePositionsAndReadsNoLauncherField) {
  for (const bool listed : {false, true}) {
    SCOPED_TRACE(listed);
    auto& screen = Listed();
    if (listed) ListTicked(screen.ListViewEAForm, "E001");
    launcher.asked.clear();
    ui->Clear();
    ui->Answer(forms::vbOK);
    screen.cmdProcess.Click();
    EXPECT_EQ(launcher.asked, QStringList{"InsertEmployeePosition"});
    EXPECT_TRUE(Messages().value(1).startsWith("EA has been successfully generated."))
        << Messages().join(" | ").toStdString();
    screen.Unload();
  }
}

// The older screen's Print asks for the EA statements, and tells the clerk
// instead when its list is empty.
TEST_F(StatementScreenLauncherTest, TheOlderScreensPrintAsksForTheEaStatementsOfAListedYear) {
  auto& screen = Forms::get<frmEA_Form_OLD>();
  launcher.asked.clear();
  screen.cmdPrint.Click();
  EXPECT_TRUE(launcher.asked.isEmpty());
  EXPECT_EQ(Messages(), QStringList{"No record to print."});

  ListTicked(screen.ListViewEAForm, "E001");
  screen.cmdPrint.Click();
  EXPECT_EQ(launcher.asked, QStringList{"RunReportWithTag EA_Form"});
}

}  // namespace
