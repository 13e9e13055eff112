#pragma once

#include <QString>
#include <QtGlobal>

#include "diskfiles/ReturnMarks.h"

namespace OutputEPFSOCSOTAXToDisk {

// Writes the CP39 tax deduction file of one tax area for the pay period
// ("mm-yyyy") and the listed employees (EmployeeList: each number in single
// quotes, joined by a comma and a blank, 'E1', 'E2') to the desktop as
// CP39_<ddMMyyyyhhmmss>.TXT, after the user confirms, and marks the ticked
// rows of the list handed in whose employees it wrote as sent in
// MonthlyTaxDisk, under the values handed with it (the tax return screen's
// period and tax area). Extra is not read; RecordCount becomes the number
// of employees with tax deducted when the file has any.
//
// The header's totals and counts are those of the detail records written.
// An employee whose monthly tax or CP38 of the month adds to less than
// nothing has no line: he is named with the figure and its remedy, and the
// others are written. Every record is checked before the file is begun: a
// value that does not fit its field refuses the whole file, naming the
// employee and the field.
// The file is put in place complete and its marks are committed with it,
// both or neither.
void WriteCP39DiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, QString& TaxArea,
                       qint16& RecordCount, const ReturnMarks::DiskMarks& marks);

}  // namespace OutputEPFSOCSOTAXToDisk
