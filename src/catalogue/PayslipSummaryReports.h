#pragma once

#include <QString>

struct LauncherValues;

// The data step of the payslip summaries and pay analyses: the company, a
// total where the report needs one and the launcher's range go to the opened
// report as parameters by position, and two of the reports are given their
// record-selection formula. The reports read the company database themselves.
void PreparePayslipSummaryReport(const QString& reportName, const LauncherValues& launcher);
