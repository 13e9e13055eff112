#pragma once

#include <QString>
#include <initializer_list>

// The data step of the monthly statutory return reports, asked for from the
// return screens: the ticked employees, the company and the person in charge
// go to the opened report as parameters by position; the report reads its
// rows from the company database itself.
//
// Returns whether the request goes on to show the report: not when no
// employee of the asking screen is ticked, and then no parameter is set.
bool PrepareStatutoryReturnReport(const QString& reportName);

class MonthlyReturnScreen;

// Whether the EPF or SOCSO return (which reads its lines from the company
// database) prints every ticked row of the screen's list as the list shows
// it, comparing the columns the return prints. If not, the return is not
// shown: the viewer is closed and the clerk told each employee the payroll
// holds otherwise since Display, and to press Display. The payroll is read
// only where something was committed to it since Display.
bool PrintsAsListed(bool epf, const MonthlyReturnScreen& screen, std::initializer_list<int> columns);

// Whether a printed return goes on to be shown: not when notShown says why
// (diskfiles::NotShownText), and then the viewer is closed and the clerk
// told.
bool ReturnShown(const QString& notShown);
