#pragma once

#include <QString>

struct LauncherValues;

// The data steps of the race and sex statistics, the human resources
// development levy (HRDF) contribution reports and the incentive pay
// reports. The statistics and incentive pay files read the company database
// themselves and receive the company and the launcher's choices as
// parameters by position; the HRDF files receive the month's payslip rows
// that carry the levy, for the employees the user may see, the levy and its
// wages in whole sen.
void PrepareStatisticsReport(const QString& reportName, const LauncherValues& launcher);
