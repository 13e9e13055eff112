#include "payments/frmHomeAllotment.h"

#include "platform/forms/Forms.h"

frmHomeAllotment::frmHomeAllotment() : Form("frmHomeAllotment") {
  SetCaption("Home Allotment");
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 6000, 3000);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.Move(240, 1800, 1335, 495);
  cmdCancel.Click = [] { forms::End(0); };
}
