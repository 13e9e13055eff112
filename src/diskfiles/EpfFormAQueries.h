#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "diskfiles/ListedUnits.h"
#include "diskfiles/EpfFormARecords.h"

// What the EPF Form A file is made of, read from the company database for a
// pay period ("mm-yyyy") and the listed employees. A payslip counts when its
// employee's and employer's shares added are above zero.
namespace EpfFormA {

// A member with the month of the payslips summed ("mm-yyyy").
struct MemberRow {
  Member member;
  QString payPeriod;
};

// The company's EPF number, "" when it has none; no value when the company
// has no profile row.
std::optional<QString> EmployerEpfNumber();

// The shares of the file: the sums of its member records' shares, so that
// the header and trailer agree with the records to the sen.
Totals TotalsOf(const std::vector<MemberRow>& members);

// One row per employee with counted payslips in the listed units, their
// shares and wages summed, by employee number.
std::vector<MemberRow> PeriodMembers(const QString& payPeriod, const QStringList& employeeNumbers,
                                     const diskfiles::ListedUnits& units);

}  // namespace EpfFormA
