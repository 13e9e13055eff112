#pragma once

#include <QString>

struct LauncherValues;

// The data steps of three reports of the launcher's own parameter screen:
// "EA Summary Return" (the year's payslips of the tax area's employees with
// a statement, handed as rows), "Return Of Persons Employed" (its query over
// the chosen employees and pay modes) and "Months Worked Report" (its query
// over the pay dates, and a selection on its own parameters). Each passes
// its parameters by position and is limited to the employees the user may
// see.
void PrepareAnnualReturnReport(const QString& reportName, const LauncherValues& launcher);
