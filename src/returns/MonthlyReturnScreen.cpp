#include "returns/MonthlyReturnScreen.h"

#include "platform/forms/Forms.h"

MonthlyReturnScreen::MonthlyReturnScreen(const QString& name, const QString& caption, bool endsOnUnload)
    : Form(name), endsOnUnload_(endsOnUnload) {
  SetCaption(caption);
  SetBorderStyle(forms::vbFixedSingle);
  SetMaxButton(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  SetKeyPreview(true);
  Move(0, 0, 5000, 4800);
  PlaceField(txtPay_Period, 0, "Pay Period");
  txtPay_Period.SetFormat(kMonthAndYear);
  // Below the screens' field rows (at most two so far).
  ListViewAdvance.Move(kFieldLeft, kFirstTop + 2 * kRowHeight, kFieldWidth, 2400);
  ListViewAdvance.SetCheckboxes(true);
  cmdExit.SetCaption("Exit");
  cmdExit.Move(kFieldLeft, 3720, 1335, 495);
  cmdExit.Click = [] { forms::End(0); };
}

void MonthlyReturnScreen::Form_Unload(bool&) {
  if (endsOnUnload_) forms::End(0);
}
