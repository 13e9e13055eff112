/*
 * Builds, reads and bounds dates: a year-month-day with any overflow rolled forward, a
 * day-month-year text parsed or refused, and a month's last day.
 */
#include "foundation/DateText.h"

#include <stdexcept>

#include "foundation/ShownValue.h"

namespace SystemFunction::DateText {

QDate DateSerial(int year, int month, int day) {
  const int monthCount = year * 12 + month - 1;
  // Floor division, so a negative count such as -1 gives year -1, month 12.
  const int wholeYear = monthCount >= 0 ? monthCount / 12 : (monthCount - 11) / 12;
  // Days count on from the 1st, so day 0 is the previous month's last day.
  return QDate(wholeYear, monthCount - wholeYear * 12 + 1, 1).addDays(day - 1);
}

QDate ReadDayMonthYear(const QString& text) {
  const QDate date = QDate::fromString(text, QStringLiteral("d-M-yyyy"));
  if (!date.isValid())
    throw std::invalid_argument(QStringLiteral("Type mismatch: %1 is not a date").arg(QuotedValue(text)).toStdString());
  return date;
}

QDate LastDayOfMonth(const QDate& date) { return QDate(date.year(), date.month(), date.daysInMonth()); }

}  // namespace SystemFunction::DateText
