#pragma once

struct LauncherValues;

// The employee listings of "Employee Detail Listing" (employee details with
// or without the salary amount, allowances, employment history): the query,
// the selection of pay modes and business units, the company's name and the
// pay-mode pattern. The date joined/ceased listing is prepared apart.
void PrepareEmployeeListingReport(const LauncherValues& launcher);
