#pragma once

#include <QString>

#include "diskfiles/ReturnMarks.h"
#include "platform/forms/CommonDialog.h"

namespace GenericReport {

// Writes the EPF Form A file of the pay period ("mm-yyyy") for the listed
// employees (EmployeeList: each number in single quotes, joined by a comma
// and a blank, 'E1', 'E2'), to the file the user picks in the save dialog
// handed in (the disk chooser's), and logs the members written in
// MonthlyEPFDisk as the list handed in shows them (the EPF return screen's),
// under the values handed with it (its period). Extra is not read.
//
// The file is written afresh and put in place only when complete: on a
// failure nothing is left of it (an existing file keeps its content), the
// user is shown the error under "Error" and nothing is logged. A cancelled
// dialog ends the writer silently.
void CreateEPFFormADisk(QString& PayPeriod, QString& EmployeeList, QString& Extra, forms::CommonDialog& saveDialog,
                        const ReturnMarks::DiskMarks& marks);

}  // namespace GenericReport
