#pragma once

#include <QString>
#include <QVariant>

namespace Report {

// A value of a query as a list row shows it, as VB turns a value into text:
// numbers as CStr writes them, dates as the short date (with the time when
// there is one), Yes/No as True or False, Null as "".
QString ListValueText(const QVariant& value);

}  // namespace Report
