#pragma once

#include <QString>
#include <QtGlobal>

// The statutory files whose writers are not built yet: each of these tells
// the user so and writes nothing, no file and no file mark.
//
// EmployeeList names the employees, each number in single quotes, joined by
// a comma and a blank ('E1', 'E2'). Extra is not read.
namespace OutputEPFSOCSOTAXToDisk {

// The monthly SOCSO file of the pay period: the Borang 8A layout, or the
// combined SOCSO and EIS layout when SocsoAndEis is "YES".
void WriteSocsoDiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, QString& SocsoAndEis);

// The CP39 tax file of one tax area for the pay period. RecordCount is
// written back by the file writer; without it, it is left as given.
void WriteCP39DiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, QString& TaxArea,
                       qint16& RecordCount);

}  // namespace OutputEPFSOCSOTAXToDisk
