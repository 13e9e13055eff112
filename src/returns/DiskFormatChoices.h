#pragma once

#include <QString>

// What each entry of the disk-format chooser runs, by the return it was
// opened for ("EPF" or "SOCSO") and the entry's description. Both are
// compared whole and case-sensitive; the first matching entry acts.
namespace DiskFormatChoices {

// Runs the entry; a return or description that matches no entry does
// nothing. What the entry raises passes to the caller.
void Run(const QString& epfOrSocso, const QString& description);

}  // namespace DiskFormatChoices
