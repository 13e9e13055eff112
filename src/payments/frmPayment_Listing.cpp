#include "payments/frmPayment_Listing.h"

#include "platform/forms/Forms.h"

frmPayment_Listing::frmPayment_Listing() : Form("frmPayment_Listing") {
  SetCaption("Payment Listing");
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 9000, 6000);
  txtPay_Date_From.Move(240, 240, 1500, 315);
  txtPay_Date_To.Move(1900, 240, 1500, 315);
  ListViewPaymentToDisk.Move(240, 720, 8400, 3900);
  cmdCancel.SetCaption("Exit");
  cmdCancel.Move(240, 4800, 1335, 495);
  cmdCancel.Click = [] { forms::End(0); };
}

void frmPayment_Listing::Form_Unload(bool&) { forms::End(0); }
