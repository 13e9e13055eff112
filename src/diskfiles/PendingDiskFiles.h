#pragma once

#include <QString>

// The statutory files whose writers are not built yet: each of these tells
// the user so and writes nothing, no file and no file mark.
//
// EmployeeList names the employees, each number in single quotes, joined by
// a comma and a blank ('E1', 'E2'). Extra is not read.
namespace OutputEPFSOCSOTAXToDisk {

// The monthly SOCSO file of the pay period: the Borang 8A layout, or the
// combined SOCSO and EIS layout when SocsoAndEis is "YES".
void WriteSocsoDiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, QString& SocsoAndEis);

// The monthly EIS contribution file of the pay period.
void WriteSipDiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra);

}  // namespace OutputEPFSOCSOTAXToDisk
