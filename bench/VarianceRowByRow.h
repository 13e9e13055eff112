#pragma once

#include <QString>

#include "builders/VarianceChoice.h"
#include "builders/VarianceTable.h"
#include "platform/db/Connection.h"

// The variance table of one side written row by row, as the system's first
// design did it: the period's payslips read through the Jet layer, then per
// payslip and ticked element an INSERT, and per payslip and detail field a
// query of its lines with an INSERT per line, each statement on its own. The
// conditions are those of the set-based build. For comparison only.
namespace VarianceRowByRow {

// Removes the side's rows and writes them again payslip by payslip until
// they are done or the time is up; returns the payslips written. payslips
// is set to the number of the side's payslips.
int Build(db::Connection& company, db::Connection& temp, const VarianceChoice& choice, VarianceTable::Side side,
          const QString& companyCode, double millisecondsAllowed, int& payslips);

}  // namespace VarianceRowByRow
