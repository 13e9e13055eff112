#pragma once

struct LauncherValues;

// "Active And Inactive Employees Report": the payslips of the employees paid
// within the chosen number of months before the pay period (active), or of
// those paid only before that (inactive), with the employee's particulars.
void PrepareActiveInactiveReport(const LauncherValues& launcher);
