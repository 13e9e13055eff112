#pragma once

#include <QString>

// Checks of the date, period and time texts that data-entry fields take.
namespace SystemFunction {

// A date "dd-mm-yyyy": day the first 2 characters, month characters 4 and 5,
// year the last 4; the separators are not tested. The year is from 1800 on
// and leap years follow the Gregorian calendar. Shows one error message when
// the text is no date.
bool ValidateDate(const QString& dateText);

// The same checks as ValidateDate, without a message.
bool IsValidDate(const QString& dateText);

// A month and year "mm-yyyy": month the first 2 characters, year the last 4;
// length and separator are not tested. Shows one error message when the text
// is no period.
bool ValidateMonthYear(const QString& monthYearText);

// The same checks as ValidateMonthYear, without a message.
bool IsValidMonthYear(const QString& monthYearText);

// A time "hh:mm" of the 24-hour clock: two digits of hours up to 23, ":" and
// two digits of minutes below 60. Shows "Invalid time format." otherwise.
bool ValidateTime(const QString& timeText);

// The same check as ValidateTime, without a message.
bool IsValidTime(const QString& timeText);

}  // namespace SystemFunction
