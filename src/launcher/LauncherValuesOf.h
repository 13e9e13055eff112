#pragma once

#include "foundation/LauncherValues.h"

class frmReport;

namespace Launcher {

// The launcher's values as they stand now: the program's report name, the
// Tag, every text and drop-down field it has, the "include resigned
// employees" box and the business-unit list with its ticks.
LauncherValues ValuesOf(const frmReport& launcher);

}  // namespace Launcher
