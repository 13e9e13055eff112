// The start-up on a company database that is held, damaged or empty, and on
// a temporary database that another running report holds.
#include <QDir>
#include <QFile>
#include <QProcess>

#include "LauncherFixture.h"
#include "foundation/ProgramEnd.h"
#include "platform/db/Connection.h"
#include "platform/winenv/FileLock.h"
#include "returns/frmMonthly_EPF_Return.h"

namespace {

using forms::Forms;

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts the report expecting the start-up to end with one message; returns it.
QString EndingMessage(LauncherTest& test, const char* reportName) {
  EXPECT_THROW(test.Launch(reportName), ProgramEnd);
  EXPECT_FALSE(Forms::IsLoaded<frmReport>());
  const auto messages = test.ui->Prompts(forms::PromptKind::MsgBox);
  EXPECT_EQ(messages.size(), 1u);
  return messages.empty() ? QString() : messages.back().text;
}

// ---------------------------------------------------------------- company database

TEST_F(LauncherTest, CompanyDatabaseHeldByAnotherProgramIsNamedAndNotWaitedOutSilently) {
  db::Connection other;
  other.OpenFile(company.companyDatabase);
  db::Transaction holding(other);
  other.ExecuteNative("UPDATE SA_Company_Profile SET Company_Name = Company_Name");

  const QString message = EndingMessage(*this, "Monthly EPF Return");

  EXPECT_TRUE(message.contains("The database \"" + company.companyDatabase +
                               "\" is locked by another program (database is locked)."))
      << message.toStdString();
  holding.Commit();
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM sqlite_master WHERE name = 'tblEPF_SOCSO_Disk'").toInt(), 0);
}

TEST_F(LauncherTest, DamagedCompanyDatabaseIsNamedAndNeverWrittenInto) {
  const int rootPage = CompanyValue("SELECT rootpage FROM sqlite_master WHERE name = 'Payslip'").toInt();
  const int pageSize = CompanyValue("PRAGMA page_size").toInt();
  {
    QFile file(company.companyDatabase);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(static_cast<qint64>(rootPage - 1) * pageSize);
    file.write(QByteArray(64, '\xff'));
  }
  const QByteArray damaged = Bytes(company.companyDatabase);

  const QString message = EndingMessage(*this, "Monthly Manpower Cost Report");

  EXPECT_TRUE(message.contains("The database \"" + company.companyDatabase) && message.contains("is damaged"))
      << message.toStdString();
  Restart();
  EXPECT_EQ(Bytes(company.companyDatabase), damaged);
}

TEST_F(LauncherTest, EmptyCompanyFileIsRefusedNotMadeADatabase) {
  QFile::resize(company.companyDatabase, 0);

  const QString message = EndingMessage(*this, "Monthly EPF Return");

  EXPECT_EQ(message, "The database \"" + company.companyDatabase + "\" is an empty file, not a database.");
  EXPECT_EQ(QFileInfo(company.companyDatabase).size(), 0);
  EXPECT_FALSE(QFile::exists(company.companyDatabase + "-wal"));
}

// ---------------------------------------------------------------- temporary database

// Another running report holds the temporary database (a second process
// holds its lock, as a second copy of the program does): the reset leaves
// the file and its journal alone and says why the program ends.
TEST_F(LauncherTest, TemporaryDatabaseHeldByAnotherRunIsLeftAloneAndNamed) {
  const QString lockPath = company.tempDatabase + ".lock";
  QProcess holder;
  holder.start("flock", {"--exclusive", "--no-fork", lockPath, "sleep", "infinity"});
  ASSERT_TRUE(holder.waitForStarted(-1));
  // Until flock holds the lock (a poll of 10 ms that also sees flock end).
  while (winenv::FileLock::TryExclusive(lockPath) && !holder.waitForFinished(10)) {
  }
  ASSERT_EQ(holder.state(), QProcess::Running) << holder.readAllStandardError().toStdString();
  db::Connection otherRun;
  otherRun.OpenFile(company.tempDatabase);
  otherRun.ExecuteNative("CREATE TABLE In_Use (x INTEGER); INSERT INTO In_Use VALUES (7)");

  const QString message = EndingMessage(*this, "Manpower Position Report");

  EXPECT_TRUE(message.contains("another running report uses " + company.tempDatabase + " (it holds " + lockPath + ")"))
      << message.toStdString();
  EXPECT_TRUE(QFile::exists(company.tempDatabase + "-wal"));
  EXPECT_TRUE(QFile::exists(company.tempDatabase + "-shm"));
  EXPECT_EQ(otherRun.OpenNative("SELECT x FROM In_Use").Fields(0).toInt(), 7);
  otherRun.Close();
  holder.kill();
  holder.waitForFinished(-1);

  Restart();
  Launch("Manpower Position Report");
  db::Connection temp;
  temp.OpenFile(company.tempDatabase);
  EXPECT_TRUE(temp.ColumnsOf("In_Use").isEmpty());
}

// Another tool has the temporary database open with rows of its own (no
// copy of this program holds the lock): the reset leaves the file to it and
// says which file is in use, and the program ends.
TEST_F(LauncherTest, TemporaryDatabaseOpenInAnotherToolIsLeftAloneAndNamed) {
  db::Connection tool;
  tool.OpenFile(company.tempDatabase);
  tool.ExecuteNative("CREATE TABLE Tool_Rows (x INTEGER); INSERT INTO Tool_Rows VALUES (7), (8)");

  const QString message = EndingMessage(*this, "Manpower Position Report");

  EXPECT_TRUE(message.contains(company.tempDatabase + " is in use by another program.")) << message.toStdString();
  EXPECT_EQ(tool.OpenNative("SELECT SUM(x) FROM Tool_Rows").Fields(0).toInt(), 15);
  tool.ExecuteNative("INSERT INTO Tool_Rows VALUES (9)");
  tool.Close();
  db::Connection temp;
  temp.OpenFile(company.tempDatabase);
  EXPECT_EQ(temp.OpenNative("SELECT SUM(x) FROM Tool_Rows").Fields(0).toInt(), 24);
  const QStringList scratch = QDir(QFileInfo(company.tempDatabase).path()).entryList({"Temp.mdb.*.new"});
  EXPECT_TRUE(scratch.isEmpty()) << scratch.join(' ').toStdString();
}

// Programs started together each copy under a scratch name of their own, so
// a scratch file left by another never stands in the way.
TEST_F(LauncherTest, AnotherRunsScratchFileDoesNotStopTheReset) {
  QDir().mkpath(company.tempDatabase + ".new");
  {
    db::Connection temp;
    temp.OpenFile(company.tempDatabase);
    temp.ExecuteNative("CREATE TABLE Left_Over (x INTEGER)");
  }

  Launch("Manpower Position Report");

  EXPECT_TRUE(Forms::IsLoaded<frmReport>());
  db::Connection temp;
  temp.OpenFile(company.tempDatabase);
  EXPECT_TRUE(temp.ColumnsOf("Left_Over").isEmpty());
  const QStringList scratch = QDir(QFileInfo(company.tempDatabase).path()).entryList({"Temp.mdb.*.new"});
  EXPECT_TRUE(scratch.isEmpty()) << scratch.join(' ').toStdString();
}

// ---------------------------------------------------------------- fonts

TEST_F(LauncherTest, FractionalFontSizesAreKept) {
  frmReport& launcher = Launch("Monthly Manpower Cost Report");
  EXPECT_EQ(launcher.cmdViewReport.FontSize(), 7.5);
  Restart();
  Launch("Monthly EPF Return");
  EXPECT_EQ(Forms::get<frmMonthly_EPF_Return>().lblTrans_Type.FontSize(), 8.25);
}

}  // namespace
