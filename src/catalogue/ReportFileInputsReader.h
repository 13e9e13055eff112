#pragma once

#include "catalogue/ReportFileInputs.h"

struct LauncherValues;

// The inputs of the report file choice as the running program holds them:
// the program globals, the launcher's report name, Tag and drop-down fields
// as the request's values hold them, and, only for
// the reports whose rules test them, the EPF return screen's report type and
// the company's province. A field the screen does not have reads "", and so
// do an EPF return screen that is not open and a province that cannot be
// looked up.
ReportFileInputs ReadReportFileInputs(const LauncherValues& launcher);
