#pragma once

#include <QString>

class LauncherSteps;
struct LauncherValues;

// The data step of the reports that print what the launcher's builders leave
// in the temporary database: the payslip summaries by business unit or
// project, the monthly payroll summaries, the manpower position report and
// the race and sex statistics of the payroll copy.
// The builders run for the launcher's fields and ticked business units, so
// that the report holds the payroll the clerk asked for, and the report is
// handed the company, the selection and its title as parameters. The
// statutory summary reads the company database and is left alone. Returns
// whether the report is shown: a builder that fails closes the viewer and
// tells why, rather than show a report of none or another request's figures.
bool PrepareBuiltSummaryReport(const QString& reportName, const LauncherValues& launcher, LauncherSteps& steps);
