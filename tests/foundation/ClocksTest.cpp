/*
 * Pins winenv::Clock to several moments and checks that GetLocalDateTime and GetServerDateTime
 * write their globals as "dd-MM-yyyy" and 24-hour "HH:mm:ss". The server reading goes through the
 * company connection and the SA_SYSTEM_DATETIME table, which must exist and hold a row.
 */
#include <gtest/gtest.h>

#include "CompanyDatabase.h"
#include "foundation/Clocks.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/winenv/Clock.h"

namespace {

using namespace SystemFunction;

struct ClockCase {
  QDateTime moment;
  const char* date;
  const char* time;
};

// Morning, afternoon, the last second of a year and midnight, so that zero padding and the 24-hour
// clock both show.
const ClockCase kClockCases[] = {
    {QDateTime(QDate(2025, 3, 5), QTime(9, 0, 0)), "05-03-2025", "09:00:00"},
    {QDateTime(QDate(2025, 3, 5), QTime(14, 0, 0)), "05-03-2025", "14:00:00"},
    {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)), "31-12-2024", "23:59:59"},
    {QDateTime(QDate(2025, 1, 1), QTime(0, 0, 0)), "01-01-2025", "00:00:00"},
};

class ClocksTest : public CompanyDatabaseTest {
 protected:
  void TearDown() override {
    // Released before the base TearDown so that the pinned time does not carry over.
    winenv::Clock::Release();
    CompanyDatabaseTest::TearDown();
  }
};

TEST_F(ClocksTest, LocalClockGivesDayMonthYearAndTwentyFourHourTime) {
  UserId = "u1";
  for (const auto& c : kClockCases) {
    winenv::Clock::Fix(c.moment);
    GetLocalDateTime();
    EXPECT_EQ(TodayDate, c.date);
    EXPECT_EQ(NowTime, c.time);
    // GetLocalDateTime also copies UserId into AuditUserId.
    EXPECT_EQ(AuditUserId, "u1");
  }
}

// The database clock is the Jet Now() of the company connection.
TEST_F(ClocksTest, ServerClockGivesDayMonthYearAndTwentyFourHourTime) {
  // The pinned clock also drives the server reading, so the same expected text serves both clocks.
  Exec("CREATE TABLE SA_SYSTEM_DATETIME (Id INTEGER); INSERT INTO SA_SYSTEM_DATETIME VALUES (1);");
  for (const auto& c : kClockCases) {
    winenv::Clock::Fix(c.moment);
    GetServerDateTime();
    EXPECT_EQ(ServerDate, c.date);
    EXPECT_EQ(ServerTime, c.time);
  }
}

// An empty table and a missing table both throw db::DbError, and neither failure overwrites
// ServerDate or ServerTime.
TEST_F(ClocksTest, ServerClockWithoutARowFailsAndKeepsTheOldValues) {
  Exec("CREATE TABLE SA_SYSTEM_DATETIME (Id INTEGER)");
  ServerDate = "01-01-2000";
  ServerTime = "10:00:00";
  EXPECT_THROW(GetServerDateTime(), db::DbError);
  Exec("DROP TABLE SA_SYSTEM_DATETIME");
  EXPECT_THROW(GetServerDateTime(), db::DbError);
  EXPECT_EQ(ServerDate, "01-01-2000");
  EXPECT_EQ(ServerTime, "10:00:00");
}

}  // namespace
