/*
 * Dates as Jet holds them: a JetDate is a signed day count from day 0, 30 December 1899, plus a
 * second within that day. DayOf and CalendarOf convert between day counts and calendar dates, and
 * the arithmetic helpers work on those counts. DateOf sends numbers to DateFromSerial and text to
 * ParseDateText. ParseDateText tries the fixed stored forms first; otherwise Split breaks the text
 * into numbers, a month name and a time, ResolveDay picks a reading and ResolveSecond checks the
 * time. WriteIsoDate turns a JetDate back into stored text.
 */
#include "platform/db/JetDates.h"

#include <algorithm>
#include <cmath>

#include "platform/winenv/Clock.h"

namespace db {

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

namespace {

// Days from 1 January 1970 to 30 December 1899, day 0 of the serial dates.
constexpr int64_t kSerialEpochFromUnix = -25569;
// These are the year bounds that IsCalendarDate and InJetRange accept.
constexpr int kMinimumYear = 100;
constexpr int kMaximumYear = 9999;
// Two-digit years below this are of the 2000s, the others of the 1900s.
constexpr int kTwoDigitYearPivot = 30;

// Rounds toward negative infinity: FloorDiv(-1, 400) is -1, whereas -1 / 400 is 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A full English name or its first three letters ("Sept" too, for September).
bool NamesOne(std::string_view word, std::string_view name) {
  // The prefix form needs three or four letters, so "Sept" names September and "Ma" names nothing.
  return SameLetters(word, name) || (word.size() >= 3 && word.size() <= 4 && SameLetters(word, name.substr(0, word.size())));
}

// Months are tried in calendar order, and 0 means the word names none.
int MonthOfName(std::string_view word) {
  for (int m = 0; m < 12; ++m)
    if (NamesOne(word, kMonthNames[m])) return m + 1;
  return 0;
}

bool IsDayName(std::string_view word) {
  for (const char* name : kDayNames)
    if (NamesOne(word, name)) return true;
  return false;
}

// The words and numbers of a date text, before deciding which number is which.
struct DateWords {
  // Holds up to three date numbers, in the order written.
  int numbers[3] = {};
  // Digit counts keep the width as written, so "05" and "2025" differ from 5 and 25 for
  // LooksLikeYear and FullYear.
  int digitCounts[3] = {};
  int numberCount = 0;
  // 1 to 12 from a month name, or 0 when there is none.
  int monthName = 0;
  bool hasTime = false;
  int hour = 0, minute = 0, second = 0;
  int halfDay = 0;  // 0 none, 1 AM, 2 PM
};

bool ReadNumber(std::string_view text, size_t& i, int& value, int& digits) {
  value = 0;
  digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    // A tenth digit fails the read, which keeps the value within int.
    if (digits == 9) return false;
    value = value * 10 + (text[i] - '0');
  }
  // False when no digit stood at i; otherwise i is left just after the last digit read.
  return digits > 0;
}

// "hh:mm[:ss[.fff]]" after the hour has been read.
bool ReadTime(std::string_view text, size_t& i, DateWords& words) {
  int digits = 0;
  // Steps over the colon that ended the hour.
  ++i;
  if (!ReadNumber(text, i, words.minute, digits)) return false;
  if (i < text.size() && text[i] == ':') {
    ++i;
    // Seconds are optional, and the range checks on minute and second are left to ResolveSecond.
    if (!ReadNumber(text, i, words.second, digits)) return false;
    // Fractions of a second are dropped.
    if (i < text.size() && text[i] == '.') {
      ++i;
      while (i < text.size() && IsDigit(text[i])) ++i;
    }
  }
  return true;
}

bool NextWordIsHalfDay(std::string_view text, size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  size_t end = i;
  while (end < text.size() && IsLetter(text[end])) ++end;
  // The whole run of letters is compared, so "5 April" is no time while "5 PM" and "5 p" are.
  const std::string_view word = text.substr(i, end - i);
  return SameLetters(word, "am") || SameLetters(word, "pm") || SameLetters(word, "a") || SameLetters(word, "p");
}

bool Split(std::string_view text, DateWords& words) {
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == ',' || c == '-' || c == '/' || c == '.' || c == '\t') {
      ++i;
    } else if (IsDigit(c)) {
      int value = 0, digits = 0;
      if (!ReadNumber(text, i, value, digits)) return false;
      const bool timeFollows = i < text.size() && text[i] == ':';
      // A number followed by a colon or by AM/PM is the hour. A second number followed by a colon
      // fails.
      if (timeFollows || (!words.hasTime && NextWordIsHalfDay(text, i))) {
        if (words.hasTime) return false;
        words.hasTime = true;
        words.hour = value;
        if (timeFollows && !ReadTime(text, i, words)) return false;
      } else {
        // A fourth date number fails.
        if (words.numberCount == 3) return false;
        words.numbers[words.numberCount] = value;
        words.digitCounts[words.numberCount++] = digits;
      }
    } else if (IsLetter(c)) {
      size_t end = i;
      while (end < text.size() && IsLetter(text[end])) ++end;
      const std::string_view word = text.substr(i, end - i);
      i = end;
      // AM or PM counts only after the time, and only once.
      if (words.hasTime && words.halfDay == 0 && (SameLetters(word, "am") || SameLetters(word, "a"))) {
        words.halfDay = 1;
      } else if (words.hasTime && words.halfDay == 0 && (SameLetters(word, "pm") || SameLetters(word, "p"))) {
        words.halfDay = 2;
      } else if (const int month = MonthOfName(word); month != 0 && words.monthName == 0) {
        words.monthName = month;
      } else if (!(SameLetters(word, "t") && i < text.size() && IsDigit(text[i])) && !IsDayName(word)) {
        return false;  // "T" of "2025-03-05T10:00:00" and weekday names are passed over
      }
    } else {
      // Any other character, such as a colon with no hour before it, fails.
      return false;
    }
  }
  return true;
}

// A number of three or more digits, or above 31, cannot be a day: 2025 and 45 look like years, 25
// does not.
bool LooksLikeYear(int value, int digits) { return digits >= 3 || value > 31; }

int FullYear(int value, int digits) {
  if (digits > 2) return value;
  // 25 becomes 2025 and 45 becomes 1945. Three digits are taken as written, so "025" is year 25
  // and then fails IsCalendarDate.
  return value < kTwoDigitYearPivot ? 2000 + value : 1900 + value;
}

bool IsCalendarDate(int year, int month, int day) {
  return year >= kMinimumYear && year <= kMaximumYear && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

// Used for texts that name no year, such as "5 Mar" or "3/5".
int CurrentYear() { return winenv::Clock::Now().date().year(); }

// The day the numbers and month name of a text name; nothing when they name none.
std::optional<int64_t> ResolveDay(const DateWords& w) {
  const int* n = w.numbers;
  const int* d = w.digitCounts;
  int year = 0, month = 0, day = 0;
  // Each reading tried in turn; the first that is a calendar date wins.
  auto tryReading = [&](int y, int m, int dd) {
    // month != 0 means an earlier reading already won, so later readings are ignored.
    if (month != 0 || !IsCalendarDate(y, m, dd)) return;
    year = y;
    month = m;
    day = dd;
  };
  if (w.monthName != 0) {
    // "2025 Mar 5" reads 2025 as the year; "5 Mar 2025" fails this test and takes the next line.
    if (w.numberCount == 2 && LooksLikeYear(n[0], d[0])) tryReading(FullYear(n[0], d[0]), w.monthName, n[1]);
    if (w.numberCount == 2) tryReading(FullYear(n[1], d[1]), w.monthName, n[0]);
    // A lone number that looks like a year gives the 1st of the month, so "Mar 2025" is 1 March
    // 2025. Otherwise the number is the day, so "Mar 5" is 5 March of the current year.
    if (w.numberCount == 1 && LooksLikeYear(n[0], d[0])) tryReading(FullYear(n[0], d[0]), w.monthName, 1);
    if (w.numberCount == 1) tryReading(CurrentYear(), w.monthName, n[0]);
  } else if (w.numberCount == 3) {
    if (LooksLikeYear(n[0], d[0])) {
      // Year first tries month then day, then day then month, so "2025/13/5" becomes 13 May 2025.
      tryReading(FullYear(n[0], d[0]), n[1], n[2]);
      tryReading(FullYear(n[0], d[0]), n[2], n[1]);
    }
    // With the year last, day first is tried before month first. "3/5/2025" is 3 May 2025, and
    // "5/13/2025" has no month 13, so it becomes 13 May 2025.
    tryReading(FullYear(n[2], d[2]), n[1], n[0]);
    tryReading(FullYear(n[2], d[2]), n[0], n[1]);
  } else if (w.numberCount == 2) {
    // Two numbers, one of them a year, give the 1st of the other as month: "3/2025" and "2025/3"
    // are both 1 March 2025.
    if (LooksLikeYear(n[1], d[1])) tryReading(FullYear(n[1], d[1]), n[0], 1);
    if (LooksLikeYear(n[0], d[0])) tryReading(FullYear(n[0], d[0]), n[1], 1);
    if (!LooksLikeYear(n[0], d[0]) && !LooksLikeYear(n[1], d[1])) {
      // When neither number is a year, the current year is used, day first, so "3/5" is 3 May.
      tryReading(CurrentYear(), n[1], n[0]);
      tryReading(CurrentYear(), n[0], n[1]);
    }
  } else if (w.numberCount == 0 && w.hasTime) {
    return 0;  // a time alone is a time of day 0
  }
  // No reading was a calendar date, or the numbers fit no pattern (one number without a month
  // name, or none without a time).
  if (month == 0) return std::nullopt;
  return DayOf(year, month, day);
}

std::optional<int> ResolveSecond(const DateWords& w) {
  // No time means midnight.
  if (!w.hasTime) return 0;
  int hour = w.hour;
  if (w.halfDay != 0) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // 12 AM becomes hour 0, 12 PM stays 12 and 1 PM becomes 13; 13 PM fails above.
    hour = hour % 12 + (w.halfDay == 2 ? 12 : 0);
  }
  if (hour > 23 || w.minute > 59 || w.second > 59) return std::nullopt;
  return hour * 3600 + w.minute * 60 + w.second;
}

int TwoDigits(std::string_view text, size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

bool DigitsAt(std::string_view text, size_t at, size_t count) {
  for (size_t k = at; k < at + count; ++k)
    if (!IsDigit(text[k])) return false;
  return true;
}

// The stored forms "yyyy-MM-dd" and "yyyy-MM-dd HH:mm:ss", read without the general reader.
std::optional<JetDate> ParseStoredForm(std::string_view text) {
  // Positions are fixed, so "2025-3-5" fails here and goes to the general reader.
  if ((text.size() != 10 && text.size() != kIsoDateLength) || text[4] != '-' || text[7] != '-' ||
      !DigitsAt(text, 0, 4) || !DigitsAt(text, 5, 2) || !DigitsAt(text, 8, 2))
    return std::nullopt;
  // The four year digits are read as two pairs.
  const int year = TwoDigits(text, 0) * 100 + TwoDigits(text, 2);
  const int month = TwoDigits(text, 5);
  const int day = TwoDigits(text, 8);
  if (!IsCalendarDate(year, month, day)) return std::nullopt;
  JetDate date{DayOf(year, month, day), 0};
  // A date alone is midnight.
  if (text.size() == 10) return date;
  if (text[10] != ' ' || text[13] != ':' || text[16] != ':' || !DigitsAt(text, 11, 2) || !DigitsAt(text, 14, 2) ||
      !DigitsAt(text, 17, 2))
    return std::nullopt;
  const int hour = TwoDigits(text, 11);
  const int minute = TwoDigits(text, 14);
  const int second = TwoDigits(text, 17);
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  date.second = hour * 3600 + minute * 60 + second;
  return date;
}

// Fills width digits from the right, with leading zeros: value 7 at width 2 writes "07".
void WriteDigits(char* out, int value, int width) {
  for (int k = width - 1; k >= 0; --k) {
    out[k] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

}  // namespace

int64_t DayOf(int year, int month, int day) {
  // Days from civil, counting years from March so that the leap day is last.
  const int64_t y = year - (month <= 2 ? 1 : 0);
  // FloorDiv keeps years before year 0 in the right 400-year block, leaving yearOfEra between 0
  // and 399.
  const int64_t era = FloorDiv(y, 400);
  const int64_t yearOfEra = y - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Subtracting kSerialEpochFromUnix moves the origin to day 0: DayOf(1899, 12, 30) is 0 and
  // DayOf(1970, 1, 1) is 25569.
  return era * 146097 + dayOfEra - 719468 - kSerialEpochFromUnix;
}

CalendarDate CalendarOf(int64_t day) {
  // The inverse of DayOf: CalendarOf(0) is 30 December 1899, and CalendarOf(DayOf(y, m, d)) gives
  // y, m, d back.
  const int64_t z = day + kSerialEpochFromUnix + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t dayOfEra = z - era * 146097;
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  CalendarDate date;
  date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  // Months counted from March are mapped back, so January and February belong to the following
  // year, hence the +1 below.
  date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // month must be 1 to 12, since it indexes kDays; 1900 is no leap year, while 2000 is.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

bool InJetRange(int64_t day) {
  // Days before day 0, back to 1 January 100, are in range, so negative day counts are valid.
  return day >= DayOf(kMinimumYear, 1, 1) && day <= DayOf(kMaximumYear, 12, 31);
}

int WeekdayOf(int64_t day, int firstDayOfWeek) {
  // Day 0 was a Saturday, the 7th day of a week that starts on Sunday.
  const int sundayBased = static_cast<int>(((day + 6) % 7 + 7) % 7);  // 0 = Sunday
  // firstDayOfWeek 1 counts from Sunday and 2 from Monday, so day 0, a Saturday, is 7 under 1 and
  // 6 under 2. The +7 and % 7 keep negative days within 0 to 6.
  return (sundayBased - (firstDayOfWeek - 1) + 7) % 7 + 1;
}

int DayOfYear(int64_t day) {
  // 1 January gives 1.
  return static_cast<int>(day - DayOf(CalendarOf(day).year, 1, 1)) + 1;
}

namespace {
constexpr int kMonthsPerYear = 12;
}

int64_t FloorDivide(int64_t dividend, int64_t divisor) {
  // Rounds toward negative infinity as FloorDiv does, e.g. FloorDivide(-1, 12) is -1.
  return dividend / divisor - ((dividend % divisor != 0) && ((dividend < 0) != (divisor < 0)));
}

// Seconds from midnight of day 0, negative for days before it.
int64_t SecondsOf(const JetDate& date) { return date.day * kSecondsPerDay + date.second; }

JetDate AddSeconds(const JetDate& date, int64_t seconds) {
  const int64_t total = SecondsOf(date) + seconds;
  // Floor division keeps the second of the day non-negative: one second before midnight of day 0
  // is day -1, at the last second of that day.
  const int64_t day = FloorDivide(total, kSecondsPerDay);
  return JetDate{day, static_cast<int>(total - day * kSecondsPerDay)};
}

std::optional<JetDate> AddMonths(const JetDate& date, int64_t months) {
  const CalendarDate c = CalendarOf(date.day);
  const int64_t total = static_cast<int64_t>(c.year) * kMonthsPerYear + (c.month - 1) + months;
  const int64_t year = FloorDivide(total, kMonthsPerYear);
  // Years outside 1 to 10000 give nothing.
  if (year < 1 || year > 10000) return std::nullopt;
  const int month = static_cast<int>(total - year * kMonthsPerYear) + 1;
  // The day is clamped to the month's length, so 31 January plus one month is 28 February, or 29
  // in a leap year. Negative months also work: March 2025 minus 3 is December 2024.
  const int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
  return JetDate{DayOf(static_cast<int>(year), month, day), date.second};
}

std::optional<int64_t> SerialDay(int64_t year, int64_t month, int64_t day) {
  constexpr int64_t kTwoDigitYearPivot = 30;
  // Years 0 to 99 use the same pivot as two-digit text: 25 is 2025 and 45 is 1945.
  if (year >= 0 && year < 100) year += year < kTwoDigitYearPivot ? 2000 : 1900;
  // Months outside 1 to 12 roll into neighbouring years, and day is an offset from the 1st. (2025,
  // 13, 1) is 1 January 2026, and (2025, 3, 0) is 28 February 2025.
  const int64_t months = year * kMonthsPerYear + month - 1;
  const int64_t wholeYears = FloorDivide(months, kMonthsPerYear);
  if (wholeYears < 0 || wholeYears > 10000) return std::nullopt;
  const int monthOfYear = static_cast<int>(months - wholeYears * kMonthsPerYear) + 1;
  return DayOf(static_cast<int>(wholeYears), monthOfYear, 1) + day - 1;
}

std::optional<JetDate> ParseDateText(std::string_view text) {
  // Stored forms are read directly; all other text goes through Split and the two resolvers.
  if (auto stored = ParseStoredForm(text)) return stored;
  DateWords words;
  if (!Split(text, words)) return std::nullopt;
  const auto day = ResolveDay(words);
  const auto second = ResolveSecond(words);
  // Both the day and the time must read.
  if (!day || !second) return std::nullopt;
  return JetDate{*day, *second};
}

std::optional<JetDate> DateFromSerial(double serial) {
  // Non-finite serials, and magnitudes above ten million days, give nothing before the cast to an
  // integer.
  if (!std::isfinite(serial) || std::fabs(serial) > 1e7) return std::nullopt;
  // Before day 0 the whole part is the day and the fraction still counts forward into it.
  JetDate date{static_cast<int64_t>(std::trunc(serial)), 0};
  date.second = static_cast<int>(std::llround(std::fabs(serial - std::trunc(serial)) * kSecondsPerDay));
  // A fraction that rounds to a whole day carries one day away from zero, so 1.9999999 becomes day
  // 2, second 0.
  if (date.second == kSecondsPerDay) {
    date.second = 0;
    date.day += serial < 0 ? -1 : 1;
  }
  // The result must fall between 1 January 100 and 31 December 9999.
  if (!InJetRange(date.day)) return std::nullopt;
  return date;
}

double SerialOf(const JetDate& date) {
  const double fraction = static_cast<double>(date.second) / kSecondsPerDay;
  // The inverse of DateFromSerial: the fraction is subtracted for negative days, so day -1 at noon
  // is -1.5.
  return date.day < 0 ? static_cast<double>(date.day) - fraction : static_cast<double>(date.day) + fraction;
}

std::optional<JetDate> DateOf(const JetValue& value) {
  switch (value.kind) {
    // Text is parsed, and whole numbers are serials with no fraction; Null gives nothing.
    case JetValue::Kind::Text: return ParseDateText(value.text);
    case JetValue::Kind::Integer: return DateFromSerial(static_cast<double>(value.integer));
    case JetValue::Kind::Real: return DateFromSerial(value.real);
    case JetValue::Kind::Null: break;
  }
  return std::nullopt;
}

void WriteIsoDate(const JetDate& date, char* out) {
  // Writes 19 characters, "yyyy-MM-dd HH:mm:ss", with no terminating null, so out must have room
  // for them.
  const CalendarDate c = CalendarOf(date.day);
  WriteDigits(out, c.year, 4);
  out[4] = '-';
  WriteDigits(out + 5, c.month, 2);
  out[7] = '-';
  WriteDigits(out + 8, c.day, 2);
  out[10] = ' ';
  WriteDigits(out + 11, date.second / 3600, 2);
  out[13] = ':';
  WriteDigits(out + 14, date.second / 60 % 60, 2);
  out[16] = ':';
  WriteDigits(out + 17, date.second % 60, 2);
}

}  // namespace db
