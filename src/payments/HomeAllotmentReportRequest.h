#pragma once

#include <QString>

#include "foundation/InstalledRequest.h"

// How the home allotment screen asks for one of its reports: the report
// viewer is made visible and the report catalogue opens the report the key
// names ("" for the Maybank report), reading the screen's controls. The
// launcher, which opens the screen, installs it.
using HomeAllotmentReportRequest = InstalledRequest<struct HomeAllotmentReportRequestTag, const QString&>;
