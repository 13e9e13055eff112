#include "builders/frmVariance_Report.h"

#include "platform/forms/Forms.h"

frmVariance_Report::frmVariance_Report() : Form("frmVariance_Report") {
  SetCaption("Monthly Variance Report");
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 6000, 3600);
  txtPeriod_From.Move(240, 240, 1200, 315);
  txtPeriod_To.Move(1600, 240, 1200, 315);
  txtCompare_Period_From.Move(240, 720, 1200, 315);
  txtCompare_Period_To.Move(1600, 720, 1200, 315);
  cmdExit.SetCaption("Exit");
  cmdExit.Move(240, 2400, 1335, 495);
  cmdExit.Click = [] { forms::End(0); };
}

void frmVariance_Report::Form_Unload(bool&) { forms::End(0); }
