#include "payments/frmRHB_Pay_Date.h"

#include <QFont>

#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

frmRHB_Pay_Date::frmRHB_Pay_Date() : Form("frmRHB_Pay_Date") {
  SetCaption("Payment Date");
  SetBorderStyle(forms::vbFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 4200, 2700);
  Frame1.Move(120, 60, 3855, 2040);
  lblPayment_Date.SetCaption("Pay Date (DDMMYYYY)");
  lblPayment_Date.SetAlignment(forms::vbCenter);
  lblPayment_Date.SetFont(QFont("Arial Narrow", 14.25));
  lblPayment_Date.Move(120, 240, 3615, 420);
  txtPayment_Date.SetMaxLength(8);
  txtPayment_Date.SetFont(QFont("Arial Narrow", 12));
  txtPayment_Date.Move(960, 780, 1935, 405);
  cmdConfirm.SetCaption("Confirm");
  cmdConfirm.Move(1260, 1380, 1335, 495);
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
