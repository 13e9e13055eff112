#pragma once

#include <QString>

// Dates as text, written the way a Malaysian machine writes them by default.
namespace script {

// VBScript's general date: the short date (d/m/yyyy) unless the day is day 0,
// the long time (h:mm:ss AM/PM) unless the time is midnight; day 0 at
// midnight is "12:00:00 AM".
QString GeneralDateText(double serial);

// The date in one of VB's named formats ("Long Date", "Short Date", "Long
// Time", "Short Time").
QString NamedFormatDateText(double serial, const char* namedFormat);

}  // namespace script
