#include "payments/frmRHB_Pay_Date.h"

#include <QDate>
#include <QFont>
#include <algorithm>

#include "diskfiles/ShownValue.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

// Eight digits naming a day of the calendar: 31022026 names none.
bool IsPayDate(const QString& text) {
  return text.size() == 8 && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; }) &&
         QDate::fromString(text, QStringLiteral("ddMMyyyy")).isValid();
}

}  // namespace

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
  lblPayment_Date.Names(txtPayment_Date);
  lblPayment_Date.SetAlignment(forms::vbCenter);
  lblPayment_Date.SetFont(QFont("Arial Narrow", 14.25));
  lblPayment_Date.Move(120, 240, 3615, 420);
  txtPayment_Date.SetMaxLength(8);
  // The date is one value, replaced whole when the box is clicked into.
  txtPayment_Date.SetWholeValue(true);
  txtPayment_Date.SetFont(QFont("Arial Narrow", 12));
  txtPayment_Date.Move(960, 780, 1935, 405);
  cmdConfirm.SetCaption("Confirm");
  cmdConfirm.SetDefault(true);
  cmdConfirm.Move(480, 1380, 1335, 495);
  cmdConfirm.Click = [this] { cmdConfirm_Click(); };
  cmdCancel.SetCaption("Cancel");
  cmdCancel.SetCancel(true);
  cmdCancel.Move(2040, 1380, 1335, 495);
  cmdCancel.Click = [this] { Unload(); };
  cmdCancel.SetClosesScreen(true);
}

void frmRHB_Pay_Date::cmdConfirm_Click() {
  const QString payDate = txtPayment_Date.Text().trimmed();
  if (payDate.isEmpty()) {
    forms::Ui::Current().MsgBox("Please enter payment date.", forms::vbExclamation, "Payment Date");
    return;
  }
  if (!IsPayDate(payDate)) {
    forms::Ui::Current().MsgBox(diskfiles::QuotedValue(payDate) +
                                    " is not a pay date. Type the day, the month and the year as eight digits, "
                                    "DDMMYYYY, of a date of the calendar: 05012026 for 5 January 2026.",
                                forms::vbExclamation, "Payment Date");
    // The box takes its date in a form no input format of the date fields
    // knows, so it checks the date itself, on Confirm; a refused one is
    // cleared as the date fields clear theirs, so that it is never taken
    // for the pay date when the clerk confirms again.
    txtPayment_Date.SetText({});
    txtPayment_Date.SetFocus();
    return;
  }
  forms::Forms::get<frmPrint_Payment_Listing>().RHB_BulkPay_Process(payDate);
  Unload();
}
