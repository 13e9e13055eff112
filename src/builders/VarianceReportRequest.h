#pragma once

#include "foundation/InstalledRequest.h"

// How the variance screen's Print asks for its report: the launcher, which
// owns the builder and the catalogue, builds the report's rows from the
// screen's choices and then shows the report. The launcher installs it when
// it opens the screen.
using VarianceReportRequest = InstalledRequest<struct VarianceReportRequestTag>;
