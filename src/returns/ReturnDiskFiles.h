#pragma once

#include <QString>
#include <QtGlobal>

// The EPF, SOCSO and CP39 files asked for with the texts of a caller that
// holds no return list of its own (the launcher's parameter screen): the
// writers mark the ticked rows of the return screen's list under the
// screen's period (and tax area), and the EPF and SOCSO files are asked for
// in the disk chooser's save dialog, as when the return screen asks.
namespace GenericReport {

void CreateEPFFormADisk(QString& PayPeriod, QString& EmployeeList, QString& Extra);

}  // namespace GenericReport

namespace OutputEPFSOCSOTAXToDisk {

void WriteSocsoDiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, QString& SocsoAndEis);

void WriteCP39DiskFile(QString& PayPeriod, QString& EmployeeList, QString& Extra, QString& TaxArea,
                       qint16& RecordCount);

}  // namespace OutputEPFSOCSOTAXToDisk
