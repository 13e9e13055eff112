// The five monthly return screens: each is shown (its own load step runs
// first) and then given the period it starts with. Their View Report asks
// the catalogue through the (hidden) launcher.
#include "launcher/LaunchSteps.h"
#include "launcher/ReportStep.h"
#include "launcher/frmReport.h"
#include "platform/forms/Forms.h"
#include "platform/winenv/Clock.h"
#include "returns/frmMonthly_BF_Return.h"
#include "returns/frmMonthly_EPF_Return.h"
#include "returns/frmMonthly_SOCSO_Return.h"
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/frmMonthly_Zakat_Return.h"
#include "returns/ReturnReportRequest.h"

namespace Launcher {
namespace {

QString ThisMonth() { return winenv::Clock::Now().date().toString("MM-yyyy"); }
QString ThisYear() { return winenv::Clock::Now().date().toString("yyyy"); }

template <class Screen>
Screen& ShowReturnScreen() {
  ReturnReportRequest::Install([] { RunReportStep(forms::Forms::get<frmReport>()); });
  Screen& screen = forms::Forms::get<Screen>();
  screen.Show();
  return screen;
}

}  // namespace

void OpenTaxReturn(frmReport&) {
  auto& screen = ShowReturnScreen<frmMonthly_Tax_Return>();
  screen.txtPay_Period.SetText(ThisMonth());
  screen.cboTax_Area.SetText("KUC");
}

void OpenEPFReturn(frmReport&) {
  auto& screen = ShowReturnScreen<frmMonthly_EPF_Return>();
  screen.txtPay_Period.SetText(ThisMonth());
  screen.cboReport_Type.SetText("EPF RETURN");
}

void OpenSOCSOReturn(frmReport&) { ShowReturnScreen<frmMonthly_SOCSO_Return>().txtPay_Period.SetText(ThisMonth()); }

void OpenBFReturn(frmReport&) {
  auto& screen = ShowReturnScreen<frmMonthly_BF_Return>();
  screen.txtPay_Period.SetText("01-" + ThisYear());
  screen.txtPay_Period_To.SetText("06-" + ThisYear());
}

void OpenZakatReturn(frmReport&) { ShowReturnScreen<frmMonthly_Zakat_Return>().txtPay_Period.SetText(ThisMonth()); }

}  // namespace Launcher
