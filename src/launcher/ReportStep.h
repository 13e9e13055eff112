#pragma once

#include <QString>

class frmReport;

namespace Launcher {

// Makes the report viewer visible (loading it on first use) and asks the
// catalogue for the report; the catalogue handles its own failures.
void RunReportStep(frmReport& launcher);

// Writes the sub-report key into the launcher's tag, then the report step.
void RunReportWithTag(frmReport& launcher, const QString& tag);

// The same for the year and tax area of the statement screen, which the
// report reads in place of the launcher's Year and Branch.
void RunStatementReport(frmReport& launcher, const QString& tag, const QString& year, const QString& taxArea);

}  // namespace Launcher
