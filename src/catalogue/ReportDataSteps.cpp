/*
 * Routes a report request to the step that prepares its data. ChooseReportFamily walks kRoutes in
 * order and returns the family of the first row that matches, or None. A row matches when the
 * report name equals its text, or, for the one row marked tagContains, when the launcher's Tag
 * contains its text. RunDataStep then calls that family's prepare function with the launcher's
 * values. Families whose prepare function returns a bool pass it on, where false ends the request;
 * the others always return true.
 */
#include "catalogue/ReportDataSteps.h"

#include "catalogue/ActiveInactiveReports.h"
#include "catalogue/AnnualReturnReports.h"
#include "catalogue/BankListingReports.h"
#include "catalogue/BuiltSummaryReports.h"
#include "catalogue/DeductionReports.h"
#include "catalogue/EmployeeListingReports.h"
#include "catalogue/HomeAllotmentReports.h"
#include "catalogue/PaymentToDiskReport.h"
#include "catalogue/ManpowerCostReports.h"
#include "catalogue/PayslipReports.h"
#include "catalogue/PayslipSummaryReports.h"
#include "catalogue/StatementReports.h"
#include "catalogue/StatisticsReports.h"
#include "catalogue/StatutoryReturnReports.h"
#include "catalogue/TaxReturnReport.h"
#include "catalogue/VarianceReport.h"
#include "catalogue/ZakatReturnReports.h"
#include "foundation/LauncherValues.h"

namespace {

// One row of the routing table: the text to test, whether to test it against the Tag or the report
// name, and the family a match selects.
struct DataStepRoute {
  const char* text;
  bool tagContains;  // the Tag contains the text, whatever the report name
  ReportFamily family;
};

// Tested in this order; the Tag row deliberately comes after the names it
// must not capture and before those it must.
constexpr DataStepRoute kRoutes[] = {
    {"Daily PaySlip", false, ReportFamily::Payslips},
    {"Business Unit Summary - Export", false, ReportFamily::Payslips},
    {"Daily PaySlip Batch", false, ReportFamily::Payslips},
    {"Daily PaySlip Summary By Batch", false, ReportFamily::Payslips},
    {"Monthly PaySlip", false, ReportFamily::Payslips},
    {"Monthly EPF Return", false, ReportFamily::StatutoryReturns},
    {"Monthly SOCSO Return", false, ReportFamily::StatutoryReturns},
    {"PTPTN", false, ReportFamily::PtptnAndTabungHaji},
    {"Tabung Haji", false, ReportFamily::PtptnAndTabungHaji},
    {"Monthly Advance Summary", false, ReportFamily::PayslipSummaries},
    {"Average-Pay By Position Report", false, ReportFamily::PayslipSummaries},
    {"Employment Structure and Payroll Cost", false, ReportFamily::ManpowerCost},
    {"Race And Sex Statistics", false, ReportFamily::Statistics},
    {"Monthly BF Return", false, ReportFamily::StatutoryReturns},
    {"Return Of Persons Employed", false, ReportFamily::AnnualReturns},
    {"Employee Detail Listing", false, ReportFamily::EmployeeListing},
    {"Pembangunan Sumber Manusia - Contribution", false, ReportFamily::Statistics},
    {"Monthly Manpower Cost Report", false, ReportFamily::ManpowerCost},
    {"Daily PaySlip Summary", false, ReportFamily::PayslipSummaries},
    {"EA/EC Form", false, ReportFamily::Statements},
    {"Online Payment To Disk", true, ReportFamily::AllotmentsAndDisk},
    {"Bank Listing (Daily)", false, ReportFamily::BankListings},
    {"Bank Listing (Monthly)", false, ReportFamily::BankListings},
    {"Home Allotment", false, ReportFamily::AllotmentsAndDisk},
    {"EA Summary Return", false, ReportFamily::AnnualReturns},
    {"Monthly TAX Return", false, ReportFamily::TaxReturn},
    {"Months Worked Report", false, ReportFamily::AnnualReturns},
    {"Monthly Zakat Return", false, ReportFamily::ZakatReturn},
    {"Daily PaySlip Expense Summary", false, ReportFamily::PayslipSummaries},
    {"Print Incentive Pay", false, ReportFamily::Statistics},
    {"Active And Inactive Employees Report", false, ReportFamily::ActiveAndInactive},
    // Reports of the builders' tables, whose builders run first.
    {"Daily PaySlip Summary By Project", false, ReportFamily::BuiltSummaries},
    {"Monthly PaySlip Summary", false, ReportFamily::BuiltSummaries},
    {"Monthly Payroll Summary", false, ReportFamily::BuiltSummaries},
    {"Manpower Position Report", false, ReportFamily::BuiltSummaries},
    {"Position And Sex Statistics", false, ReportFamily::BuiltSummaries},
    {"Monthly Variance Report", false, ReportFamily::Variance},
};

}  // namespace

// Names are compared whole, so "Daily PaySlip" does not capture "Daily PaySlip Summary" or "Daily
// PaySlip Batch", whatever their place in the table. The first matching row wins, so the Tag row
// outranks every name listed after it. For example, "Bank Listing (Monthly)" with the Tag "Online
// Payment To Disk2" goes to AllotmentsAndDisk, not BankListings. The same name with any other Tag
// goes to BankListings.
ReportFamily ChooseReportFamily(const QString& reportName, const QString& tag) {
  for (const DataStepRoute& route : kRoutes) {
    // The table holds UTF-8 literals, converted again on each call; comparisons are
    // case-sensitive.
    const QString text = QString::fromUtf8(route.text);
    if (route.tagContains ? tag.contains(text) : reportName == text) return route.family;
  }
  // An unlisted name with no matching Tag prepares nothing: RunDataStep's default returns true.
  return ReportFamily::None;
}

bool RunDataStep(ReportFamily family, const LauncherValues& launcher, LauncherSteps& steps) {
  // The other families prepare their data here as each of them joins the
  // program; until then their reports read their data sources as they stand.
  const QString& reportName = launcher.reportName;
  // Returning false ends the request; each family that can refuse passes its own verdict on here.
  switch (family) {
    case ReportFamily::Payslips: PreparePayslipReport(reportName, launcher); return true;
    case ReportFamily::PayslipSummaries: PreparePayslipSummaryReport(reportName, launcher); return true;
    case ReportFamily::StatutoryReturns: return PrepareStatutoryReturnReport(reportName);
    case ReportFamily::PtptnAndTabungHaji: return PrepareDeductionReport(reportName, launcher);
    case ReportFamily::ZakatReturn: return PrepareZakatReturnReport();
    case ReportFamily::TaxReturn: return PrepareTaxReturnReport();
    case ReportFamily::Statements: PrepareStatementReport(launcher, steps); return true;
    case ReportFamily::AnnualReturns: PrepareAnnualReturnReport(reportName, launcher); return true;
    case ReportFamily::EmployeeListing: PrepareEmployeeListingReport(launcher); return true;
    case ReportFamily::ActiveAndInactive: PrepareActiveInactiveReport(launcher); return true;
    case ReportFamily::ManpowerCost: PrepareManpowerCostReport(reportName, launcher); return true;
    case ReportFamily::Statistics: PrepareStatisticsReport(reportName, launcher); return true;
    case ReportFamily::BankListings: return PrepareBankListingReport(reportName, launcher);
    case ReportFamily::BuiltSummaries: return PrepareBuiltSummaryReport(reportName, launcher, steps);
    case ReportFamily::Variance: PrepareVarianceReport(); return true;
    // The family is reached both by the Tag row and by the name "Home Allotment", so the Tag is
    // tested again to tell the two apart. It is tested first, as in the table, so a
    // payment-to-disk Tag outranks the Home Allotment name.
    case ReportFamily::AllotmentsAndDisk:
      if (launcher.tag.contains(QLatin1String("Online Payment To Disk")))
        return PreparePaymentToDiskReport(launcher, steps);
      // Any other name reaching this family, such as a bank listing under a payment-to-disk Tag,
      // cannot get here because the Tag test above already returned. In practice only "Home
      // Allotment" arrives at this line.
      return reportName == QLatin1String("Home Allotment") ? PrepareHomeAllotmentReport(launcher, steps) : true;
    // Reached by None and by any family without a case of its own; the request carries on with
    // nothing prepared.
    default: return true;
  }
}
