/*
 * Checks Jet's date functions as SQL functions of a fresh connection, apart from the translator.
 * Each case runs as a SELECT through JetFunctionsFixture::ExpectAll, which compares the result as
 * text: Null as "Null" and an error as its text in brackets. The cases cover how text dates are
 * read and which texts are refused, along with DateSerial's rollover, DateDiff's boundary counting
 * and DateAdd's clamping. The last test reads Now() and Date() from a clock held at a fixed time.
 */
#include <QDateTime>

#include "JetFunctionsFixture.h"
#include "platform/winenv/Clock.h"

namespace {

using JetFunctionsDateTest = JetFunctionsFixture;

// Text dates are read as on a Malaysian machine: the day first.
TEST_F(JetFunctionsDateTest, DatesAreReadFromEveryFormTheSystemStores) {
  // '12/13/2025' cannot be read day first because there is no month 13, so it gives month 12.
  // CDate of a time alone falls on 1899-12-30, where serial numbers start at 0, so 45721.5 is
  // 2025-03-05 at noon. 2025-03-05 is a Wednesday: 4 counting from Sunday, and 3 when the week
  // starts on Monday (2).
  ExpectAll({
      {"Year('2025-03-05 10:00:00')", "2025"},
      {"Month('2025-03-05')", "3"},
      {"Month('05-03-2025')", "3"},
      {"Day('05/03/2025')", "5"},
      {"Month('5-3-25')", "3"},
      {"Month('12/13/2025')", "12"},
      {"Day('05-Mar-2025')", "5"},
      {"Month('March 5, 2025')", "3"},
      {"Day('Wednesday, 5 March 2025')", "5"},
      {"Year('03-2025')", "2025"},
      {"CDate('2025-03-05T08:09:10')", "2025-03-05 08:09:10"},
      {"CDate('05/03/2025 2:30 PM')", "2025-03-05 14:30:00"},
      {"CDate('05/03/2025 12:05 am')", "2025-03-05 00:05:00"},
      {"CDate('10:30')", "1899-12-30 10:30:00"},
      {"CDate(45721.5)", "2025-03-05 12:00:00"},
      {"DateValue('05-03-2025 10:30:00')", "2025-03-05 00:00:00"},
      {"Weekday('2025-03-05')", "4"},
      {"Weekday('2025-03-05', 2)", "3"},
  });
}

TEST_F(JetFunctionsDateTest, WhatIsNoDateIsATypeMismatch) {
  // Neither order of '31-31-2025' is a valid date, February has no 30th, hour 25 does not exist,
  // and a lone number is no date for DateValue.
  ExpectAll({
      {"Year('abc')", "[Type mismatch]"},
      {"Year('')", "[Type mismatch]"},
      {"Month('31-31-2025')", "[Type mismatch]"},
      {"Day('2025-02-30')", "[Type mismatch]"},
      {"CDate('25:00')", "[Type mismatch]"},
      {"DateValue('5')", "[Type mismatch]"},
  });
}

// DateSerial rolls over: month 13 is January of the next year, day 0 the last
// day of the month before.
TEST_F(JetFunctionsDateTest, DateSerialRollsOverMonthsAndDays) {
  // 1900 is not a leap year, so its February 29 rolls to March 1, while 2000's stays. Two-digit
  // years 25 and 99 become 2025 and 1999, and year 10000 is out of range.
  ExpectAll({
      {"DateSerial(2025, 13, 1)", "2026-01-01 00:00:00"},
      {"DateSerial(2025, 3, 0)", "2025-02-28 00:00:00"},
      {"DateSerial(2024, 3, 0)", "2024-02-29 00:00:00"},
      {"DateSerial(2025, 1, 32)", "2025-02-01 00:00:00"},
      {"DateSerial(2025, 0, 1)", "2024-12-01 00:00:00"},
      {"DateSerial(2025, -1, 1)", "2024-11-01 00:00:00"},
      {"DateSerial(1900, 2, 29)", "1900-03-01 00:00:00"},
      {"DateSerial(2000, 2, 29)", "2000-02-29 00:00:00"},
      {"DateSerial(25, 1, 1)", "2025-01-01 00:00:00"},
      {"DateSerial(99, 1, 1)", "1999-01-01 00:00:00"},
      {"DateSerial('2025', '03', 5)", "2025-03-05 00:00:00"},
      {"DateSerial(10000, 1, 1)", "[Invalid procedure call or argument]"},
  });
}

// DateDiff counts the boundaries crossed, not whole intervals elapsed.
TEST_F(JetFunctionsDateTest, DateDiffCountsBoundariesCrossed) {
  // 'y' counts days, so 2024-02-28 to 03-01 crosses the leap day: 2. 'w' counts whole weeks: 13
  // days give 1. 'ww' counts week starts crossed. 2025-03-09 is a Sunday, so the 8th to the 9th
  // gives 1, while the 9th to the 15th gives 0 because the start day is not counted. With Monday
  // (2) as the first day, the 10th is crossed: 1.
  ExpectAll({
      {"DateDiff('m', '2025-01-31', '2025-02-01')", "1"},
      {"DateDiff('m', '2025-03-01', '2025-01-31')", "-2"},
      {"DateDiff('M', '05-01-2025', '05-03-2025')", "2"},
      {"DateDiff('yyyy', '2024-12-31', '2025-01-01')", "1"},
      {"DateDiff('q', '2025-03-31', '2025-04-01')", "1"},
      {"DateDiff('d', '2025-01-01 23:00:00', '2025-01-02 01:00:00')", "1"},
      {"DateDiff('y', '2024-02-28', '2024-03-01')", "2"},
      {"DateDiff('w', '2025-03-01', '2025-03-14')", "1"},
      {"DateDiff('ww', '2025-03-08', '2025-03-09')", "1"},
      {"DateDiff('ww', '2025-03-09', '2025-03-15')", "0"},
      {"DateDiff('ww', '2025-03-09', '2025-03-10', 2)", "1"},
      {"DateDiff('h', '2025-01-01 10:59:59', '2025-01-01 11:00:00')", "1"},
      {"DateDiff('n', '2025-01-01 10:00:59', '2025-01-01 10:01:00')", "1"},
      {"DateDiff('s', '2025-01-01 23:59:59', '2025-01-02 00:00:01')", "2"},
      {"DateDiff('m', DateSerial(2025, 3, 0), DateSerial(2025, 6, 0))", "3"},
      {"DateDiff('x', '2025-01-01', '2025-01-02')", "[Invalid procedure call or argument]"},
  });
}

// Adding months keeps the day, or the month's last day when it has fewer.
TEST_F(JetFunctionsDateTest, DateAddClampsToTheMonthsEnd) {
  // Going back 13 months from 2025-03-31 lands on 2024-02-31, which is clamped to the leap day 29
  // with the time kept. A quarter is 3 months, so Nov 30 becomes Feb 28. Two weeks from Dec 25
  // crosses into the next year, and 8000 years passes year 9999 and errors.
  ExpectAll({
      {"DateAdd('m', 1, '2025-01-31')", "2025-02-28 00:00:00"},
      {"DateAdd('m', 1, '2024-01-31')", "2024-02-29 00:00:00"},
      {"DateAdd('m', -13, '2025-03-31 08:00:00')", "2024-02-29 08:00:00"},
      {"DateAdd('yyyy', 1, '2024-02-29')", "2025-02-28 00:00:00"},
      {"DateAdd('q', 1, '2025-11-30')", "2026-02-28 00:00:00"},
      {"DateAdd('d', -1, '2025-03-01')", "2025-02-28 00:00:00"},
      {"DateAdd('ww', 2, '2025-12-25')", "2026-01-08 00:00:00"},
      {"DateAdd('h', 25, '2025-03-05')", "2025-03-06 01:00:00"},
      {"DateAdd('n', -1, '2025-03-05')", "2025-03-04 23:59:00"},
      {"DateAdd('s', 30, '2025-03-05 10:00:45')", "2025-03-05 10:01:15"},
      {"DateAdd('yyyy', 8000, '2025-03-05')", "[Invalid procedure call or argument]"},
  });
}

TEST_F(JetFunctionsDateTest, NowAndDateReadTheClock) {
  // Pins the clock so Now() is known. '5 Mar' has no year and takes the clock's 2025. Lowercase
  // date with an argument returns the date without a time, unlike Date().
  winenv::Clock::Fix(QDateTime(QDate(2025, 3, 5), QTime(14, 7, 9)));
  ExpectAll({
      {"Now()", "2025-03-05 14:07:09"},
      {"Date()", "2025-03-05 00:00:00"},
      {"date('2000-01-02')", "2000-01-02"},
      {"Format(Now(), 'dd-MM-yyyy')", "05-03-2025"},
      {"Format(Now(), 'hh:mm:ss')", "14:07:09"},
      {"Month('5 Mar')", "3"},
      {"Year('5 Mar')", "2025"},
  });
  // EXPECT_EQ does not return early, so the clock is released even when a case fails.
  winenv::Clock::Release();
}

}  // namespace
