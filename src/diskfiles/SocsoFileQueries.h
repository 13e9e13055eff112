#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "diskfiles/ListedUnits.h"
#include "diskfiles/SocsoFileRecords.h"

// What the SOCSO and EIS contribution files are made of, read from the
// company database.
namespace SocsoFile {

// The company profile's SOCSO code and registration number as stored (Null
// as ""); none without a profile row.
struct EmployerValues {
  QString socsoCode;
  QString registrationNumber;
};
std::optional<EmployerValues> EmployerOf();

// Which contribution decides the payslips that count.
enum class Contribution { Socso, Eis };

// The listed employees with payslips in the month ("mm-yyyy") whose shares
// of the contribution, added, are above zero, in the listed units: one per
// employee, those payslips summed, by employee number.
std::vector<Employee> PeriodEmployees(Contribution contribution, const QString& payPeriod,
                                      const QStringList& employeeNumbers, const diskfiles::ListedUnits& units);

}  // namespace SocsoFile
