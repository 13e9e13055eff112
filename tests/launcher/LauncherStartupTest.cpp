/*
 * Covers the launcher's start-up work: resetting the temporary database from its template for some
 * reports, ending the start-up when that reset fails, upgrading the tblEPF_SOCSO_Disk table in the
 * company database, refusing users without a user row where the route needs one, and ending the
 * program through Exit or by closing the window. A start-up that ends shows up as a ProgramEnd
 * thrown out of Launch. Tests that launch more than once call Restart in between, so each Launch
 * runs start-up as a new run would.
 */
#include <QDir>
#include <QFile>

#include "LauncherFixture.h"
#include "foundation/ProgramEnd.h"
#include "platform/db/Connection.h"

namespace {

using forms::Forms;

bool HasTable(db::Connection& connection, const QString& table) {
  // The table name is joined into the SQL; callers pass only literal names.
  return demotest::Scalar(connection, "SELECT COUNT(*) FROM sqlite_master WHERE name = '" + table + "'").toInt() == 1;
}

// ---------------------------------------------------------------- temporary database

TEST_F(LauncherTest, ResettingReportsReplaceTheTemporaryDatabaseWithTheTemplate) {
  // Each of these report names must reset the temporary database on start-up.
  for (const char* reportName :
       {"Manpower Position Report", "Employment Structure and Payroll Cost", "Position And Sex Statistics",
        "Monthly Payroll Summary", "Daily PaySlip Summary By Project", "Monthly PaySlip Summary"}) {
    SCOPED_TRACE(reportName);
    {
      db::Connection temp;
      temp.OpenFile(company.tempDatabase);
      temp.ExecuteNative("CREATE TABLE Left_Over (x INTEGER)");
    }
    Launch(reportName);
    db::Connection temp;
    temp.OpenFile(company.tempDatabase);
    EXPECT_FALSE(HasTable(temp, "Left_Over"));
    // No replacement file is left beside the working copy after the reset.
    EXPECT_FALSE(QFile::exists(company.tempDatabase + ".new"));
    Restart();
  }
}

TEST_F(LauncherTest, OtherReportsLeaveTheTemporaryDatabaseAlone) {
  {
    db::Connection temp;
    temp.OpenFile(company.tempDatabase);
    temp.ExecuteNative("CREATE TABLE Kept (x INTEGER)");
  }
  // A report outside the resetting list must keep the table made above.
  Launch("Monthly Manpower Cost Report");
  db::Connection temp;
  temp.OpenFile(company.tempDatabase);
  EXPECT_TRUE(HasTable(temp, "Kept"));
}

// Starts a resetting report on a broken temporary-data folder.
void ExpectResetFailureEndsTheStartUp(LauncherTest& test, const demo::DemoResult& company, forms::ScriptedUi*& ui) {
  EXPECT_THROW(test.Launch("Manpower Position Report"), ProgramEnd);
  EXPECT_FALSE(Forms::IsLoaded<frmReport>());
  ASSERT_EQ(ui->Prompts(forms::PromptKind::MsgBox).size(), 1u);
  EXPECT_TRUE(ui->Prompts()[0].text.contains("could not be reset")) << ui->Prompts()[0].text.toStdString();
  // The failed reset leaves the working copy in place.
  EXPECT_TRUE(QFile::exists(company.tempDatabase));
}

TEST_F(LauncherTest, MissingTemplateIsToldAndEndsTheStartUp) {
  QFile::remove(company.tempTemplate);
  ExpectResetFailureEndsTheStartUp(*this, company, ui);
}

TEST_F(LauncherTest, WorkingCopyThatCannotBeReplacedIsToldAndEndsTheStartUp) {
  // A folder holding an entry stands where the working copy was, so it cannot be replaced.
  QFile::remove(company.tempDatabase);
  QDir().mkpath(company.tempDatabase + "/busy");
  ExpectResetFailureEndsTheStartUp(*this, company, ui);
}

// ---------------------------------------------------------------- schema upgrade

TEST_F(LauncherTest, UpgradeCreatesAndSeedsTheFormatTableOnceAndKeepsRunningNumbers) {
  // A freshly generated company has no such table, so the first launch must create it.
  ASSERT_EQ(CompanyValue("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tblEPF_SOCSO_Disk'").toInt(), 0);
  Launch("Monthly Manpower Cost Report");
  Restart();
  const QString seeded =
      "SELECT group_concat(IDD || ':' || Description || ':' || EPF_OR_SOCSO || ':' || Is_Enable || ':' || "
      "Last_Print_Date || ':' || Last_Number, '|') FROM (SELECT * FROM tblEPF_SOCSO_Disk ORDER BY IDD)";
  EXPECT_EQ(CompanyValue(seeded).toString(),
            "1:Disk File:EPF:YES::|2:RHB EPF Excel Listing:EPF:YES::|3:Socso Disk File:SOCSO:YES::|"
            "4:RHB Socso Excel Listing:SOCSO:YES::|5:RHB Socso Excel Listing (Foreign Worker):SOCSO:YES::|"
            "6:RHB Socso Text Format:SOCSO:YES::|7:RHB Socso Text Format (Foreign Worker):SOCSO:YES::|"
            "8:SIP Disk File:SOCSO:YES::|9:RHB EIS Excel Listing:SOCSO:YES::|10:RHB EIS Text Format:SOCSO:YES::");
  {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    // Running numbers set on row 3 must survive the next launch, and the row count must stay 10,
    // so the seeding is not repeated.
    connection.ExecuteNative(
        "UPDATE tblEPF_SOCSO_Disk SET Last_Print_Date = '20250314', Last_Number = '7' WHERE IDD = 3");
  }
  Launch("Monthly EPF Return");
  Restart();
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM tblEPF_SOCSO_Disk").toInt(), 10);
  EXPECT_EQ(
      CompanyValue("SELECT Last_Print_Date || '/' || Last_Number FROM tblEPF_SOCSO_Disk WHERE IDD = 3").toString(),
      "20250314/7");
}

TEST_F(LauncherTest, UpgradeOfAnExistingTableOnlyAddsAndBlanksTheRunningNumberColumns) {
  {
    db::Connection connection;
    connection.OpenFile(company.companyDatabase);
    // An older table without the running-number columns and with two rows of its own.
    connection.ExecuteNative(
        "CREATE TABLE tblEPF_SOCSO_Disk (IDD INTEGER PRIMARY KEY AUTOINCREMENT, Description TEXT, Is_Enable TEXT, "
        "EPF_OR_SOCSO TEXT)");
    connection.ExecuteNative(
        "INSERT INTO tblEPF_SOCSO_Disk (Description, Is_Enable, EPF_OR_SOCSO) VALUES "
        "('Disk File', 'YES', 'EPF'), ('Socso Disk File', 'NO', 'SOCSO')");
  }
  Launch("Home Allotment");
  Restart();
  // The upgrade adds the two columns blank and adds no seed rows to a table that already has rows.
  EXPECT_EQ(CompanyValue("SELECT group_concat(Description || ':' || Is_Enable || ':' || Last_Print_Date || ':' || "
                         "Last_Number, '|') FROM tblEPF_SOCSO_Disk")
                .toString(),
            "Disk File:YES::|Socso Disk File:NO::");
}

TEST_F(LauncherTest, UpgradeThatBreaksOffIsUndoneWholeAndRunsAgainNextTime) {
  db::Connection connection;
  connection.OpenFile(company.companyDatabase);
  connection.ExecuteNative(
      "CREATE TABLE tblEPF_SOCSO_Disk (IDD INTEGER PRIMARY KEY AUTOINCREMENT, Description TEXT, Is_Enable TEXT, "
      "EPF_OR_SOCSO TEXT)");
  connection.ExecuteNative(
      "INSERT INTO tblEPF_SOCSO_Disk (Description, Is_Enable, EPF_OR_SOCSO) VALUES "
      "('Disk File', 'YES', 'EPF')");
  // The trigger makes blanking the new columns fail partway through the upgrade.
  connection.ExecuteNative(
      "CREATE TRIGGER Refuse_Blanking BEFORE UPDATE ON tblEPF_SOCSO_Disk BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Launch("Monthly Manpower Cost Report");
  Restart();
  // The column added before the failure is gone as well, so the whole upgrade was rolled back.
  EXPECT_FALSE(connection.ColumnsOf("tblEPF_SOCSO_Disk").contains("Last_Number", Qt::CaseInsensitive));

  connection.ExecuteNative("DROP TRIGGER Refuse_Blanking");
  Launch("Monthly Manpower Cost Report");
  Restart();
  // With the trigger dropped, the next launch finishes the upgrade and leaves both columns blank.
  EXPECT_EQ(
      demotest::Scalar(connection, "SELECT Last_Print_Date || '/' || Last_Number FROM tblEPF_SOCSO_Disk").toString(),
      "/");
}

// ---------------------------------------------------------------- users, keys, end

TEST_F(LauncherTest, UserWithoutAUserRowIsToldAndTheStartUpEnds) {
  // An apostrophe and a trailing space are kept as typed, and the message quotes the name exactly.
  for (const char* user : {"nobody", "o'neil", "clerk1 "}) {
    SCOPED_TRACE(user);
    EXPECT_THROW(Launch("Monthly EPF Return", user), ProgramEnd);
    EXPECT_TRUE(Forms::All().empty());
    ASSERT_EQ(ui->Prompts().size(), 1u);
    EXPECT_TRUE(ui->Prompts()[0].text.contains(QString("\"%1\" is not a user of the company \"DEMO\"").arg(user)));
    Restart();
  }
  // The table was never created, so a refused user ends the start-up before the upgrade runs.
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tblEPF_SOCSO_Disk'").toInt(), 0);
}

// The report asked for at once and the screens that serve a user without a
// row run for such a user; a parameter screen and the export read the row's
// pay mode, and are refused.
TEST_F(LauncherTest, WhereTheRouteNeedsNoUserRowAUserWithoutOneIsServed) {
  // A route that needs a user's row refuses such a user, and so does an unknown report name.
  const struct {
    const char* reportName;
    bool served;
  } cases[] = {
      {"Race And Sex Statistics", true},          {"Monthly Variance Report", true},
      {"Home Allotment", true},                   {"Business Unit Summary - Export", false},
      {"Monthly Payroll Summary", false},         {"Monthly TAX Return", false},
      {"Bank Listing (Daily)", false},            {"No Such Report", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reportName);
    if (c.served) {
      EXPECT_NO_THROW(Launch(c.reportName, "nobody"));
      EXPECT_FALSE(Forms::All().empty());
      // A served route shows no "is not a user" message at all.
      for (const auto& prompt : ui->Prompts()) EXPECT_FALSE(prompt.text.contains("is not a user"));
    } else {
      EXPECT_THROW(Launch(c.reportName, "nobody"), ProgramEnd);
      ASSERT_EQ(ui->Prompts().size(), 1u);
      EXPECT_TRUE(ui->Prompts()[0].text.contains("\"nobody\" is not a user of the company \"DEMO\""));
    }
    Restart();
  }
}

TEST_F(LauncherTest, ExitEndsTheProgramAndClosesTheCompanyDatabase) {
  frmReport& launcher = Launch("Payslip");
  launcher.cmdClose.Click();
  // The end status reaches the fixture's hook instead of quitting the test process.
  EXPECT_EQ(endStatus, 0);
  EXPECT_FALSE(DBConnection::CompanyConnection().IsOpen());
  EXPECT_TRUE(Forms::All().empty());
}

// Letting go of the company database may take a while: the program's
// windows leave the screen (the end of the run) before it, so that Exit is
// seen to take at once.
TEST_F(LauncherTest, ExitTakesTheWindowsOffTheScreenBeforeTheDatabaseIsClosed) {
  frmReport& launcher = Launch("Payslip");
  launcher.show();
  bool openWhenWindowsLeft = false;
  // SetEndHook returns the fixture's hook; putting it back afterwards lets TearDown restore the
  // hook that was in place before the test.
  auto testHook = forms::SetEndHook([this, &openWhenWindowsLeft](int status) {
    endStatus = status;
    openWhenWindowsLeft = DBConnection::CompanyConnection().IsOpen();
  });
  launcher.cmdClose.Click();
  forms::SetEndHook(std::move(testHook));
  EXPECT_EQ(endStatus, 0);
  // The database was still open when the end hook ran and is closed only after it.
  EXPECT_TRUE(openWhenWindowsLeft);
  EXPECT_FALSE(DBConnection::CompanyConnection().IsOpen());
  EXPECT_TRUE(Forms::All().empty());
}

TEST_F(LauncherTest, ClosingTheLauncherWindowEndsTheProgram) {
  // An empty report name is enough to start the launcher, and closing its window ends the program
  // with status 0.
  Launch("").close();
  EXPECT_EQ(endStatus, 0);
}

}  // namespace
