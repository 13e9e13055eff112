/*
 * Checks the attendance period ends for a "MM-yyyy" month. The company's ends come from
 * tblSystem_Parameter's Att_Period_From and Att_Period_To; the linked ends come from
 * tblSystem_Parameter_A in the attendance database that SA_Company_Profile names.
 * AttendanceLinkEnabled and the attendance connection outlive each test, so both are reset around
 * it, along with the path and settings variables.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "CompanyDatabase.h"
#include "foundation/AttendancePeriod.h"
#include "foundation/SystemGlobals.h"

namespace {

using SystemFunction::GetAttendancePeriodDate;
using SystemFunction::GetLinkedAttendancePeriodDate;

// One expected row: the two settings, which end is asked for ("FROM", "TO" or empty), the month
// and the "dd-MM-yyyy" result.
struct PeriodCase {
  const char* from;
  const char* to;
  const char* fromOrTo;
  const char* monthYear;
  const char* result;
};

class AttendancePeriodTest : public CompanyDatabaseTest {
 protected:
  void SetUp() override {
    CompanyDatabaseTest::SetUp();
    Exec("CREATE TABLE tblSystem_Parameter (Att_Period_From TEXT COLLATE NOCASE, Att_Period_To TEXT COLLATE NOCASE);"
        "INSERT INTO tblSystem_Parameter VALUES ('21', '20');"
        "CREATE TABLE SA_Company_Profile (QORSV_Path TEXT COLLATE NOCASE);"
        "INSERT INTO SA_Company_Profile VALUES ('');");
    // Cleared so that the link is off unless a test switches it on.
    SystemFunction::AttendanceLinkEnabled.clear();
  }
  void TearDown() override {
    SystemFunction::AttendanceLinkEnabled.clear();
    DBConnection::AttendanceConnection().Close();
    qunsetenv("BRELTPAY_CONFIG");
    qunsetenv("BRELTPAY_DRIVES");
    CompanyDatabaseTest::TearDown();
  }
  static void SetPeriod(const char* from, const char* to) {
    Exec(QString("UPDATE tblSystem_Parameter SET Att_Period_From = '%1', Att_Period_To = '%2'").arg(from, to));
  }
};

TEST_F(AttendancePeriodTest, CompanyPeriodStartsOnTheFromDayAndEndsByTheToSetting) {
  // A to-day not after the from-day ends in the next month: 21/20 for May gives 20-06-2025,
  // December rolls into January 2026, and 15/15 gives 15-07-2025. An empty end counts as TO. "End
  // of Month" takes the month's last day, "Same Day" ends on the from-day, and a day past the
  // month's length is cut back, as 31 in June gives 30-06 and 31/30 for January gives 28-02-2025.
  const PeriodCase cases[] = {
      {"21", "20", "FROM", "05-2025", "21-05-2025"},
      {"21", "20", "TO", "05-2025", "20-06-2025"},
      {"21", "20", "", "12-2025", "20-01-2026"},
      {"21", "End of Month", "TO", "05-2025", "31-05-2025"},
      {"21", "End of Month", "TO", "02-2024", "29-02-2024"},
      {"21", "Same Day", "TO", "05-2025", "21-05-2025"},
      {"01", "31", "TO", "06-2025", "30-06-2025"},
      {"01", "15", "TO", "06-2025", "15-06-2025"},
      {"15", "15", "TO", "06-2025", "15-07-2025"},
      {"31", "30", "TO", "01-2025", "28-02-2025"},
  };
  for (const auto& c : cases) {
    SetPeriod(c.from, c.to);
    EXPECT_EQ(GetAttendancePeriodDate(c.fromOrTo, c.monthYear), c.result)
        << c.from << " " << c.to << " " << c.fromOrTo << " " << c.monthYear;
  }
}

// While the link is off, both ends are empty even though a path is set.
TEST_F(AttendancePeriodTest, LinkedPeriodIsEmptyWhileTheLinkIsOff) {
  Exec("UPDATE SA_Company_Profile SET QORSV_Path = 'C:\\QORSV\\att.db'");
  EXPECT_EQ(GetLinkedAttendancePeriodDate("FROM", "05-2025"), "");
  EXPECT_EQ(GetLinkedAttendancePeriodDate("TO", "05-2025"), "");
}

TEST_F(AttendancePeriodTest, LinkedPeriodReadsTheAttendanceDatabaseAndFallsBackOnErrors) {
  SystemFunction::AttendanceLinkEnabled = "YES";
  // With the link on but no attendance database reachable, the result is empty rather than the
  // company period.
  EXPECT_EQ(GetLinkedAttendancePeriodDate("TO", "05-2025"), "") << "no attendance database configured";

  // BRELTPAY_DRIVES maps drive C to drives/c, so the profile's C:\QORSV\att.db names the file
  // created here.
  qputenv("BRELTPAY_DRIVES", folder.File("drives").toLocal8Bit());
  QDir().mkpath(folder.File("drives/c/QORSV"));
  db::Connection attendance;
  attendance.OpenFile(folder.File("drives/c/QORSV/att.db"), true);
  attendance.ExecuteNative(
      "CREATE TABLE tblSystem_Parameter_A (Att_Period_From TEXT, Att_Period_To TEXT);"
      "INSERT INTO tblSystem_Parameter_A VALUES ('26', '25');");
  attendance.Close();
  Exec("UPDATE SA_Company_Profile SET QORSV_Path = 'C:\\QORSV\\att.db'");
  // The attendance connection needs a database password setting, read from the file that
  // BRELTPAY_CONFIG names.
  QFile settings(folder.File("settings.ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[Attendance]\nDatabasePassword=secret\n");
  settings.close();
  qputenv("BRELTPAY_CONFIG", folder.File("settings.ini").toLocal8Bit());

  // The attendance database's 26/25 takes the place of the company's 21/20, with the same
  // next-month rule.
  EXPECT_EQ(GetLinkedAttendancePeriodDate("FROM", "05-2025"), "26-05-2025");
  EXPECT_EQ(GetLinkedAttendancePeriodDate("TO", "12-2025"), "25-01-2026");
  EXPECT_EQ(SystemFunction::AttendanceDbStatus, "OK");

  // Closing forces a reopen that reads the new path. none.db is missing, so the company's 21/20 is
  // used and the status becomes "Fail".
  DBConnection::AttendanceConnection().Close();
  Exec("UPDATE SA_Company_Profile SET QORSV_Path = 'C:\\QORSV\\none.db'");
  EXPECT_EQ(GetLinkedAttendancePeriodDate("TO", "05-2025"), "20-06-2025") << "falls back to the company settings";
  EXPECT_EQ(SystemFunction::AttendanceDbStatus, "Fail");
}

}  // namespace
