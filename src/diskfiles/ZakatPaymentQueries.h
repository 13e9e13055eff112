#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "diskfiles/ListedUnits.h"
#include "diskfiles/ZakatPaymentRecords.h"

// What the zakat payment file is made of, read from the company database.
namespace ZakatPayment {

// The company's name; no value when the company has no profile row. A
// profile without a name is a DiskFileError.
std::optional<QString> CompanyName();

// One line per listed employee with zakat on a payslip of the pay period
// ("mm-yyyy") in the listed units: the zakat of those payslips summed, by
// employee number.
std::vector<Detail> PeriodDetails(const QString& payPeriod, const QStringList& employeeNumbers,
                                  const diskfiles::ListedUnits& units);

}  // namespace ZakatPayment
