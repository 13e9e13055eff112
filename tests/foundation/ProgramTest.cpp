/*
 * Runs the built report program as a child process against a throwaway company. SetUp creates an
 * empty SQLite file and an odbc.ini naming it as data source C01. Start points ODBCINI and HOME at
 * the temporary folder and uses the offscreen Qt platform, so no display is needed.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "TempFolder.h"
#include "platform/db/Connection.h"

namespace {

struct Outcome {
  int exitCode;
  QString out;
  QString err;
};

// Starts breltpay-report as a user would, with the company C01 in its odbc.ini.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db::Connection company;
    company.OpenFile(folder.File("c01.db"), true);
    company.Close();
    QFile ini(folder.File("odbc.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Text));
    ini.write(QString("[C01]\nDriver=SQLite3\nDatabase=%1\n").arg(folder.File("c01.db")).toUtf8());
  }

  Outcome Start(const QStringList& arguments) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ODBCINI", folder.File("odbc.ini"));
    environment.insert("HOME", folder.Path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(BRELTPAY_REPORT_PROGRAM, arguments);
    // Waits with no time limit. A process that did not exit normally reports -1, so a crash cannot
    // pass as a success code.
    EXPECT_TRUE(program.waitForFinished(-1));
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromLocal8Bit(program.readAllStandardOutput()),
            QString::fromLocal8Bit(program.readAllStandardError())};
  }

  TempFolder folder;
};

// Each case must end with a non-zero status and name its problem on standard error: an unknown
// company, arguments without the ";" the line needs, and no arguments at all.
TEST_F(ProgramTest, UnknownCompanyOrUnreadableLineEndsWithAnErrorStatus) {
  const struct {
    QStringList arguments;
    const char* errorText;
  } cases[] = {
      {{"u1;NOPE;Monthly EPF Return"}, "NOPE"},
      {{"u1", "C01"}, "\";\""},
      {{}, "Data source name not found"},
  };
  for (const auto& c : cases) {
    const Outcome run = Start(c.arguments);
    EXPECT_NE(run.exitCode, 0) << c.arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains(c.errorText)) << run.err.toStdString();
  }
}

}  // namespace
