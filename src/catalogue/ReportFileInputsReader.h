#pragma once

#include "catalogue/ReportFileInputs.h"

class frmReport;

// The inputs of the report file choice as the running program holds them:
// the program globals, the launcher's Tag and drop-down fields, and, only for
// the reports whose rules test them, the EPF return screen's report type and
// the company's province. A field the screen does not have reads "", and so
// do an EPF return screen that is not open and a province that cannot be
// looked up.
ReportFileInputs ReadReportFileInputs(const frmReport& launcher);
