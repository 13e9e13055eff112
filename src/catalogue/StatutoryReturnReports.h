#pragma once

#include <QString>

// The data step of the monthly statutory return reports, asked for from the
// return screens: the ticked employees, the company and the person in charge
// go to the opened report as parameters by position; the report reads its
// rows from the company database itself.
//
// Returns whether the request goes on to show the report: not when no
// employee of the asking screen is ticked, and then no parameter is set.
bool PrepareStatutoryReturnReport(const QString& reportName);
