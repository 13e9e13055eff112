#include "catalogue/frmProcess.h"

#include "catalogue/frmCrystal_Report.h"
#include "platform/forms/Forms.h"

namespace {

constexpr double kStep = 10;

// The inner area is 4710 by 600 twips, as the bar and the line below it need;
// the fixed dialog border and title add 90 by 480.
constexpr double kWidth = 4710 + 90;
constexpr double kHeight = 600 + 480;

}  // namespace

frmProcess::frmProcess() : Form("frmProcess") {
  SetCaption("Refreshing Record");
  SetBorderStyle(forms::vbFixedDialog);
  SetControlBox(false);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, kWidth, kHeight);

  Timer1.SetEnabled(false);
  Timer1.SetInterval(1000);
  Timer1.Tick = [this] { Timer1_Timer(); };

  ProgressBar1.Move(0, 0, 4695, 375);
  ProgressBar1.SetMin(0);
  ProgressBar1.SetMax(60);

  Label1.SetCaption("Please wait....");
  Label1.Move(0, 390, 4695, 210);
}

void frmProcess::Form_Load() { Timer1.SetEnabled(true); }

void frmProcess::Timer1_Timer() {
  ProgressBar1.SetValue(ProgressBar1.Value() + kStep);
  if (ProgressBar1.Value() != ProgressBar1.Max()) return;
  ProgressBar1.SetValue(0);
  Timer1.SetEnabled(false);
  forms::Forms::Unload<frmProcess>();
  forms::Forms::get<frmCrystal_Report>().Show();
}
