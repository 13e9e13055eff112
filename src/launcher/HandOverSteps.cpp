// The routes whose report is served by a screen of its own, and the one
// report asked for at once.
#include "builders/VarianceReportRequest.h"
#include "builders/frmVariance_Report.h"
#include "foundation/DBConnection.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ui.h"
#include "catalogue/ReportNoAmounts.h"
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

// The screen's Print: both sides' rows of the screen's choices, then the
// report; a failure is told and no report opens.
void ShowVarianceReport(frmReport&) {
  VarianceReportRequest::Install([] {
    frmReport& launcher = Forms::get<frmReport>();
    DBConnection::OpenTempConnection("Temp");
    if (!DBConnection::TempDbConnection().IsOpen()) return;
    try {
      launcher.PrintVarianceReport("Present");
      launcher.PrintVarianceReport("Previous");
    } catch (const db::DbError& error) {
      // An amount of the payroll stored as no amount is named with its
      // employee, payslip and column, as every report names one.
      const std::optional<QString> named =
          NoAmountsMessage(error, ReportNotShownLead(QStringLiteral("Monthly Variance Report.rpt")));
      forms::Ui::Current().MsgBox(named.value_or("The variance report could not be prepared: " + error.Text()),
                                  forms::vbOKOnly + forms::vbExclamation, "Employee Variance Report");
      return;
    }
    RunReportStep(launcher);
  });
  Forms::get<frmVariance_Report>().Show();
}

// The screen's report items ask the catalogue through the (hidden) launcher.
void ShowHomeAllotment(frmReport&) {
  HomeAllotmentReportRequest::Install([](const QString& tag) { RunReportWithTag(Forms::get<frmReport>(), tag); });
  Forms::get<frmHomeAllotment>().Show();
}

// The print screen's bank listing: the catalogue opens the layout the Tag
// names and the viewer is shown modally over the print screen, unless the
// catalogue refused the print and closed it.
void ShowPaymentListing(frmReport&) {
  BankListingReport::Install([](const QString& reportFile) {
    frmReport& launcher = Forms::get<frmReport>();
    launcher.SetTag(reportFile);
    launcher.OpenReport();
    if (Forms::IsLoaded<frmCrystal_Report>()) Forms::get<frmCrystal_Report>().ShowModal();
  });
  Forms::get<frmPayment_Listing>().Show();
}

}  // namespace Launcher
