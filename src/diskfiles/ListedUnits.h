#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace diskfiles {

// The business units whose payslips a return file reads: those its screen's
// list was displayed with, so that an employee paid in a listed and an
// unlisted unit is filed with the amounts the list shows; no value reads
// every unit (a file asked for without a list of units).
using ListedUnits = std::optional<QStringList>;

// " AND <Payslip.BU_Code is one of them>" ("" for every unit), the blank
// unit taking the payslips without a unit; no unit at all keeps every
// payslip out.
QString ListedUnitsCondition(const ListedUnits& units);

}  // namespace diskfiles
