#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "diskfiles/ListedRows.h"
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

// Why the list shows the employee otherwise than the zakat file and the
// printed return declare him now: his ticked row compared with what they
// hold of him; "" when it shows him so, or when he has no ticked row.
QString ChangedSinceListed(const diskfiles::TickedRows& shown, const Detail& detail, const QString& payPeriod);

}  // namespace ZakatPayment
