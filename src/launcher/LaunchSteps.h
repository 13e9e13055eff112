#pragma once

class frmReport;

// The steps that the launcher's routes are made of.
namespace Launcher {

// Asks for the report at once and ends the run when its viewer closes.
void ViewReportAtOnce(frmReport& launcher);

// Screens that lead the user in the launcher's place.
void ShowBusinessUnitSummary(frmReport& launcher);
void ShowVarianceReport(frmReport& launcher);
void ShowHomeAllotment(frmReport& launcher);
void ShowPaymentListing(frmReport& launcher);

// The five monthly return screens, each opened with its period preset.
void OpenTaxReturn(frmReport& launcher);
void OpenEPFReturn(frmReport& launcher);
void OpenSOCSOReturn(frmReport& launcher);
void OpenBFReturn(frmReport& launcher);
void OpenZakatReturn(frmReport& launcher);

// The report's parameter screen, from the screen table.
void BuildParameterScreen(frmReport& launcher);

// The business-unit list, every row ticked: the units the user may see, or
// every unit.
void FillBusinessUnitsOfUser(frmReport& launcher);
void FillAllBusinessUnits(frmReport& launcher);

// Copies the temporary-database template over the working copy; a failure
// is shown and ends the run.
void ResetTempDatabase(frmReport& launcher);

// Report-specific arrangements of the launcher's own controls.
void AddDateJoinedCeasedListingType(frmReport& launcher);
void ArrangeEmployeeDetailListing(frmReport& launcher);
void ArrangeEAForm(frmReport& launcher);
void ArrangeDailyPayslipBatch(frmReport& launcher);
void PlaceResignedForContribution(frmReport& launcher);

}  // namespace Launcher
