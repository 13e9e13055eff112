/*
 * Checks date, month-year and time texts, each with a pair of functions: the Validate form shows
 * the first refusal as a message box, the IsValid form only reports it. DateRefusal and
 * MonthYearRefusal return the message and title of the first failed check, or nothing when the
 * text passes; ShowRefusal turns that into the message box and the result.
 */
#include "foundation/DateChecks.h"

#include <QDate>
#include <optional>

#include "foundation/NumericText.h"
#include "platform/forms/Ui.h"

namespace SystemFunction {
namespace {

using NumericText::DigitsValue;
using NumericText::IsNumeric;

constexpr int kEarliestYear = 1800;

struct Refusal {
  QString message;
  QString title;
};

const QString kDateError = QStringLiteral("Date Error");
const QString kInvalidYear = QStringLiteral("Invalid Year.");
const QString kYearError = QStringLiteral("Year Error");
const QString kInvalidMonth = QStringLiteral("Invalid month.");

// The checks a month and a year share, in the order the messages must come:
// a year written with a leading zero is refused before the month is read.
std::optional<Refusal> MonthYearRefusal(const QString& month, const QString& year) {
  // "0999" is refused as a year even when the month is also wrong, since this check comes first.
  if (year.startsWith('0')) return Refusal{kInvalidYear, kYearError};
  if (!IsNumeric(month)) return Refusal{QStringLiteral("Invalid Month."), QStringLiteral("Month Error")};
  // A year must be numeric and at least 1800; "1799" gives "Invalid Year.".
  if (!IsNumeric(year) || year.toDouble() < kEarliestYear) return Refusal{kInvalidYear, kYearError};
  // A month is read as a number only when written in digits alone, so that
  // "1." or "+1" cannot pass as a month.
  const std::optional<long long> monthValue = DigitsValue(month);
  if (!monthValue || *monthValue < 1 || *monthValue > 12) return Refusal{kInvalidMonth, kDateError};
  return std::nullopt;
}

std::optional<Refusal> DateRefusal(const QString& text) {
  const QString invalidDate = QStringLiteral("Invalid date.");
  // The length must be exactly 10, so "1-1-2024" is refused before any part is read.
  if (text.size() != 10) return Refusal{invalidDate, kDateError};
  const QString day = text.left(2);
  const QString month = text.mid(3, 2);
  const QString year = text.right(4);
  if (!IsNumeric(day)) return Refusal{invalidDate, kDateError};
  if (auto refusal = MonthYearRefusal(month, year)) return refusal;

  // The month has passed the digits-only check above, so toInt reads it as written.
  const int monthValue = month.toInt();
  const int yearValue = year.toInt();
  // This gives the last day of the month for that year: 02-2024 gives 29 and 02-2023 gives 28.
  const int lastDay = QDate(yearValue, monthValue, 1).daysInMonth();
  const std::optional<long long> dayValue = DigitsValue(day);
  if (dayValue && *dayValue >= 1 && *dayValue <= lastDay) return std::nullopt;
  QString message = QStringLiteral("Invalid day for month. Max days = %1").arg(lastDay);
  // "30-02-2024" gives "Invalid day for month. Max days = 29 (Leap year)"; the note appears only
  // for February of a leap year.
  if (monthValue == 2 && QDate::isLeapYear(yearValue)) message += QStringLiteral(" (Leap year)");
  return Refusal{message, kDateError};
}

// True means the text passed; otherwise the message is shown once and false is returned.
bool ShowRefusal(const std::optional<Refusal>& refusal) {
  if (!refusal) return true;
  forms::Ui::Current().MsgBox(refusal->message, forms::vbCritical, refusal->title);
  return false;
}

}  // namespace

bool ValidateDate(const QString& dateText) { return ShowRefusal(DateRefusal(dateText)); }

bool IsValidDate(const QString& dateText) { return !DateRefusal(dateText); }

bool ValidateMonthYear(const QString& monthYearText) {
  // The month is the first two characters and the year the last four, so for "03-2024" the middle
  // separator is never looked at.
  return ShowRefusal(MonthYearRefusal(monthYearText.left(2), monthYearText.right(4)));
}

bool IsValidMonthYear(const QString& monthYearText) {
  return !MonthYearRefusal(monthYearText.left(2), monthYearText.right(4));
}

bool IsValidTime(const QString& timeText) {
  const std::optional<long long> hours = DigitsValue(timeText.left(2));
  const std::optional<long long> minutes = DigitsValue(timeText.right(2));
  // Hours are the first two characters and minutes the last two, and the third character must be
  // ":": "23:59" passes, "24:00" and "9:30" do not.
  return hours && minutes && *hours <= 23 && *minutes < 60 && timeText.size() > 2 && timeText[2] == ':';
}

bool ValidateTime(const QString& timeText) {
  if (IsValidTime(timeText)) return true;
  forms::Ui::Current().MsgBox(QStringLiteral("Invalid time format."), forms::vbInformation,
                              QStringLiteral("Invalid Time"));
  return false;
}

}  // namespace SystemFunction
