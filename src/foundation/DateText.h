#pragma once

#include <QDate>
#include <QString>

// Dates the system writes and reads as text.
namespace SystemFunction::DateText {

inline const QString kDayMonthYear = QStringLiteral("dd-MM-yyyy");

// The date of year, month and day, rolling a month or day out of range over
// into the next (the 29th of February of 2025 is the 1st of March).
QDate DateSerial(int year, int month, int day);

// A "dd-MM-yyyy" text (one-digit day or month allowed) as a date. Throws
// std::invalid_argument when it is none.
QDate ReadDayMonthYear(const QString& text);

// The last day of the date's month.
QDate LastDayOfMonth(const QDate& date);

}  // namespace SystemFunction::DateText
