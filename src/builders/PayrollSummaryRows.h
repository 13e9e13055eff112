#pragma once

#include <QString>
#include <optional>

namespace db {
class Connection;
}

// The payroll summary's own rows: one per payslip of the temporary database's
// copy of the payroll (what PayrollSummaryCopy left there) whose employee lies
// in a range, with the employee's, business unit's, project's and position's
// names and the payslip's amounts, read from the company database. Each
// amount is staged in whole sen by the one reading of a stored amount
// (amount_sen: nought for one that holds nothing; one that is no amount
// fails the stage naming it), and the gross pay, the deductions and the
// nett pay are added up of those whole sen, so that every line and total of
// the summaries adds the figures printed beside and above it, however
// large. The summaries declare the amount columns `sen`. They replace the staging table's rows, and the payroll
// summary is emptied, so that merging the kinds (PayrollSummaryKinds) leaves
// it holding this request's payslips alone. One transaction: a failure leaves
// both tables as they were and passes to the caller as db::DbError.
namespace PayrollSummaryRows {

// A range of employee numbers, both ends inclusive.
struct EmployeeRange {
  QString from;
  QString to;
};

// companyDatabase is the company database's file; without a range every
// copied payslip is staged.
void Stage(db::Connection& temp, const QString& companyDatabase, const QString& stagingTable,
           const std::optional<EmployeeRange>& employees);

}  // namespace PayrollSummaryRows
