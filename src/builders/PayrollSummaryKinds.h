#pragma once

#include <QString>

// The payroll summary's columns of bonus, allowance and advance kinds: the
// per-payslip summaries of the temporary database are rebuilt from the
// copied lines, each line's amount read in whole sen (amount_sen, a line
// that is no amount failing the rebuild naming it), and written into a
// staging table, whose rows then replace their earlier copies in
// Report_Payslip_Summary_Temp. One transaction: a failure
// leaves every table as it was and passes to the caller as db::DbError.
namespace PayrollSummaryKinds {

// stagingTable is "Report_Payslip_Summary_TempA" or "..._TempB".
void Rebuild(const QString& stagingTable);

}  // namespace PayrollSummaryKinds
