// Jet's date functions: Year, Month, Day, Weekday, DateSerial, DateValue,
// CDate, DateDiff, DateAdd, Now and Date. Dates come back as the stored text
// "yyyy-MM-dd HH:mm:ss"; a text that is no date is VB's "Type mismatch".
#include <algorithm>
#include <cstdlib>

#include "platform/db/JetFunctionSupport.h"
#include "platform/winenv/Clock.h"

namespace db::jet {
namespace {

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// The interval texts of DateDiff and DateAdd, in either letter case.
std::optional<Interval> IntervalOf(std::string_view text) {
  static constexpr struct {
    std::string_view text;
    Interval interval;
  } kIntervals[] = {
      {"yyyy", Interval::Year}, {"q", Interval::Quarter},   {"m", Interval::Month}, {"y", Interval::DayOfYear},
      {"d", Interval::Day},     {"w", Interval::Weekday},   {"ww", Interval::Week}, {"h", Interval::Hour},
      {"n", Interval::Minute},  {"s", Interval::Second},
  };
  // Unknown text gives nullopt, which IntervalArgument turns into an invalid-argument error.
  for (const auto& entry : kIntervals)
    if (SameLetters(text, entry.text)) return entry.interval;
  return std::nullopt;
}

// The interval argument; false when the result is already set.
bool IntervalArgument(sqlite3_context* context, sqlite3_value* argument, Interval& interval) {
  const JetValue value = ReadValue(argument);
  // A Null interval makes the whole call Null, but a non-text interval such as a number is an
  // error.
  if (value.IsNull()) {
    sqlite3_result_null(context);
    return false;
  }
  const auto known = value.kind == JetValue::Kind::Text ? IntervalOf(value.text) : std::nullopt;
  if (!known) {
    ResultError(context, kInvalidArgument);
    return false;
  }
  interval = *known;
  return true;
}

// The first day of the week of Weekday and DateDiff: 1 (Sunday) to 7; 0 is
// the machine's, Sunday.
bool FirstDayArgument(sqlite3_context* context, int argc, sqlite3_value** argv, int at, int& firstDay) {
  firstDay = 1;
  // argc <= at means the argument was not given, so Sunday stays the default.
  if (argc <= at) return true;
  int64_t given = 0;
  if (!WholeArgument(context, argv[at], given)) return false;
  // Only 0 to 7 pass: 8 or -1 is an invalid argument, and 0 is then taken as 1.
  if (given < 0 || given > 7) {
    ResultError(context, kInvalidArgument);
    return false;
  }
  firstDay = given == 0 ? 1 : static_cast<int>(given);
  return true;
}


constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerWeek = 7;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerMinute = 60;
// Far enough to leave the years 100 to 9999 without overflowing a day count.
constexpr int64_t kLargestStep = 100000000;

// One wrapper per part function; each reads only argv[0], matching the arity 1 it is registered
// with.
template <int (*Part)(const JetDate&)>
void DatePart(sqlite3_context* context, int, sqlite3_value** argv) {
  JetDate date;
  if (DateArgument(context, argv[0], date)) sqlite3_result_int64(context, Part(date));
}

int YearOf(const JetDate& date) { return CalendarOf(date.day).year; }
int MonthOf(const JetDate& date) { return CalendarOf(date.day).month; }
int DayOfMonth(const JetDate& date) { return CalendarOf(date.day).day; }

// Registered with one and with two arguments; argc tells FirstDayArgument whether a first day was
// given.
void Weekday(sqlite3_context* context, int argc, sqlite3_value** argv) {
  JetDate date;
  int firstDay = 1;
  if (DateArgument(context, argv[0], date) && FirstDayArgument(context, argc, argv, 1, firstDay))
    sqlite3_result_int64(context, WeekdayOf(date.day, firstDay));
}

// Shared by DateSerial and DateAdd, whose arithmetic can carry a valid date out of the range
// InJetRange accepts.
void ResultDateInRange(sqlite3_context* context, const JetDate& date) {
  if (InJetRange(date.day))
    ResultDate(context, date);
  else
    ResultError(context, kInvalidArgument);
}

// DateSerial rolls months past December into the next years and days past a
// month's end (or before its first, day 0 being the last of the month before)
// into the next months. Two-digit years are of 2000-2029 or 1930-1999.
void DateSerial(sqlite3_context* context, int, sqlite3_value** argv) {
  int64_t year = 0, month = 0, day = 0;
  if (!WholeArgument(context, argv[0], year) || !WholeArgument(context, argv[1], month) ||
      !WholeArgument(context, argv[2], day))
    return;
  // Each part is bounded before SerialDay sees it: DateSerial(2024, 200000000, 1) is an invalid
  // argument.
  if (std::max({std::abs(year), std::abs(month), std::abs(day)}) > kLargestStep) {
    ResultError(context, kInvalidArgument);
    return;
  }
  const auto serialDay = SerialDay(year, month, day);
  if (!serialDay) {
    ResultError(context, kInvalidArgument);
    return;
  }
  // A serial date has no time of day: second 0 is midnight.
  ResultDateInRange(context, JetDate{*serialDay, 0});
}

void DateValue(sqlite3_context* context, int, sqlite3_value** argv) {
  JetDate date;
  // DateValue keeps only the day, while CDate below keeps the time as well.
  if (DateArgument(context, argv[0], date)) ResultDate(context, JetDate{date.day, 0});
}

void CDate(sqlite3_context* context, int, sqlite3_value** argv) {
  JetDate date;
  if (DateArgument(context, argv[0], date)) ResultDate(context, date);
}

// DateDiff counts the boundaries of the interval crossed from the first date
// to the second: from 31 January to 1 February is one month.
void DateDiff(sqlite3_context* context, int argc, sqlite3_value** argv) {
  Interval interval = Interval::Day;
  JetDate from, to;
  int firstDay = 1;
  // The checks run left to right and stop at the first failing argument, so no later argument is
  // read. The first day comes from argv[3] only when it was given.
  if (!IntervalArgument(context, argv[0], interval) || !DateArgument(context, argv[1], from) ||
      !DateArgument(context, argv[2], to) || !FirstDayArgument(context, argc, argv, 3, firstDay))
    return;
  const CalendarDate a = CalendarOf(from.day);
  const CalendarDate b = CalendarOf(to.day);
  int64_t count = 0;
  switch (interval) {
    // Year boundaries only: 31 December 2023 to 1 January 2024 is 1.
    case Interval::Year: count = b.year - a.year; break;
    // Quarters are numbered year*4 + (month-1)/3, so February 2024 to April 2024 is 8097 - 8096 =
    // 1.
    case Interval::Quarter: count = (b.year * 4 + (b.month - 1) / 3) - (a.year * 4 + (a.month - 1) / 3); break;
    case Interval::Month: count = (b.year * kMonthsPerYear + b.month) - (a.year * kMonthsPerYear + a.month); break;
    case Interval::DayOfYear:
    // Whole day numbers, so the time is ignored: 23:00 to 01:00 the next day is 1.
    case Interval::Day: count = to.day - from.day; break;
    // C++ division truncates toward zero: 13 days is 1, -13 days is -1.
    case Interval::Weekday: count = (to.day - from.day) / kDaysPerWeek; break;
    case Interval::Week: {
      // Each date is moved back by its weekday minus one, to the first day of its week under
      // firstDay. The difference is then a multiple of seven, and Saturday to the next Sunday with
      // firstDay 1 counts 1.
      const int64_t fromWeek = from.day - (WeekdayOf(from.day, firstDay) - 1);
      const int64_t toWeek = to.day - (WeekdayOf(to.day, firstDay) - 1);
      count = (toWeek - fromWeek) / kDaysPerWeek;
      break;
    }
    // FloorDivide counts the hour or minute boundaries crossed: 10:59:59 to 11:00:00 is 1 hour.
    case Interval::Hour: count = FloorDivide(SecondsOf(to), kSecondsPerHour) - FloorDivide(SecondsOf(from), kSecondsPerHour); break;
    case Interval::Minute:
      count = FloorDivide(SecondsOf(to), kSecondsPerMinute) - FloorDivide(SecondsOf(from), kSecondsPerMinute);
      break;
    case Interval::Second: count = SecondsOf(to) - SecondsOf(from); break;
  }
  sqlite3_result_int64(context, count);
}

void DateAdd(sqlite3_context* context, int, sqlite3_value** argv) {
  Interval interval = Interval::Day;
  int64_t step = 0;
  JetDate date;
  if (!IntervalArgument(context, argv[0], interval) || !WholeArgument(context, argv[1], step) ||
      !DateArgument(context, argv[2], date))
    return;
  // The step is bounded before it is multiplied by 12, 7 or 3600, which keeps the products far
  // inside int64.
  if (std::abs(step) > kLargestStep) {
    ResultError(context, kInvalidArgument);
    return;
  }
  std::optional<JetDate> result;
  switch (interval) {
    // Years and quarters are added as 12 and 3 months through AddMonths.
    case Interval::Year: result = AddMonths(date, step * kMonthsPerYear); break;
    case Interval::Quarter: result = AddMonths(date, step * 3); break;
    case Interval::Month: result = AddMonths(date, step); break;
    case Interval::DayOfYear:
    case Interval::Day:
    // DayOfYear, Day and Weekday all add plain days and keep the time of day.
    case Interval::Weekday: result = JetDate{date.day + step, date.second}; break;
    case Interval::Week: result = JetDate{date.day + step * kDaysPerWeek, date.second}; break;
    case Interval::Hour: result = AddSeconds(date, step * kSecondsPerHour); break;
    case Interval::Minute: result = AddSeconds(date, step * kSecondsPerMinute); break;
    case Interval::Second: result = AddSeconds(date, step); break;
  }
  // A step that AddMonths or AddSeconds rejects gives nullopt and so an error; any other result
  // still has to pass the range check.
  if (result)
    ResultDateInRange(context, *result);
  else
    ResultError(context, kInvalidArgument);
}

JetDate ClockNow() {
  const QDateTime now = winenv::Clock::Now();
  const QDate d = now.date();
  const QTime t = now.time();
  // Milliseconds are dropped: the time is whole seconds since midnight.
  return JetDate{DayOf(d.year(), d.month(), d.day()), t.hour() * 3600 + t.minute() * 60 + t.second()};
}

void Now(sqlite3_context* context, int, sqlite3_value**) { ResultDate(context, ClockNow()); }

void Today(sqlite3_context* context, int, sqlite3_value**) { ResultDate(context, JetDate{ClockNow().day, 0}); }

}  // namespace

void RegisterDateFunctions(sqlite3* handle) {
  // Each arity is its own entry, so Weekday, for example, accepts exactly one or two arguments and
  // the engine refuses any other count.
  static const ScalarEntry kFunctions[] = {
      {"Year", 1, DatePart<YearOf>},
      {"Month", 1, DatePart<MonthOf>},
      {"Day", 1, DatePart<DayOfMonth>},
      {"Weekday", 1, Weekday},
      {"Weekday", 2, Weekday},
      {"DateSerial", 3, DateSerial},
      {"DateValue", 1, DateValue},
      {"CDate", 1, CDate},
      {"DateDiff", 3, DateDiff},
      {"DateDiff", 4, DateDiff},
      {"DateDiff", 5, DateDiff},
      {"DateAdd", 3, DateAdd},
      {"Now", 0, Now, false},
      {"Date", 0, Today, false},
  };
  for (const ScalarEntry& entry : kFunctions) RegisterScalar(handle, entry);
}

}  // namespace db::jet
