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

// An employee of a file with what the SOCSO return's list would show of
// him now, to compare with his row.
struct FileEmployee {
  Employee employee;  // the sums the file writes
  // Whether a payslip in the month carries the file's contribution: only
  // one that does is written.
  bool carries = true;
  // Whether a payslip carries SOCSO, as the list's rows do, and the EIS
  // shares of those payslips, each to the sen, as the list's row keeps them
  // (its EIS column shows them added).
  bool listed = true;
  qint64 listedEmployeeEisSen = 0;
  qint64 listedEmployerEisSen = 0;
};

// The listed employees with payslips in the month ("mm-yyyy") whose shares
// of the contribution, added, are above zero, in the listed units: one per
// employee, those payslips summed, by employee number. Of the EIS file also
// those whose payslips carry SOCSO alone (not carrying it), with what the
// SOCSO list sums of them.
std::vector<FileEmployee> PeriodEmployees(Contribution contribution, const QString& payPeriod,
                                          const QStringList& employeeNumbers, const diskfiles::ListedUnits& units);

}  // namespace SocsoFile
