#pragma once

#include <QString>

struct LauncherValues;

// The data step of the PTPTN and Tabung Haji deduction reports: the company,
// the month and year of the launcher's pay period and, for PTPTN, the person
// who signs (the setting PTPTN/Signatory of breltpay.ini) go to the opened
// report as parameters by position. The reports
// read the deductions from the company database themselves. False, with the
// viewer closed and the clerk told, when the PTPTN signatory has no
// person-in-charge row.
bool PrepareDeductionReport(const QString& reportName, const LauncherValues& launcher);
