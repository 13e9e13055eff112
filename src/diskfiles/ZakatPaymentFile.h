#pragma once

#include <QString>

#include "diskfiles/ReturnMarks.h"

namespace OutputEPFSOCSOTAXToDisk {

// Writes the zakat payment file of the pay period ("mm-yyyy") for the
// listed employees (EmployeeList: each number in single quotes, joined by a
// comma and a blank, 'E1', 'E2') to the desktop as ZAKAT<stamp>.TXT, after
// the user confirms, with the payment date handed in as the zakat return
// screen shows it (dd-mm-yyyy); then marks the employees written, once each,
// as the list handed in (the screen's) shows them, under the value handed
// with it (the screen's period). Extra is not read.
//
// The file is put in place only when complete, and its marks are committed
// with it: on a failure there is neither, and the user is shown the error
// under "Error". A value that does not fit its field refuses the whole file.
void WriteZakatDiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, const QString& PaymentDate,
                        const ReturnMarks::DiskMarks& marks);

}  // namespace OutputEPFSOCSOTAXToDisk
