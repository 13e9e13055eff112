#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>

#include "platform/winenv/Clock.h"
#include "platform/winenv/WinEnv.h"

namespace {

struct PathCase {
  const char* windows;
  const char* mapped;
};

TEST(WinEnv, MapsDrivePathsUnderTheDrivesRoot) {
  qputenv("BRELTPAY_DRIVES", "/srv/drives");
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

// A day named in the environment is every reading's date, whatever the
// machine's clock says; a value that is no day of the calendar is not read.
// The day named is one the machine's clock cannot be on, so that no reading
// of the machine's date is needed to tell them apart.
TEST(Clock, ADayNamedInTheEnvironmentIsEveryReadingsDate) {
  const QDate named(1999, 12, 31);
  const struct {
    const char* value;
    bool read;
  } cases[] = {
      {"1999-12-31", true},  {"31-12-1999", false}, {"1999-02-30", false},
      {"19991231", false},   {"1999-12-31x", false}, {" 1999-12-31", false},
  };
  for (const auto& c : cases) {
    qputenv("BRELTPAY_TODAY", c.value);
    for (int reading = 0; reading < 2; ++reading)
      EXPECT_EQ(winenv::Clock::Now().date() == named, c.read) << c.value;
  }
  qputenv("BRELTPAY_TODAY", "1999-12-31");
  const QDateTime moment(QDate(2025, 3, 5), QTime(9, 0, 0));
  winenv::Clock::Fix(moment);
  EXPECT_EQ(winenv::Clock::Now(), moment) << "a moment a test fixes comes before the named day";
  winenv::Clock::Release();
  qunsetenv("BRELTPAY_TODAY");
  EXPECT_NE(winenv::Clock::Now().date(), named);
}

TEST(WinEnv, TheProgramFolderIsTheExecutablesUnlessTheEnvironmentNamesAnother) {
  qputenv("BRELTPAY_PROGRAM_FOLDER", "/srv/breltpay/");
  EXPECT_EQ(winenv::ProgramFolder(), "/srv/breltpay");
  qunsetenv("BRELTPAY_PROGRAM_FOLDER");
  EXPECT_EQ(winenv::ProgramFolder(), QCoreApplication::applicationDirPath());
}

}  // namespace
