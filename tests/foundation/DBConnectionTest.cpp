/*
 * Checks the four shared connections of DBConnection (company, temp, other company and attendance)
 * against a throwaway odbc.ini and settings file. ODBCINI and HOME point at a temporary folder,
 * and HOME is put back afterwards. Every shared connection is closed in TearDown because it
 * outlives the test. A company failure shows the driver's text and ends the program, a temp
 * failure prompts and goes on, another company's failure is silent, and the attendance connection
 * sets AttendanceDbStatus to "OK" or "Fail" without a prompt.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "CompanyDatabase.h"
#include "foundation/CommandLine.h"
#include "foundation/ProgramEnd.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DataSources.h"
#include "platform/db/DbError.h"

namespace {

using DBConnection::AttendanceConnection;
using DBConnection::CompanyConnection;
using DBConnection::OtherCompanyConnection;
using DBConnection::TempDbConnection;

// Data sources C01 and Temp with their files, Missing without one, and Other
// on a driver that is not SQLite.
class DBConnectionTest : public ::testing::Test {
 protected:
  // Missing names a file that does not exist and Other names a driver that is not SQLite, so these
  // two and an unknown name give three different failures.
  void SetUp() override {
    CreateDatabaseFile(folder.File("c01.db"));
    CreateDatabaseFile(folder.File("temp.db"));
    WriteOdbcIni(folder.File("odbc.ini"),
                 {{"C01", folder.File("c01.db")}, {"Temp", folder.File("temp.db")}, {"Missing", folder.File("none.db")}});
    QFile ini(folder.File("odbc.ini"));
    ASSERT_TRUE(ini.open(QIODevice::Append | QIODevice::Text));
    // Appended here because WriteOdbcIni writes only SQLite3 entries.
    ini.write("[Other]\nDriver=Microsoft Access Driver (*.mdb)\nDatabase=x.mdb\n");
    ini.close();
    qputenv("ODBCINI", folder.File("odbc.ini").toLocal8Bit());
    qputenv("HOME", folder.Path().toLocal8Bit());
    ui = &FreshScriptedUi();
  }
  void TearDown() override {
    for (db::Connection* connection : {&CompanyConnection(), &TempDbConnection(), &OtherCompanyConnection()})
      connection->Close();
    qunsetenv("ODBCINI");
    qputenv("HOME", home);
  }

  // Read when the fixture is built, before SetUp changes HOME, so TearDown can restore it.
  const QByteArray home = qgetenv("HOME");

  TempFolder folder;
  forms::ScriptedUi* ui = nullptr;
};

// An empty user field still opens the company's data source, C01's file, without a prompt.
TEST_F(DBConnectionTest, CompanyConnectionOpensTheCompanyDataSourceEvenWithoutUser) {
  SystemFunction::SetCommandLineText(";C01;X");
  SystemFunction::ParseCommandLine();
  DBConnection::OpenCompanyConnection();
  EXPECT_EQ(CompanyConnection().State(), db::Connection::Open);
  EXPECT_EQ(CompanyConnection().DatabasePath(), folder.File("c01.db"));
  EXPECT_TRUE(ui->Prompts().empty());
}

// The expected text comes from opening the same data source on a separate db::Connection, so the
// test does not depend on the driver's wording. The prompt is vbOKOnly alone, without the critical
// style of the command-line error.
TEST_F(DBConnectionTest, CompanyConnectionFailureShowsTheErrorTextAndEndsTheProgram) {
  for (const char* company : {"NOPE", "Missing", "Other"}) {
    ui->Clear();
    SystemFunction::CompanyId = company;
    QString expected;
    try {
      db::Connection probe;
      probe.OpenDataSource(company);
    } catch (const db::DbError& error) {
      expected = error.Text();
    }
    ASSERT_FALSE(expected.isEmpty()) << company;
    try {
      DBConnection::OpenCompanyConnection();
      ADD_FAILURE() << company << " should end the program";
    } catch (const ProgramEnd& end) {
      EXPECT_NE(end.ExitStatus(), 0);
      EXPECT_EQ(end.Reason(), expected);
    }
    ASSERT_EQ(ui->Prompts().size(), 1u) << company;
    EXPECT_EQ(ui->Prompts()[0].text, expected);
    EXPECT_EQ(ui->Prompts()[0].style, forms::vbOKOnly);
    EXPECT_EQ(CompanyConnection().State(), db::Connection::Closed);
  }
}

// Each open gives a new connection object, seen in its changed address. An unknown name leaves it
// closed and prompts once, naming the data source.
TEST_F(DBConnectionTest, TempConnectionOpenedTwiceIsTheSecondAndAFailureLeavesItClosed) {
  DBConnection::OpenTempConnection("Temp");
  const db::Connection* first = &TempDbConnection();
  DBConnection::OpenTempConnection("Temp");
  EXPECT_NE(&TempDbConnection(), first);
  EXPECT_EQ(TempDbConnection().State(), db::Connection::Open);
  EXPECT_TRUE(ui->Prompts().empty());

  DBConnection::OpenTempConnection("NoSuchTemp");
  EXPECT_EQ(TempDbConnection().State(), db::Connection::Closed);
  ASSERT_EQ(ui->Prompts().size(), 1u);
  EXPECT_TRUE(ui->Prompts()[0].text.contains("NoSuchTemp"));
  EXPECT_EQ(ui->Prompts()[0].style, forms::vbOKOnly);
}

// A failed open after a good one leaves the connection closed, and shows no prompt.
TEST_F(DBConnectionTest, OtherCompanyFailureIsSilent) {
  DBConnection::OpenOtherCompanyConnection("C01");
  EXPECT_EQ(OtherCompanyConnection().State(), db::Connection::Open);
  DBConnection::OpenOtherCompanyConnection("NOPE");
  EXPECT_EQ(OtherCompanyConnection().State(), db::Connection::Closed);
  EXPECT_TRUE(ui->Prompts().empty());
}

// The company profile names the attendance file by its Windows path.
class AttendanceConnectionTest : public CompanyDatabaseTest {
 protected:
  // BRELTPAY_DRIVES maps drive C, so the profile's C:\QORSV\att.db is the file created here.
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    qputenv("BRELTPAY_DRIVES", folder.File("drives").toLocal8Bit());
    QDir().mkpath(folder.File("drives/c/QORSV"));
    CreateDatabaseFile(folder.File("drives/c/QORSV/att.db"));
    Arrange();
  }
  // A profile naming the attendance file, a password setting, the connection closed.
  void Arrange() {
    // Dropping and recreating the profile lets Arrange restore the working state after a case
    // removed or changed it.
    Exec("DROP TABLE IF EXISTS SA_Company_Profile;"
        "CREATE TABLE SA_Company_Profile (Company_Name TEXT COLLATE NOCASE, QORSV_Path TEXT COLLATE NOCASE);"
        "INSERT INTO SA_Company_Profile VALUES ('Morvale', 'C:\\QORSV\\att.db');");
    WriteSettings("[Attendance]\nDatabasePassword=secret\n");
    AttendanceConnection().Close();
  }
  void TearDown() override {
    AttendanceConnection().Close();
    qunsetenv("BRELTPAY_CONFIG");
    qunsetenv("BRELTPAY_DRIVES");
    CompanyDatabaseTest::TearDown();
  }
  // Each call replaces the whole settings file and points BRELTPAY_CONFIG at it.
  void WriteSettings(const QByteArray& text) {
    QFile file(folder.File("settings.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    qputenv("BRELTPAY_CONFIG", folder.File("settings.ini").toLocal8Bit());
  }
};

TEST_F(AttendanceConnectionTest, OpensTheProfileFileOnceAndSaysOK) {
  // Set to "Fail" first, so "OK" can only come from this open.
  SystemFunction::AttendanceDbStatus = "Fail";
  DBConnection::OpenAttendanceConnection();
  EXPECT_EQ(SystemFunction::AttendanceDbStatus, "OK");
  ASSERT_EQ(AttendanceConnection().State(), db::Connection::Open);
  EXPECT_EQ(AttendanceConnection().DatabasePath(), folder.File("drives/c/QORSV/att.db"));

  // Already open: nothing is read or replaced.
  const db::Connection* opened = &AttendanceConnection();
  // Without the profile a fresh open would fail, so the unchanged status and address show that an
  // open connection is kept as it is.
  Exec("DROP TABLE SA_Company_Profile");
  DBConnection::OpenAttendanceConnection();
  EXPECT_EQ(SystemFunction::AttendanceDbStatus, "OK");
  EXPECT_EQ(&AttendanceConnection(), opened);
}

TEST_F(AttendanceConnectionTest, AnyFailureSaysFailAndShowsNothing) {
  struct FailureCase {
    const char* name;
    std::function<void()> arrange;
  };
  // Each case breaks one input: the file path, the password setting or the profile table.
  const FailureCase cases[] = {
      {"missing file", [] { Exec("UPDATE SA_Company_Profile SET QORSV_Path = 'C:\\QORSV\\none.db'"); }},
      {"no password setting", [this] { WriteSettings("[Attendance]\n"); }},
      {"no company profile", [] { Exec("DROP TABLE SA_Company_Profile"); }},
  };
  for (const auto& c : cases) {
    // Arrange undoes the previous case's change and closes the connection before the next one.
    Arrange();
    c.arrange();
    DBConnection::OpenAttendanceConnection();
    EXPECT_EQ(SystemFunction::AttendanceDbStatus, "Fail") << c.name;
    EXPECT_EQ(AttendanceConnection().State(), db::Connection::Closed) << c.name;
    EXPECT_TRUE(Prompts().empty()) << c.name;
  }
}

}  // namespace
