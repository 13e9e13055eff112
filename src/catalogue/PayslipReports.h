#pragma once

#include <QString>

struct LauncherValues;

// The data step of the payslip reports: the payslip lines of the employees
// or the batch asked for copied into Payslip_Detail_Temp, which the report
// reads, and the company and the range handed over as parameters by
// position. Also the business-unit summary export, whose rows come from the
// query in ReportSelectionFormula on the temporary database.
void PreparePayslipReport(const QString& reportName, const LauncherValues& launcher);
