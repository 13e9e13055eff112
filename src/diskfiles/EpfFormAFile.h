#pragma once

#include <QString>

namespace GenericReport {

// Writes the EPF Form A file of the pay period ("mm-yyyy") for the listed
// employees (EmployeeList: each number in single quotes, joined by a comma
// and a blank, 'E1', 'E2'), to the file the user picks in the chooser's save
// dialog, and logs the members written in MonthlyEPFDisk as the EPF return
// screen's list shows them. Extra is not read.
//
// The file is written afresh and put in place only when complete: on a
// failure nothing is left of it (an existing file keeps its content), the
// user is shown the error under "Error" and nothing is logged. A cancelled
// dialog ends the writer silently.
void CreateEPFFormADisk(QString& PayPeriod, QString& EmployeeList, QString& Extra);

}  // namespace GenericReport
