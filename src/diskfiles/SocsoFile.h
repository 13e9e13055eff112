#pragma once

#include <QString>

#include "diskfiles/ReturnMarks.h"
#include "platform/forms/CommonDialog.h"

// The monthly SOCSO and EIS contribution files of the employees ticked on
// the SOCSO return screen, written where the user picks in the save dialog
// handed in (the disk chooser's; proposed on the desktop as BRG8A_,
// SOCSO_SIP_ or SIP_ followed by ddMMyyyyhhmmss). One line per employee,
// CR LF, no header or trailer.
//
// PayPeriod is the month, "mm-yyyy". EmployeeList names the employees, each
// number in single quotes, joined by a comma and a blank ('E1', 'E2').
// Extra is not read.
//
// Every line is built before the dialog opens: a value that would move the
// fields after it refuses the whole file, naming the field and the
// employee. The file is put in place complete, and the ticked rows of the
// list handed in (the screen's) of the employees it holds a line of are
// marked as sent in MonthlySOCSODisk under the value handed with it (the
// screen's period), once per employee and period, committed with the file:
// both or neither. The two files share the marks.
namespace OutputEPFSOCSOTAXToDisk {

// The SOCSO file: the combined SOCSO and EIS layout when SocsoAndEis is
// exactly "YES", else the Borang 8A layout.
void WriteSocsoDiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, QString& SocsoAndEis,
                        forms::CommonDialog& saveDialog, const ReturnMarks::DiskMarks& marks);

// The EIS file.
void WriteSipDiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, forms::CommonDialog& saveDialog,
                      const ReturnMarks::DiskMarks& marks);

}  // namespace OutputEPFSOCSOTAXToDisk
