/*
 * Checks the date and time built-ins against a clock held at Thursday 29 February 2024, 14:05:09.
 * The fixture fixes winenv::Clock before each test and releases it afterwards, so Now, Date, Time
 * and Timer give known values and no fixed clock outlasts its test. Cases cover reading parts of a
 * date and building dates from parts with roll-over. They also cover adding and differencing by
 * each interval letter, naming months and weekdays, formatting, and the errors for bad intervals,
 * out-of-range results and Null.
 */
#include <QDateTime>

#include "BuiltinCalls.h"
#include "platform/winenv/Clock.h"

namespace {

using namespace builtin_calls;

class DateFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override { winenv::Clock::Fix(QDateTime(QDate(2024, 2, 29), QTime(14, 5, 9))); }
  void TearDown() override { winenv::Clock::Release(); }
};

// 29-02-2024 14:05:09, a Thursday.
const Value kMoment = DateTime(2024, 2, 29, 14, 5, 9);

TEST_F(DateFunctionsTest, NowDateAndTimeComeFromTheClock) {
  // Now keeps the time of day, Date drops it, and Time drops the date, leaving a day-0 time.
  ExpectCalls({
      {"Now", {}, kMoment},
      {"Date", {}, DateTime(2024, 2, 29)},
      {"Time", {}, TimeOfDay(14, 5, 9)},
  });
}

TEST_F(DateFunctionsTest, PartsOfADate) {
  // Weekday counts from Sunday unless a first day is given: with Monday (2) this Thursday is day
  // 4, and 0 keeps the Sunday count. Text and numbers are read as dates first, and Null gives Null
  // rather than an error.
  ExpectCalls({
      {"Year", {kMoment}, Int(2024)},
      {"Month", {kMoment}, Int(2)},
      {"Day", {kMoment}, Int(29)},
      {"Hour", {kMoment}, Int(14)},
      {"Minute", {kMoment}, Int(5)},
      {"Second", {kMoment}, Int(9)},
      {"Weekday", {kMoment}, Int(5)},
      {"Weekday", {kMoment, Lng(2)}, Int(4)},
      {"Weekday", {kMoment, Lng(0)}, Int(5)},
      {"Month", {Text("05/03/2024")}, Int(3)},
      {"Day", {Text("05/03/2024")}, Int(5)},
      {"Hour", {Text("2:30 PM")}, Int(14)},
      {"Year", {Lng(45322)}, Int(2024)},
      {"Year", {Null()}, Null()},
      {"Hour", {Null()}, Null()},
      {"Weekday", {Null()}, Null()},
  });
}

// Months past December and days past a month's end roll over; day 0 is the
// last day of the month before.
TEST_F(DateFunctionsTest, DateSerialAndTimeSerialRollOver) {
  // Month 14 of 2024 is February 2025, and day 0 of March is the last of February, 29 in 2024 and
  // 28 in 2023. Month -13 goes back 14 months from January to November 2022, and years 24 and 99
  // become 2024 and 1999. TimeSerial(25, 0, -1) is 24:59:59, one day past day 0, which DateTime
  // writes as 31/12/1899 0:59:59.
  ExpectCalls({
      {"DateSerial", {Lng(2024), Lng(14), Lng(1)}, DateTime(2025, 2, 1)},
      {"DateSerial", {Lng(2024), Lng(3), Lng(0)}, DateTime(2024, 2, 29)},
      {"DateSerial", {Lng(2023), Lng(3), Lng(0)}, DateTime(2023, 2, 28)},
      {"DateSerial", {Lng(2024), Lng(1), Lng(32)}, DateTime(2024, 2, 1)},
      {"DateSerial", {Lng(2024), Lng(0), Lng(1)}, DateTime(2023, 12, 1)},
      {"DateSerial", {Lng(2024), Lng(-13), Lng(1)}, DateTime(2022, 11, 1)},
      {"DateSerial", {Lng(24), Lng(1), Lng(1)}, DateTime(2024, 1, 1)},
      {"DateSerial", {Lng(99), Lng(1), Lng(1)}, DateTime(1999, 1, 1)},
      {"DateSerial", {Text("2024"), Text("02"), Dbl(29)}, DateTime(2024, 2, 29)},
      {"TimeSerial", {Lng(14), Lng(5), Lng(9)}, TimeOfDay(14, 5, 9)},
      {"TimeSerial", {Lng(0), Lng(90), Lng(0)}, TimeOfDay(1, 30, 0)},
      {"TimeSerial", {Lng(25), Lng(0), Lng(-1)}, DateTime(1899, 12, 31, 0, 59, 59)},
      {"DateValue", {Text("31/01/2024 14:30")}, DateTime(2024, 1, 31)},
      {"DateValue", {kMoment}, DateTime(2024, 2, 29)},
  });
}

TEST_F(DateFunctionsTest, MonthNamesAndFormattedDates) {
  // MonthName abbreviates when its second argument is True. FormatDateTime format 0 leaves out a
  // zero time or a zero date. Format 1 writes the long form with weekday and month names, 2 the
  // date, 3 the 12-hour time and 4 the 24-hour hours and minutes.
  ExpectCalls({
      {"MonthName", {Lng(2)}, Text("February")},
      {"MonthName", {Lng(12), Bool(true)}, Text("Dec")},
      {"MonthName", {Lng(9), Bool(false)}, Text("September")},
      {"FormatDateTime", {kMoment}, Text("29/2/2024 2:05:09 PM")},
      {"FormatDateTime", {kMoment, Lng(0)}, Text("29/2/2024 2:05:09 PM")},
      {"FormatDateTime", {DateTime(2024, 2, 29), Lng(0)}, Text("29/2/2024")},
      {"FormatDateTime", {TimeOfDay(9, 0, 0), Lng(0)}, Text("9:00:00 AM")},
      {"FormatDateTime", {kMoment, Lng(1)}, Text("Thursday, 29 February, 2024")},
      {"FormatDateTime", {kMoment, Lng(2)}, Text("29/2/2024")},
      {"FormatDateTime", {kMoment, Lng(3)}, Text("2:05:09 PM")},
      {"FormatDateTime", {kMoment, Lng(4)}, Text("14:05")},
      {"FormatDateTime", {Text("31-01-2024"), Lng(2)}, Text("31/1/2024")},
  });
}

// Adding months keeps the day or takes the month's last; the number is
// rounded half to even.
TEST_F(DateFunctionsTest, DateAddByEveryInterval) {
  // A month after 31 January lands on 29 February, the month's last day, and a year after 29
  // February is 28 February 2025. "y", "d" and "w" add days and "ww" adds weeks, with the letters
  // read in any case. Counts round half to even, so 1.5 and 2.5 days both add 2.
  ExpectCalls({
      {"DateAdd", {Text("m"), Lng(1), DateTime(2024, 1, 31)}, DateTime(2024, 2, 29)},
      {"DateAdd", {Text("M"), Lng(1), Text("31/01/2024")}, DateTime(2024, 2, 29)},
      {"DateAdd", {Text("m"), Lng(-1), DateTime(2024, 3, 31)}, DateTime(2024, 2, 29)},
      {"DateAdd", {Text("yyyy"), Lng(1), DateTime(2024, 2, 29)}, DateTime(2025, 2, 28)},
      {"DateAdd", {Text("q"), Lng(1), DateTime(2023, 11, 30)}, DateTime(2024, 2, 29)},
      {"DateAdd", {Text("d"), Lng(-1), DateTime(2024, 3, 1)}, DateTime(2024, 2, 29)},
      {"DateAdd", {Text("y"), Lng(1), DateTime(2024, 2, 28)}, DateTime(2024, 2, 29)},
      {"DateAdd", {Text("w"), Lng(1), DateTime(2024, 2, 28)}, DateTime(2024, 2, 29)},
      {"DateAdd", {Text("ww"), Lng(2), DateTime(2024, 2, 15)}, DateTime(2024, 2, 29)},
      {"DateAdd", {Text("h"), Lng(10), kMoment}, DateTime(2024, 3, 1, 0, 5, 9)},
      {"DateAdd", {Text("n"), Lng(-6), kMoment}, DateTime(2024, 2, 29, 13, 59, 9)},
      {"DateAdd", {Text("s"), Lng(51), kMoment}, DateTime(2024, 2, 29, 14, 6, 0)},
      {"DateAdd", {Text("d"), Dbl(1.5), DateTime(2024, 2, 27)}, DateTime(2024, 2, 29)},
      {"DateAdd", {Text("d"), Dbl(2.5), DateTime(2024, 2, 27)}, DateTime(2024, 2, 29)},
      {"DateAdd", {Text("m"), Lng(1), kMoment}, DateTime(2024, 3, 29, 14, 5, 9)},
      {"DateAdd", {Text("d"), Lng(1), Null()}, Null()},
  });
}

// DateDiff counts the interval's boundaries crossed, not whole intervals.
TEST_F(DateFunctionsTest, DateDiffCountsBoundariesCrossed) {
  // 23:00 to 01:00 the next day counts one day, and 31 January to 1 February one month. "w" counts
  // whole seven-day spans, so 13 days give 1 and 6 give 0. "ww" counts week starts passed, Sundays
  // by default, so Thursday to Sunday 3 March gives 1, but 0 with Monday as the first day.
  ExpectCalls({
      {"DateDiff", {Text("d"), DateTime(2024, 1, 31), DateTime(2024, 3, 1)}, Lng(30)},
      {"DateDiff", {Text("d"), DateTime(2024, 3, 1), DateTime(2024, 1, 31)}, Lng(-30)},
      {"DateDiff", {Text("d"), DateTime(2024, 1, 31, 23, 0, 0), DateTime(2024, 2, 1, 1, 0, 0)}, Lng(1)},
      {"DateDiff", {Text("m"), DateTime(2024, 1, 31), DateTime(2024, 2, 1)}, Lng(1)},
      {"DateDiff", {Text("yyyy"), DateTime(2023, 12, 31), DateTime(2024, 1, 1)}, Lng(1)},
      {"DateDiff", {Text("q"), DateTime(2024, 3, 31), DateTime(2024, 4, 1)}, Lng(1)},
      {"DateDiff", {Text("y"), DateTime(2024, 2, 1), DateTime(2024, 2, 29)}, Lng(28)},
      {"DateDiff", {Text("w"), kMoment, DateTime(2024, 3, 13)}, Lng(1)},
      {"DateDiff", {Text("w"), kMoment, DateTime(2024, 3, 6)}, Lng(0)},
      {"DateDiff", {Text("ww"), kMoment, DateTime(2024, 3, 3)}, Lng(1)},
      {"DateDiff", {Text("ww"), kMoment, DateTime(2024, 3, 3), Lng(2)}, Lng(0)},
      {"DateDiff", {Text("ww"), kMoment, DateTime(2024, 3, 4), Lng(2), Lng(1)}, Lng(1)},
      {"DateDiff", {Text("h"), DateTime(2024, 2, 29, 23, 59, 59), DateTime(2024, 3, 1)}, Lng(1)},
      {"DateDiff", {Text("n"), kMoment, DateTime(2024, 2, 29, 14, 6, 0)}, Lng(1)},
      {"DateDiff", {Text("s"), kMoment, DateTime(2024, 2, 29, 14, 6, 0)}, Lng(51)},
      {"DateDiff", {Text("d"), Text("31/01/2024"), Text("01/02/2024")}, Lng(1)},
      {"DateDiff", {Text("d"), Null(), kMoment}, Null()},
  });
}

TEST_F(DateFunctionsTest, DateErrors) {
  // An unknown interval letter and a result past the date range raise 5. Seconds from year 100 to
  // 9999, about 3.1e11, are too many for a Long and raise 6. DateAdd passes a Null date through
  // but raises 94 for a Null count.
  ExpectErrors({
      {"DateAdd", {Text("x"), Lng(1), kMoment}, 5},
      {"DateAdd", {Text("yyyy"), Lng(8000), kMoment}, 5},
      {"DateAdd", {Text("d"), Lng(-800000), kMoment}, 5},
      {"DateAdd", {Text("d"), Null(), kMoment}, 94},
      {"DateDiff", {Text("dd"), kMoment, kMoment}, 5},
      {"DateDiff", {Text("d"), Text("abc"), kMoment}, 13},
      {"DateDiff", {Text("ww"), kMoment, kMoment, Lng(1), Lng(4)}, 5},
      {"DateDiff", {Text("s"), DateTime(100, 1, 1), DateTime(9999, 1, 1)}, 6},
      {"DateSerial", {Lng(10000), Lng(1), Lng(1)}, 5},
      {"DateSerial", {Lng(2024), Lng(40000), Lng(1)}, 6},
      {"DateSerial", {Null(), Lng(1), Lng(1)}, 94},
      {"DateValue", {Null()}, 94},
      {"DateValue", {Text("31/02/2024")}, 13},
      {"Year", {Text("abc")}, 13},
      {"Weekday", {kMoment, Lng(8)}, 5},
      {"MonthName", {Lng(0)}, 5},
      {"MonthName", {Lng(13)}, 5},
      {"FormatDateTime", {kMoment, Lng(5)}, 5},
      {"FormatDateTime", {Text("abc")}, 13},
  });
}

TEST_F(DateFunctionsTest, TimerTimeValueAndWeekdayNames) {
  // Fixed again with 257 milliseconds so that Timer has a fraction; the fixture's TearDown still
  // releases the clock.
  winenv::Clock::Fix(QDateTime(QDate(2024, 2, 29), QTime(14, 5, 9, 257)));
  // Timer counts seconds since midnight, 14*3600 + 5*60 + 9 = 50709, with a fraction the test
  // expects as exactly .25 rather than the clock's .257. WeekdayName takes the first day as its
  // third argument, so day 7 counted from Monday is Sunday. An Empty abbreviate argument means no
  // abbreviation.
  ExpectCalls({
      {"Timer", {}, Dbl(50709.25)},
      {"TimeValue", {Text("4:35:17 PM")}, TimeOfDay(16, 35, 17)},
      {"TimeValue", {kMoment}, TimeOfDay(14, 5, 9)},
      {"TimeValue", {Null()}, Null()},
      {"WeekdayName", {Lng(1)}, Text("Sunday")},
      {"WeekdayName", {Lng(2), Bool(true)}, Text("Mon")},
      {"WeekdayName", {Lng(1), Bool(false), Lng(2)}, Text("Monday")},
      {"WeekdayName", {Lng(7), Empty(), Lng(2)}, Text("Sunday")},
  });
  ExpectErrors({
      {"TimeValue", {Text("x")}, 13},
      {"WeekdayName", {Lng(0)}, 5},
      {"WeekdayName", {Lng(8)}, 5},
      {"WeekdayName", {Lng(1), Empty(), Lng(8)}, 5},
      {"WeekdayName", {Null()}, 94},
  });
}

// Every interval; "w" from the first day of the week, "ww" by the first week
// of the year (vbFirstJan1, vbFirstFourDays, vbFirstFullWeek), a day before
// the year's first week belonging to the year before's last.
TEST_F(DateFunctionsTest, DatePartOfEveryInterval) {
  // A Friday, so it is in week 1 when the first week holds 1 January. It falls in week 53 of 2020
  // with Monday weeks needing four days in the year, and in week 52 with Sunday weeks needing a
  // full week. Monday 4 January then starts week 1.
  const Value newYear2021 = DateTime(2021, 1, 1);  // a Friday
  // 29 February is day 31 + 29 = 60 of the year, and week 9 when Sunday weeks are counted from 1
  // January.
  ExpectCalls({
      {"DatePart", {Text("yyyy"), kMoment}, Int(2024)},
      {"DatePart", {Text("q"), kMoment}, Int(1)},
      {"DatePart", {Text("M"), kMoment}, Int(2)},
      {"DatePart", {Text("y"), kMoment}, Int(60)},
      {"DatePart", {Text("d"), kMoment}, Int(29)},
      {"DatePart", {Text("w"), kMoment}, Int(5)},
      {"DatePart", {Text("w"), kMoment, Lng(2)}, Int(4)},
      {"DatePart", {Text("ww"), kMoment}, Int(9)},
      {"DatePart", {Text("h"), kMoment}, Int(14)},
      {"DatePart", {Text("n"), kMoment}, Int(5)},
      {"DatePart", {Text("s"), kMoment}, Int(9)},
      {"DatePart", {Text("ww"), newYear2021}, Int(1)},
      {"DatePart", {Text("ww"), newYear2021, Lng(2), Lng(2)}, Int(53)},
      {"DatePart", {Text("ww"), newYear2021, Lng(1), Lng(3)}, Int(52)},
      {"DatePart", {Text("ww"), DateTime(2021, 1, 4), Lng(2), Lng(2)}, Int(1)},
      {"DatePart", {Text("ww"), DateTime(2024, 12, 31), Lng(2), Lng(2)}, Int(53)},
      {"DatePart", {Text("d"), Text("31/12/2024")}, Int(31)},
      {"DatePart", {Text("d"), Null()}, Null()},
  });
  ExpectErrors({
      {"DatePart", {Text("x"), kMoment}, 5},
      {"DatePart", {Text("ww"), kMoment, Lng(1), Lng(4)}, 5},
      {"DatePart", {Text("d"), Text("abc")}, 13},
  });
}

}  // namespace
