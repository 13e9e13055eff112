#pragma once

#include <QString>

namespace pickers {

// Writes a picked period ("mm-yyyy") into the period field of the variance
// report that the period picker's Tag names; an unknown Tag writes nothing.
void WritePeriodText(const QString& tag, const QString& periodText);

}  // namespace pickers
