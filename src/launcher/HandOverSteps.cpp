// The routes whose report is served by a screen of its own, and the one
// report asked for at once.
#include "builders/frmVariance_Report.h"
#include "catalogue/frmCrystal_Report.h"
#include "exports/frmBusinessUnitSummaryReport.h"
#include "launcher/LaunchSteps.h"
#include "launcher/ReportStep.h"
#include "launcher/frmReport.h"
#include "payments/BankListingReport.h"
#include "payments/HomeAllotmentReportRequest.h"
#include "payments/frmHomeAllotment.h"
#include "payments/frmPayment_Listing.h"
#include "platform/forms/Forms.h"

namespace Launcher {

using forms::Forms;

void ViewReportAtOnce(frmReport& launcher) {
  launcher.cmdViewReport_Click();
  launcher.EndWhenViewerCloses();
}

void ShowBusinessUnitSummary(frmReport&) { Forms::get<frmBusinessUnitSummaryReport>().Show(); }

void ShowVarianceReport(frmReport&) { Forms::get<frmVariance_Report>().Show(); }

// The screen's report items ask the catalogue through the (hidden) launcher.
void ShowHomeAllotment(frmReport&) {
  HomeAllotmentReportRequest::Install([](const QString& tag) { RunReportWithTag(Forms::get<frmReport>(), tag); });
  Forms::get<frmHomeAllotment>().Show();
}

// The print screen's bank listing: the catalogue opens the layout the Tag
// names and the viewer is shown modally over the print screen.
void ShowPaymentListing(frmReport&) {
  BankListingReport::Install([](const QString& reportFile) {
    frmReport& launcher = Forms::get<frmReport>();
    launcher.SetTag(reportFile);
    launcher.OpenReport();
    Forms::get<frmCrystal_Report>().ShowModal();
  });
  Forms::get<frmPayment_Listing>().Show();
}

}  // namespace Launcher
