#pragma once

#include <QString>

struct LauncherValues;

// The data steps of the manpower cost and the employment structure reports.
//
// Manpower cost: the company's cost rows (and, when the chosen report's name
// says "Merge", first those of the group's sister company, its employee
// numbers under a one-letter prefix) are copied, their amounts in whole sen
// (ManpowerCostRows), into the work table Monthly_Manpower_Cost_Report,
// whose rows of the launcher's pay dates and business units the report
// receives; an amount stored as no amount leaves the table as it was and
// passes to the runner, which names it.
//
// Employment structure: each payslip row of the pay dates and pay mode is
// written, with its employee, under one race group and its amounts in whole
// sen, into the temporary database's Employment_Structure_Payroll_Cost; the
// report receives the temporary database's totals per employment level (the
// people paid, and the sums of their payslips) and both pay dates of its
// heading.
void PrepareManpowerCostReport(const QString& reportName, const LauncherValues& launcher);

// The sister company whose rows a merge copies, and the letter put before
// its employee numbers, for the current company code.
struct ManpowerCostSister {
  QString dataSource;
  QString prefix;
};
ManpowerCostSister ManpowerCostSisterOf(const QString& companyId);
