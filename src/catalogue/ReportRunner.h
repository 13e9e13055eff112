#pragma once

#include "catalogue/LauncherSteps.h"
#include "foundation/LauncherValues.h"

// Opens, fills and shows or exports the report that the launcher's values
// name (the report name, the Tag and the asking screen's fields), running
// the launcher's own steps where a data step needs them; always returns to
// its caller.
void RunReport(const LauncherValues& launcher, LauncherSteps& steps);
