#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/db/JetValues.h"

// Dates as Jet's functions see them. A moment is a day and the seconds into
// it; days count from 30 December 1899, day 0 of Jet's serial dates, so that a
// number used as a date means what it means in Jet.
namespace db {

struct JetDate {
  int64_t day = 0;
  int second = 0;
};

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

inline constexpr int kSecondsPerDay = 86400;

int64_t DayOf(int year, int month, int day);
CalendarDate CalendarOf(int64_t day);
int DaysInMonth(int year, int month);
// Jet's dates run from the year 100 to the year 9999.
bool InJetRange(int64_t day);
// 1 for the first day of the week (1 = Sunday ... 7 = Saturday) up to 7.
int WeekdayOf(int64_t day, int firstDayOfWeek);
int DayOfYear(int64_t day);

// The calendar arithmetic of VB's date functions, for the SQL functions and
// the script engine alike.
int64_t FloorDivide(int64_t dividend, int64_t divisor);
int64_t SecondsOf(const JetDate& date);
JetDate AddSeconds(const JetDate& date, int64_t seconds);
// Adding months keeps the day of the month, or the month's last day when it
// has fewer (a month after 31-01-2024 is 29-02-2024); nothing past the years
// 1 to 10000.
std::optional<JetDate> AddMonths(const JetDate& date, int64_t months);
// DateSerial's day: months past December roll into the next years and days
// past a month's end (or before its first: day 0 is the last of the month
// before) into the next months; two-digit years are 2000-2029 or 1930-1999.
// Nothing past the years 0 to 10000.
std::optional<int64_t> SerialDay(int64_t year, int64_t month, int64_t day);

// A date as text the way Jet reads it on a Malaysian machine: ISO
// "yyyy-MM-dd[ HH:mm:ss]", the day first in "05-03-2025" and "05/03/2025"
// (the month first where the day-first reading is no date), month names
// ("05-Mar-2025", "March 5, 2025"), month and year ("03-2025"), a time alone,
// "hh:mm[:ss]" with AM/PM. Two-digit years 00-29 are 2000-2029.
std::optional<JetDate> ParseDateText(std::string_view text);

std::optional<JetDate> DateFromSerial(double serial);
double SerialOf(const JetDate& date);

// A value used as a date: text as above, numbers as serial dates. Nothing for
// Null or for what is no date.
std::optional<JetDate> DateOf(const JetValue& value);

// "yyyy-MM-dd HH:mm:ss", the form dates are stored in.
inline constexpr int kIsoDateLength = 19;
void WriteIsoDate(const JetDate& date, char* out);

// English names, whatever the machine's language; January and Sunday first.
extern const char* const kMonthNames[12];
extern const char* const kDayNames[7];

}  // namespace db
