// DateAdd and DateDiff with the intervals "yyyy" (years), "q" (quarters),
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
  constexpr qint32 kLastFirstWeekSetting = 3;
  const Interval interval = IntervalArgument(args[0]);
  const int firstDay = FirstDayOfWeekArgument(args, 3);
  if (Given(args, 4)) {
    const qint32 firstWeek = LongArgument(args[4]);
    if (firstWeek < 0 || firstWeek > kLastFirstWeekSetting) throw RuntimeError(errors::kInvalidCall);
  }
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

constexpr BuiltinFunction kFunctions[] = {
    {"DateAdd", 3, 3, DateAdd},
    {"DateDiff", 3, 5, DateDiff},
};

}  // namespace

std::span<const BuiltinFunction> DateIntervalFunctions() { return kFunctions; }

}  // namespace script::builtins
