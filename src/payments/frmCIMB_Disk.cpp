/*
 * Builds the CIMB payment-date dialog and, on Confirm, has the print payment listing screen write
 * a CIMB text file to the desktop. The constructor registers a calendar destination so that a day
 * picked under "Payment Date CIMB Disk" lands in txtPayment_Date, then lays out the controls and
 * wires the buttons. Form_Load fills in today's date and a description naming its month. Confirm
 * checks only that a date was entered, then hands a new desktop path to the print screen's
 * Generate_CIMB_TEXT.
 */
#include "payments/frmCIMB_Disk.h"

#include <QDate>
#include <QLocale>

#include "controls/frmCalendar.h"
#include "foundation/Clocks.h"
#include "foundation/SystemGlobals.h"
#include "payments/BankDialogFields.h"
#include "payments/BankFileRun.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"

frmCIMB_Disk::frmCIMB_Disk() : Form("frmCIMB_Disk") {
  // The calendar finds this dialog by this key, and the Click handler below passes the same key to
  // PickPaymentDate, so the two strings must stay equal.
  frmCalendar::Destinations().Add("Payment Date CIMB Disk", [](const QString& day) {
    forms::Forms::get<frmCIMB_Disk>().txtPayment_Date.SetText(day);
  });
  SetCaption("CIMB Payment Date");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 5400, 2400);
  lblPayment_Date.SetCaption("Payment Date *");
  lblPayment_Date.Move(240, 300, 1800, 285);
  txtPayment_Date.Move(2160, 270, 1455, 315);
  cmdPay_Date_From.SetCaption("...");
  cmdPay_Date_From.Move(3660, 270, 375, 315);
  lblPaymentDescription.SetCaption("Payment Description");
  lblPaymentDescription.Move(240, 780, 1800, 285);
  txtPaymentDescription.Move(2160, 750, 2700, 315);
  // The default text Form_Load builds is "SALARY", a three-letter month and a four-digit year with
  // two blanks, 15 characters, so it fits in the 20 allowed.
  txtPaymentDescription.SetMaxLength(20);
  lblPayment_Date.Names(txtPayment_Date);
  lblPaymentDescription.Names(txtPaymentDescription);
  cmdConfirm.SetCaption("Confirm");
  cmdConfirm.Move(2160, 1320, 1215, 435);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.Move(3480, 1320, 1215, 435);

  payments::ConnectPaymentDateBox(txtPayment_Date, true, payments::InvalidDate::Today);
  cmdPay_Date_From.Click = [this] { payments::PickPaymentDate("Payment Date CIMB Disk", txtPayment_Date); };
  cmdConfirm.Click = [this] { cmdConfirm_Click(); };
  cmdCancel.Click = [this] { Unload(); };
  cmdCancel.SetClosesScreen(true);
}

// The description names the month of the date the dialog opens with.
void frmCIMB_Disk::Form_Load() {
  // This runs before TodayDate is read, and that text is parsed as dd-MM-yyyy below. If it had
  // another form, fromString would give an invalid date and both month and year would come out
  // empty.
  SystemFunction::GetLocalDateTime();
  txtPayment_Date.SetText(SystemFunction::TodayDate);
  const QDate today = QDate::fromString(SystemFunction::TodayDate, "dd-MM-yyyy");
  // QLocale::c() gives the English month abbreviation whatever the user's locale is, and toUpper
  // makes it capitals, so the text reads "SALARY", a blank, a month such as "JAN", a blank and the
  // year.
  txtPaymentDescription.SetText("SALARY " + QLocale::c().toString(today, "MMM").toUpper() + " " +
                                today.toString("yyyy"));
}

void frmCIMB_Disk::cmdConfirm_Click() {
  if (txtPayment_Date.Text().trimmed().isEmpty()) {
    forms::Ui::Current().MsgBox("Please enter payment date.", forms::vbExclamation, "Payment Date");
    return;
  }
  // The hourglass is held for the whole export and ends when this function returns, success or
  // failure.
  const forms::Hourglass hourglass(*this);
  // A failure inside the lambda is shown under "CIMB BulkPay". The dialog is not unloaded either
  // way, so Confirm can be pressed again.
  payments::RunShowingFailure("CIMB BulkPay", [] {
    const QString path = payments::DesktopFile("AP" + payments::LocalStamp() + ".txt");
    forms::Forms::get<frmPrint_Payment_Listing>().Generate_CIMB_TEXT(path);
  });
}
