#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "diskfiles/FixedWidthRecord.h"

// The lines of the monthly SOCSO contribution file (Borang 8A, 223
// characters, or the combined SOCSO and EIS layout, 278) and of the EIS
// contribution file (223). Amounts are in sen and are written as the "00.00"
// pattern without its decimal point (7.90 gives 0790). A value that would
// move the fields after it is a DiskFileError naming the field (and the
// employee); the cuts the formats themselves make (names to 150 characters,
// numbers to 12, the registration number to 20) stay.
namespace SocsoFile {

// The employer's fields, shared by every line: the SOCSO code without its
// dashes in 12 characters and the registration number in 20.
struct Employer {
  QString socsoCodeField;
  QString registrationField;
};

// The company profile's values as stored (Null as "").
Employer EmployerFields(const QString& socsoCode, const QString& registrationNumber);

// An employee with the month's sums; Null sums are 0.
struct Employee {
  QString employeeNo;
  QString name;
  QString socsoNumber;
  QString icNo;
  QString payPeriod;  // the month of the payslips summed, "mm-yyyy"
  qint64 wagesSen = 0;
  qint64 employerSocsoSen = 0;
  qint64 employeeSocsoSen = 0;
  qint64 employerEisSen = 0;
  qint64 employeeEisSen = 0;
  // The two shares each to the sen, added (diskfiles::SharesSen).
  qint64 socsoTotalSen = 0;
  qint64 eisTotalSen = 0;
};

// The first "-" removed and, when there was one, the next one too.
QString WithoutFirstTwoDashes(QString text);

// No line when the SOCSO contribution (of EisLine: the EIS one; of
// CombinedLine: both) does not count, being under half a sen
// (diskfiles::Counts).
std::optional<diskfiles::FixedWidthRecord> Borang8ALine(const Employer& employer, const Employee& employee);
std::optional<diskfiles::FixedWidthRecord> CombinedLine(const Employer& employer, const Employee& employee);
// monthField: the pay period without its dashes.
std::optional<diskfiles::FixedWidthRecord> EisLine(const Employer& employer, const QString& monthField,
                                                   const Employee& employee);

}  // namespace SocsoFile
