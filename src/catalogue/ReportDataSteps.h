#pragma once

#include <QString>

class LauncherSteps;
struct LauncherValues;

// The families of reports whose data are prepared before they are shown:
// temporary tables filled, parameters and selections passed. Each family's
// preparation branches on the report name itself.
enum class ReportFamily {
  None,                // the report reads its data source as it stands
  Payslips,            // payslips, batches and the business-unit export
  PayslipSummaries,    // payslip summaries, advances, average pay
  StatutoryReturns,    // EPF, SOCSO and Baitumal fund returns
  PtptnAndTabungHaji,
  TaxReturn,
  ZakatReturn,
  Statements,          // EA/EC statements and Borang E
  AnnualReturns,       // EA summary, persons employed, months worked
  EmployeeListing,
  ActiveAndInactive,
  ManpowerCost,        // employment structure and manpower cost
  Statistics,          // race and sex statistics, HRDF, incentive pay
  BankListings,
  AllotmentsAndDisk,   // home allotments and the online payment to disk
  BuiltSummaries,      // payslip and payroll summaries, manpower position, race and sex: the builders' tables
  Variance,            // the employee variance report of the variance screen
};

// The family whose preparation a request runs: the first row of the dispatch
// table whose test holds for the report name (or, in one row, the Tag).
ReportFamily ChooseReportFamily(const QString& reportName, const QString& tag);

// Runs the family's preparation for the request the launcher's values hold,
// with the launcher's own steps where a family needs them. Returns whether
// the request goes on to hand the report over; a family ends it when there is
// nothing to report (no employee ticked on a return screen).
bool RunDataStep(ReportFamily family, const LauncherValues& launcher, LauncherSteps& steps);
