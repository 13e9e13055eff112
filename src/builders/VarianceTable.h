#pragma once

#include <QString>

#include "builders/VarianceChoice.h"

namespace db {
class Connection;
}

// The rows of the employee variance report, written into the temporary
// database's Variance_Report for one side of the comparison: for every
// payslip of the side's period and the choice's business units, projects,
// employees and pay mode, a row per ticked element whose amount meets the
// field's condition, or, for a detail field without GROUP, a row per line
// (overtime: per code) of the chosen codes. The present side fills
// Present_Month, the compared side Previous_Month; Variance is the present
// amount minus the previous one. The amounts are whole sen, each read by
// the one reading of a stored amount (one that is no amount fails the build
// naming its employee, payslip and column) and the totals added of them; a
// condition compares them as the ringgit they print.
//
// The rows are built by a handful of statements over the whole period, with
// the company database attached to the temporary one, in one transaction
// that first removes the side's rows of an earlier run: a failure leaves the
// table as it was and passes to the caller as db::DbError.
namespace VarianceTable {

enum class Side { Present, Previous };

// "Present" (exact case) is the present side; any other text the compared one.
Side SideNamed(const QString& name);
// The side's name as Variance_Side holds it.
QString SideName(Side side);

void Build(db::Connection& temp, const QString& companyDatabase, const VarianceChoice& choice, Side side,
           const QString& companyCode);

}  // namespace VarianceTable
