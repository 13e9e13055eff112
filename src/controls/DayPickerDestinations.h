#pragma once

#include <QString>

namespace pickers {

// Writes a picked day ("dd-mm-yyyy") into the date field that the day
// picker's Tag names; an unknown Tag writes nothing.
void WriteDayText(const QString& tag, const QString& dayText);

}  // namespace pickers
