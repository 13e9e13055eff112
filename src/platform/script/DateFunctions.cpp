// Now, Date, Time, Timer, the parts of a date, Weekday, DateSerial,
// TimeSerial, DateValue, TimeValue, MonthName, WeekdayName and
// FormatDateTime. The parts of a Null date are Null; names are English.
#include <QDateTime>
#include <cmath>

#include "platform/db/JetDates.h"
#include "platform/script/BuiltinSupport.h"
#include "platform/script/Conversions.h"
#include "platform/script/DateText.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/winenv/Clock.h"

namespace script::builtins {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kMonthsPerYear = 12;

db::JetDate ClockMoment() {
  const QDateTime now = winenv::Clock::Now();
  const QDate date = now.date();
  const QTime time = now.time();
  return {db::DayOf(date.year(), date.month(), date.day()),
          time.hour() * kSecondsPerHour + time.minute() * kSecondsPerMinute + time.second()};
}

// Timer: the seconds since midnight, to the hundredth.
Value Timer(Arguments&) {
  constexpr double kMsPerHundredth = 10.0;
  constexpr double kHundredthsPerSecond = 100.0;
  const int ms = winenv::Clock::Now().time().msecsSinceStartOfDay();
  return Value::Double(std::floor(ms / kMsPerHundredth) / kHundredthsPerSecond);
}

Value Now(Arguments&) { return Value::Date(db::SerialOf(ClockMoment())); }
Value Today(Arguments&) { return Value::Date(db::SerialOf({ClockMoment().day, 0})); }
Value TimeOfDay(Arguments&) { return Value::Date(db::SerialOf({0, ClockMoment().second})); }

int YearOf(const db::JetDate& date) { return db::CalendarOf(date.day).year; }
int MonthOf(const db::JetDate& date) { return db::CalendarOf(date.day).month; }
int DayOfMonth(const db::JetDate& date) { return db::CalendarOf(date.day).day; }
int HourOf(const db::JetDate& date) { return date.second / kSecondsPerHour; }
int MinuteOf(const db::JetDate& date) { return date.second / kSecondsPerMinute % kSecondsPerMinute; }
int SecondOf(const db::JetDate& date) { return date.second % kSecondsPerMinute; }

template <int (*Part)(const db::JetDate&)>
Value PartOfDate(Arguments& args) {
  if (HoldsNull(args[0])) return Value::Null();
  return Value::Integer(static_cast<qint16>(Part(DateArgument(args[0]))));
}

Value Weekday(Arguments& args) {
  const int firstDay = FirstDayOfWeekArgument(args, 1);
  if (HoldsNull(args[0])) return Value::Null();
  return Value::Integer(static_cast<qint16>(db::WeekdayOf(DateArgument(args[0]).day, firstDay)));
}

// The arguments of DateSerial and TimeSerial are Integers.
qint16 IntegerArgument(const Value& value) {
  if (HoldsNull(value)) throw RuntimeError(errors::kInvalidUseOfNull);
  return ToInteger(value);
}

// DateSerial rolls months past December into the next years and days past a
// month's end (or before its first: day 0 is the last of the month before)
// into the next months: DateSerial(2024, 14, 1) is 1-2-2025. Years 0 to 29
// are 2000 to 2029, 30 to 99 are 1930 to 1999.
Value DateSerial(Arguments& args) {
  const auto day = db::SerialDay(IntegerArgument(args[0]), IntegerArgument(args[1]), IntegerArgument(args[2]));
  if (!day) throw RuntimeError(errors::kInvalidCall);
  return DateResult({*day, 0});
}

// TimeSerial rolls seconds into minutes, minutes into hours and hours into
// days: TimeSerial(25, 0, 0) is 1:00:00 AM of day 1.
Value TimeSerial(Arguments& args) {
  const qint64 seconds = static_cast<qint64>(IntegerArgument(args[0])) * kSecondsPerHour +
                         static_cast<qint64>(IntegerArgument(args[1])) * kSecondsPerMinute + IntegerArgument(args[2]);
  const qint64 day = db::FloorDivide(seconds, db::kSecondsPerDay);
  return DateResult({day, static_cast<int>(seconds - day * db::kSecondsPerDay)});
}

Value DateValue(Arguments& args) {
  if (HoldsNull(args[0])) throw RuntimeError(errors::kInvalidUseOfNull);
  return Value::Date(db::SerialOf({DateArgument(args[0]).day, 0}));
}

// TimeValue: the time of day alone (day 0); Null stays Null.
Value TimeValue(Arguments& args) {
  if (HoldsNull(args[0])) return Value::Null();
  return Value::Date(db::SerialOf({0, DateArgument(args[0]).second}));
}

// WeekdayName(weekday[, abbreviated[, first day of week]]): the weekday
// counts from the first day of the week (Sunday when not given).
Value WeekdayName(Arguments& args) {
  constexpr int kDaysPerWeek = 7;
  const qint32 weekday = LongArgument(args[0]);
  const bool abbreviated = Given(args, 1) && ToBoolean(args[1]);
  const int firstDay = FirstDayOfWeekArgument(args, 2);
  if (weekday < 1 || weekday > kDaysPerWeek) throw RuntimeError(errors::kInvalidCall);
  const QString name = QString::fromLatin1(db::kDayNames[(weekday - 1 + firstDay - 1) % kDaysPerWeek]);
  return Value::String(abbreviated ? name.left(3) : name);
}

Value MonthName(Arguments& args) {
  const qint32 month = LongArgument(args[0]);
  if (month < 1 || month > kMonthsPerYear) throw RuntimeError(errors::kInvalidCall);
  const bool abbreviated = Given(args, 1) && ToBoolean(args[1]);
  const QString name = QString::fromLatin1(db::kMonthNames[month - 1]);
  return Value::String(abbreviated ? name.left(3) : name);
}

// FormatDateTime(date[, format]): vbGeneralDate (0), vbLongDate (1),
// vbShortDate (2), vbLongTime (3) or vbShortTime (4).
Value FormatDateTime(Arguments& args) {
  static constexpr const char* kNamedFormats[] = {nullptr, "Long Date", "Short Date", "Long Time", "Short Time"};
  const double serial = ToDate(args[0]);
  const qint32 format = Given(args, 1) ? LongArgument(args[1]) : 0;
  if (format < 0 || format > 4) throw RuntimeError(errors::kInvalidCall);
  if (format == 0) return Value::String(GeneralDateText(serial));
  return Value::String(NamedFormatDateText(serial, kNamedFormats[format]));
}

constexpr BuiltinFunction kFunctions[] = {
    {"Now", 0, 0, Now},
    {"Timer", 0, 0, Timer},
    {"Date", 0, 0, Today},
    {"Time", 0, 0, TimeOfDay},
    {"Year", 1, 1, PartOfDate<YearOf>},
    {"Month", 1, 1, PartOfDate<MonthOf>},
    {"Day", 1, 1, PartOfDate<DayOfMonth>},
    {"Hour", 1, 1, PartOfDate<HourOf>},
    {"Minute", 1, 1, PartOfDate<MinuteOf>},
    {"Second", 1, 1, PartOfDate<SecondOf>},
    {"Weekday", 1, 2, Weekday},
    {"DateSerial", 3, 3, DateSerial},
    {"TimeSerial", 3, 3, TimeSerial},
    {"DateValue", 1, 1, DateValue},
    {"TimeValue", 1, 1, TimeValue},
    {"MonthName", 1, 2, MonthName},
    {"WeekdayName", 1, 3, WeekdayName},
    {"FormatDateTime", 1, 2, FormatDateTime},
};

}  // namespace

std::span<const BuiltinFunction> DateFunctions() { return kFunctions; }

}  // namespace script::builtins
