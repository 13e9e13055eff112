#include "returns/MonthlyReturnScreen.h"

#include "platform/forms/Forms.h"

MonthlyReturnScreen::MonthlyReturnScreen(const QString& name, const QString& caption, bool endsOnUnload)
    : Form(name), endsOnUnload_(endsOnUnload) {
  SetCaption(caption);
  SetBorderStyle(forms::vbFixedSingle);
  SetMaxButton(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  SetKeyPreview(true);
  Move(0, 0, 5000, 3200);
  PlaceField(txtPay_Period, 0, "Pay Period");
  txtPay_Period.SetFormat(kMonthAndYear);
  cmdExit.SetCaption("Exit");
  cmdExit.Move(kFieldLeft, 1920, 1335, 495);
  cmdExit.Click = [] { forms::End(0); };
}

void MonthlyReturnScreen::Form_Unload(bool&) {
  if (endsOnUnload_) forms::End(0);
}
