#include "payments/frmRHB_Pay_Date.h"

#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

frmRHB_Pay_Date::frmRHB_Pay_Date() : Form("frmRHB_Pay_Date") {
  SetCaption("Payment Date");
  SetBorderStyle(forms::vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 4200, 2200);
  lblPayment_Date.SetCaption("Pay Date (DDMMYYYY)");
  lblPayment_Date.Move(240, 240, 3600, 375);
  txtPayment_Date.Move(840, 720, 2400, 375);
  txtPayment_Date.SetMaxLength(8);
  cmdConfirm.SetCaption("Confirm");
  cmdConfirm.Move(1320, 1260, 1335, 435);
  cmdConfirm.Click = [this] { cmdConfirm_Click(); };
}

void frmRHB_Pay_Date::cmdConfirm_Click() {
  const QString payDate = txtPayment_Date.Text().trimmed();
  if (payDate.isEmpty()) {
    forms::Ui::Current().MsgBox("Please enter payment date.", forms::vbExclamation, "Payment Date");
    return;
  }
  forms::Forms::get<frmPrint_Payment_Listing>().RHB_BulkPay_Process(payDate);
  Unload();
}
