/*
 * Tests that the winenv layer maps Windows-style drive paths under a configurable drives root,
 * falls back to home folders when variables are unset, and names the program folder from the
 * environment or the executable. It also checks that the clock holds a fixed moment until released
 * and ignores environment variables. Each test that sets a variable unsets it afterwards, so later
 * tests see the environment unchanged.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "platform/winenv/Clock.h"
#include "platform/winenv/WinEnv.h"

namespace {

// One Windows-style input and the path MapPath must turn it into.
struct PathCase {
  const char* windows;
  const char* mapped;
};

TEST(WinEnv, MapsDrivePathsUnderTheDrivesRoot) {
  qputenv("BRELTPAY_DRIVES", "/srv/drives");
  // A drive letter is lowered and placed under the root, and a bare "C:" gains a trailing slash.
  // Relative and POSIX-rooted paths only have their backslashes turned into slashes.
  const PathCase cases[] = {
      {"C:\\BreltPay\\TempData\\", "/srv/drives/c/BreltPay/TempData/"},
      {"C:\\Book1.xls", "/srv/drives/c/Book1.xls"},
      {"d:\\Out\\file.txt", "/srv/drives/d/Out/file.txt"},
      {"C:", "/srv/drives/c/"},
      {"TempData\\Temp.mdb", "TempData/Temp.mdb"},
      {"/opt/breltpay\\Report\\A.rpt", "/opt/breltpay/Report/A.rpt"},
  };
  for (const auto& c : cases) EXPECT_EQ(winenv::MapPath(c.windows), QString(c.mapped)) << c.windows;
  qunsetenv("BRELTPAY_DRIVES");
}

TEST(WinEnv, DrivesRootDefaultsUnderHome) {
  qunsetenv("BRELTPAY_DRIVES");
  // Only the suffix is checked, since the home folder differs per machine.
  EXPECT_TRUE(winenv::DrivesRoot().endsWith("/.breltpay/drives"));
}

TEST(WinEnv, UserProfileFallsBackToHome) {
  qputenv("USERPROFILE", "/home/clerk");
  EXPECT_EQ(winenv::UserProfile(), "/home/clerk");
  qunsetenv("USERPROFILE");
  EXPECT_EQ(winenv::UserProfile(), QDir::homePath());
}

TEST(Clock, FixedMomentHoldsUntilReleased) {
  const QDateTime moment(QDate(2025, 3, 5), QTime(9, 0, 0));
  winenv::Clock::Fix(moment);
  EXPECT_EQ(winenv::Clock::Now(), moment);
  winenv::Clock::Release();
  EXPECT_NE(winenv::Clock::Now(), moment);
}

// No variable of the environment re-dates the clock a clerk's program reads:
// a test's day is set from outside the program (a fixed clock, or the window
// sessions' programs started under a faked one).
TEST(Clock, NoEnvironmentVariableChangesTheDay) {
  for (const char* value : {"1999-12-31", "31-12-1999", "19991231"}) {
    qputenv("BRELTPAY_TODAY", value);
    // Reading the date just before and after the call lets a midnight rollover between the reads
    // still pass.
    const QDate before = QDate::currentDate();
    const QDate read = winenv::Clock::Now().date();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(read == before || read == after) << value << " read as " << qPrintable(read.toString(Qt::ISODate));
  }
  qunsetenv("BRELTPAY_TODAY");
}

TEST(WinEnv, TheProgramFolderIsTheExecutablesUnlessTheEnvironmentNamesAnother) {
  qputenv("BRELTPAY_PROGRAM_FOLDER", "/srv/breltpay/");
  // The trailing slash of the variable's value is dropped.
  EXPECT_EQ(winenv::ProgramFolder(), "/srv/breltpay");
  qunsetenv("BRELTPAY_PROGRAM_FOLDER");
  EXPECT_EQ(winenv::ProgramFolder(), QCoreApplication::applicationDirPath());
}

}  // namespace
