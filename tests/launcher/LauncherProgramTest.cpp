/*
 * Runs the built report program as a separate process on a generated company, with ODBCINI,
 * BRELTPAY_DRIVES and HOME pointed into the test's folder and Qt's offscreen platform so that no
 * display is needed. One test checks that known report names leave the process running and idle,
 * waiting for the user; the other that an unknown user makes it exit with status 1 and a reason on
 * standard error.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "DemoCompanyFixture.h"
#include "ProcessAsleep.h"

namespace {

// The built program on a generated company, started as the suite starts it.
class LauncherProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    demo::DemoOptions options;
    options.employees = 12;
    options.months = 1;
    demotest::WriteCompanyIn(folder, options);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ODBCINI", folder.File("odbc.ini"));
    environment.insert("BRELTPAY_DRIVES", folder.File("drives"));
    environment.insert("HOME", folder.Path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
  }

  void TearDown() override {
    // A process still running after a failed check is killed and reaped, so it does not outlive
    // the test.
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished(-1);
    }
  }

  TempFolder folder;
  QProcess program;
};

TEST_F(LauncherProgramTest, ReportNamesStartAWindowThatWaitsForTheUser) {
  for (const char* reportName : {"Monthly EPF Return", "Employee Detail Listing", "Race And Sex Statistics"}) {
    SCOPED_TRACE(reportName);
    program.start(BRELTPAY_REPORT_PROGRAM, {QString("admin;DEMO;") + reportName});
    ASSERT_TRUE(program.waitForStarted(-1));
    // On failure the process's standard error is printed, to show why it did not settle.
    EXPECT_TRUE(WaitUntilAsleep(program.processId())) << program.readAllStandardError().toStdString();
    program.kill();
    program.waitForFinished(-1);
  }
}

TEST_F(LauncherProgramTest, UnknownUserEndsWithAnErrorStatusAndSaysWhy) {
  program.start(BRELTPAY_REPORT_PROGRAM, {"nobody;DEMO;Monthly EPF Return"});
  ASSERT_TRUE(program.waitForFinished(-1));
  // Exit status 1 marks the refused start-up.
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(QString::fromLocal8Bit(program.readAllStandardError()).contains("\"nobody\" is not a user"));
}

}  // namespace
