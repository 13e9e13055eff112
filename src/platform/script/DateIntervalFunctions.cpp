// DateAdd, DateDiff and DatePart with the intervals "yyyy" (years), "q" (quarters),
// "m" (months), "y", "d" and "w" (days), "ww" (weeks), "h" (hours), "n"
// (minutes) and "s" (seconds), in either letter case; any other interval is
// ScriptError 5.
#include <algorithm>
#include <limits>

#include "platform/db/JetDates.h"
#include "platform/script/BuiltinSupport.h"
#include "platform/script/Conversions.h"
#include "platform/script/RuntimeErrors.h"

namespace script::builtins {
namespace {

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

constexpr struct {
  const char* text;
  Interval interval;
} kIntervals[] = {
    {"yyyy", Interval::Year}, {"q", Interval::Quarter}, {"m", Interval::Month}, {"y", Interval::DayOfYear},
    {"d", Interval::Day},     {"w", Interval::Weekday}, {"ww", Interval::Week}, {"h", Interval::Hour},
    {"n", Interval::Minute},  {"s", Interval::Second},
};

constexpr int kMonthsPerYear = 12;
constexpr int kMonthsPerQuarter = 3;
constexpr int kDaysPerWeek = 7;
constexpr qint64 kSecondsPerHour = 3600;
constexpr qint64 kSecondsPerMinute = 60;

Interval IntervalArgument(const Value& value) {
  const QString text = TextArgument(value);
  for (const auto& entry : kIntervals)
    if (text.compare(QLatin1String(entry.text), Qt::CaseInsensitive) == 0) return entry.interval;
  throw RuntimeError(errors::kInvalidCall);
}

// The first week of the year: vbUseSystem (0) and vbFirstJan1 (1), the week
// of 1 January; vbFirstFourDays (2), the first with four days in the year;
// vbFirstFullWeek (3), the first wholly in the year. Others are ScriptError 5.
enum class FirstWeek { Jan1 = 1, FourDays = 2, FullWeek = 3 };

FirstWeek FirstWeekArgument(const Arguments& args, size_t index) {
  if (!Given(args, index)) return FirstWeek::Jan1;
  const qint32 setting = LongArgument(args[index]);
  if (setting < 0 || setting > static_cast<qint32>(FirstWeek::FullWeek)) throw RuntimeError(errors::kInvalidCall);
  return setting == 0 ? FirstWeek::Jan1 : static_cast<FirstWeek>(setting);
}

// The day week 1 of the year starts on.
qint64 FirstWeekStart(int year, int firstDay, FirstWeek firstWeek) {
  constexpr int kDaysForFirstWeek = 4;
  const qint64 january1 = db::DayOf(year, 1, 1);
  const int weekday = db::WeekdayOf(january1, firstDay);
  const qint64 weekStart = january1 - (weekday - 1);
  switch (firstWeek) {
    case FirstWeek::Jan1: return weekStart;
    case FirstWeek::FourDays:
      return kDaysPerWeek - (weekday - 1) >= kDaysForFirstWeek ? weekStart : weekStart + kDaysPerWeek;
    case FirstWeek::FullWeek: return weekday == 1 ? january1 : weekStart + kDaysPerWeek;
  }
  return weekStart;
}

// The week of the year a day falls in; a day before the year's week 1
// belongs to the last week of the year before.
int WeekOfYear(qint64 day, int firstDay, FirstWeek firstWeek) {
  int year = db::CalendarOf(day).year;
  qint64 start = FirstWeekStart(year, firstDay, firstWeek);
  if (day < start) start = FirstWeekStart(year - 1, firstDay, firstWeek);
  return static_cast<int>((day - start) / kDaysPerWeek + 1);
}

// Adding months past the years the calendar holds is an invalid call.
db::JetDate AddMonths(const db::JetDate& date, qint64 months) {
  const auto moved = db::AddMonths(date, months);
  if (!moved) throw RuntimeError(errors::kInvalidCall);
  return *moved;
}

// DateAdd(interval, number, date): the number is rounded to a whole number.
Value DateAdd(Arguments& args) {
  const Interval interval = IntervalArgument(args[0]);
  const qint64 step = LongArgument(args[1]);
  if (HoldsNull(args[2])) return Value::Null();
  const db::JetDate date = DateArgument(args[2]);
  switch (interval) {
    case Interval::Year: return DateResult(AddMonths(date, step * kMonthsPerYear));
    case Interval::Quarter: return DateResult(AddMonths(date, step * kMonthsPerQuarter));
    case Interval::Month: return DateResult(AddMonths(date, step));
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday: return DateResult({date.day + step, date.second});
    case Interval::Week: return DateResult({date.day + step * kDaysPerWeek, date.second});
    case Interval::Hour: return DateResult(db::AddSeconds(date, step * kSecondsPerHour));
    case Interval::Minute: return DateResult(db::AddSeconds(date, step * kSecondsPerMinute));
    case Interval::Second: return DateResult(db::AddSeconds(date, step));
  }
  throw RuntimeError(errors::kInvalidCall);
}

// DateDiff(interval, from, to[, first day of week[, first week of year]])
// counts the boundaries of the interval crossed from the first date to the
// second: from 31-01-2024 to 01-02-2024 is one month. "w" counts whole weeks,
// "ww" the first days of weeks; the first week of the year (0 to 3) changes
// no count.
Value DateDiff(Arguments& args) {
  const Interval interval = IntervalArgument(args[0]);
  const int firstDay = FirstDayOfWeekArgument(args, 3);
  FirstWeekArgument(args, 4);
  if (HoldsNull(args[1]) || HoldsNull(args[2])) return Value::Null();
  const db::JetDate from = DateArgument(args[1]);
  const db::JetDate to = DateArgument(args[2]);
  const db::CalendarDate a = db::CalendarOf(from.day);
  const db::CalendarDate b = db::CalendarOf(to.day);
  qint64 count = 0;
  switch (interval) {
    case Interval::Year: count = b.year - a.year; break;
    case Interval::Quarter:
      count = (b.year * 4 + (b.month - 1) / kMonthsPerQuarter) - (a.year * 4 + (a.month - 1) / kMonthsPerQuarter);
      break;
    case Interval::Month: count = (b.year * kMonthsPerYear + b.month) - (a.year * kMonthsPerYear + a.month); break;
    case Interval::DayOfYear:
    case Interval::Day: count = to.day - from.day; break;
    case Interval::Weekday: count = (to.day - from.day) / kDaysPerWeek; break;
    case Interval::Week: {
      const qint64 fromWeek = from.day - (db::WeekdayOf(from.day, firstDay) - 1);
      const qint64 toWeek = to.day - (db::WeekdayOf(to.day, firstDay) - 1);
      count = (toWeek - fromWeek) / kDaysPerWeek;
      break;
    }
    case Interval::Hour:
      count = db::FloorDivide(db::SecondsOf(to), kSecondsPerHour) - db::FloorDivide(db::SecondsOf(from), kSecondsPerHour);
      break;
    case Interval::Minute:
      count = db::FloorDivide(db::SecondsOf(to), kSecondsPerMinute) - db::FloorDivide(db::SecondsOf(from), kSecondsPerMinute);
      break;
    case Interval::Second: count = db::SecondsOf(to) - db::SecondsOf(from); break;
  }
  if (count < std::numeric_limits<qint32>::min() || count > std::numeric_limits<qint32>::max()) throw RuntimeError(errors::kOverflow);
  return Value::Long(static_cast<qint32>(count));
}

// DatePart(interval, date[, first day of week[, first week of year]]): the
// part of the date as an Integer: "w" the weekday counted from the first day
// of the week, "ww" the week of the year.
Value DatePart(Arguments& args) {
  constexpr int kFirstDayOfYear = 1;
  const Interval interval = IntervalArgument(args[0]);
  const int firstDay = FirstDayOfWeekArgument(args, 2);
  const FirstWeek firstWeek = FirstWeekArgument(args, 3);
  if (HoldsNull(args[1])) return Value::Null();
  const db::JetDate date = DateArgument(args[1]);
  const db::CalendarDate calendar = db::CalendarOf(date.day);
  int part = 0;
  switch (interval) {
    case Interval::Year: part = calendar.year; break;
    case Interval::Quarter: part = (calendar.month - 1) / kMonthsPerQuarter + 1; break;
    case Interval::Month: part = calendar.month; break;
    case Interval::DayOfYear:
      part = static_cast<int>(date.day - db::DayOf(calendar.year, 1, kFirstDayOfYear)) + 1;
      break;
    case Interval::Day: part = calendar.day; break;
    case Interval::Weekday: part = db::WeekdayOf(date.day, firstDay); break;
    case Interval::Week: part = WeekOfYear(date.day, firstDay, firstWeek); break;
    case Interval::Hour: part = static_cast<int>(date.second / kSecondsPerHour); break;
    case Interval::Minute: part = static_cast<int>(date.second / kSecondsPerMinute % kSecondsPerMinute); break;
    case Interval::Second: part = static_cast<int>(date.second % kSecondsPerMinute); break;
  }
  return Value::Integer(static_cast<qint16>(part));
}

constexpr BuiltinFunction kFunctions[] = {
    {"DateAdd", 3, 3, DateAdd},
    {"DateDiff", 3, 5, DateDiff},
    {"DatePart", 2, 4, DatePart},
};

}  // namespace

std::span<const BuiltinFunction> DateIntervalFunctions() { return kFunctions; }

}  // namespace script::builtins
