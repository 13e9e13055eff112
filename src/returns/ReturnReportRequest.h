#pragma once

#include "foundation/InstalledRequest.h"

// How a monthly return screen asks for its printed return: the report viewer
// is made visible and the report catalogue opens the report of the run,
// reading the screen's controls. The launcher installs it when it opens a
// return screen.
using ReturnReportRequest = InstalledRequest<struct ReturnReportRequestTag>;
