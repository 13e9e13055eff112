// View Report: turns the parameter screen into a request to the report
// catalogue, or into a choice from a pop-up menu, by the report name.
#include <QString>
#include <utility>

#include "builders/frmDate_Joined_Ceased_Report.h"
#include "foundation/SystemGlobals.h"
#include "launcher/ReportStep.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"

namespace {

using SystemFunction::ReportName;

const QString kDateJoinedCeased = QStringLiteral("Date Joined/Ceased Report");

// The captions of the payslip-summary menu on the monthly screen; the
// items still ask for the daily sub-reports.
const std::pair<forms::MenuItem frmReport::*, const char*> kMonthlySummaryCaptions[] = {
    {&frmReport::mnDailyPayslipSummaryByBUOld, "Monthly Payslip Summary By BU - A"},
    {&frmReport::mnDailyPayslipSummaryByBU, "Monthly PaySlip Summary By BU"},
    {&frmReport::mnDailyPayslipSummaryByBU_NoDetail, "Monthly PaySlip Summary By BU - Without Detail"},
    {&frmReport::mnDailyPayslipSummaryByProjectOld, "Monthly PaySlip Summary By Project - A"},
    {&frmReport::mnDailyPaySlipSummaryByProjectA, "Monthly PaySlip Summary By Project"},
};

void BatchPayslipsAfterSummary(frmReport& launcher) {
  ReportName = QStringLiteral("Daily PaySlip Batch");
  Launcher::RunReportStep(launcher);
}

void ChooseMonthlyPayslipSummary(frmReport& launcher) {
  for (const auto& [item, caption] : kMonthlySummaryCaptions) (launcher.*item).SetCaption(caption);
  launcher.PopupMenu(launcher.mnPopUp);
}

void ChoosePayslipSummary(frmReport& launcher) { launcher.PopupMenu(launcher.mnPopUp); }

void BorangE(frmReport& launcher) { Launcher::RunReportWithTag(launcher, QStringLiteral("Borang E")); }

void ChooseIncentivePay(frmReport& launcher) { launcher.PopupMenu(launcher.mnPopUp3); }

void ChooseMonthlyPayrollSummary(frmReport& launcher) { launcher.PopupMenu(launcher.mnPopUp4); }

// The date joined/ceased listing has a screen of its own, which asks for
// its report itself.
void EmployeeDetailListing(frmReport& launcher) {
  if (launcher.ComboBoxField(2).Text() == kDateJoinedCeased) {
    auto& screen = forms::Forms::get<frmDate_Joined_Ceased_Report>();
    screen.txtMonth.SetText(launcher.TextField(1).Text());
    screen.ShowModal();
    return;
  }
  Launcher::RunReportWithTag(launcher, QStringLiteral("Print"));
}

void ChooseHumanResourcesContribution(frmReport& launcher) { launcher.PopupMenu(launcher.mnPopUp6); }

// Names compared exactly; any other name runs the report with the tag as
// it stands.
const std::pair<const char*, void (*)(frmReport&)> kViewReportActions[] = {
    {"Daily PaySlip Summary By Batch", BatchPayslipsAfterSummary},
    {"Monthly PaySlip Summary", ChooseMonthlyPayslipSummary},
    {"Daily PaySlip Summary By Project", ChoosePayslipSummary},
    {"EA/EC Form", BorangE},
    {"Print Incentive Pay", ChooseIncentivePay},
    {"Monthly Payroll Summary", ChooseMonthlyPayrollSummary},
    {"Employee Detail Listing", EmployeeDetailListing},
    {"Pembangunan Sumber Manusia - Contribution", ChooseHumanResourcesContribution},
};

}  // namespace

void frmReport::cmdViewReport_Click() {
  for (const auto& [name, action] : kViewReportActions) {
    if (ReportName == QLatin1String(name)) {
      action(*this);
      return;
    }
  }
  Launcher::RunReportStep(*this);
}
