#pragma once

#include <QDate>
#include <QString>

namespace demo {

// A text date as the payroll keeps it: "dd-mm-yyyy"; "" for no date.
inline QString TextDate(const QDate& date) { return date.isValid() ? date.toString("dd-MM-yyyy") : QString(""); }

inline QDate EndOfMonth(const QDate& date) { return QDate(date.year(), date.month(), date.daysInMonth()); }

}  // namespace demo
