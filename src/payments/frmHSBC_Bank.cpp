/*
 * Builds the HSBC disk dialog, stores its identifiers in the company database and writes an HSBC
 * payment file of the print screen's ticked lines. Confirm checks the five boxes in a fixed order
 * and stops at the first empty one. It then stores the identifiers before HSBCBankPayment runs, so
 * they are kept even when the export finds nothing or the user cancels it. HSBCBankPayment reads
 * the ticked lines by employee number with their ACH codes, builds the records with
 * HsbcPaymentFile and passes them to WriteBankFile.
 */
#include "payments/frmHSBC_Bank.h"

#include <utility>

#include "controls/frmCalendar.h"
#include "foundation/DBConnection.h"
#include "foundation/Lookup.h"
#include "payments/BankDialogFields.h"
#include "payments/BankFileLines.h"
#include "payments/BankFileRun.h"
#include "payments/HsbcPaymentFile.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/Clock.h"

namespace {

const QString kTitle = QStringLiteral("Payment to Disk");

// Adds " *" to the caption to mark a required box. The label sits 30 units below the box top so
// their text lines up, and maxLength caps what can be typed.
void Place(forms::Label& label, const QString& caption, forms::TextBox& box, int top, int width, int maxLength) {
  label.SetCaption(caption + " *");
  label.Names(box);
  label.Move(240, top + 30, 2500, 285);
  box.Move(2820, top, width, 315);
  box.SetMaxLength(maxLength);
}

// The three identifiers, kept under 'HSBC' for the next export.
void SaveIdentifiers(const frmHSBC_Bank& dialog) {
  // Each value is trimmed and turned into an SQL literal by SqlLiteral before it is joined into
  // the statements below.
  const QString account = db::SqlLiteral(dialog.txtCompany_Bank_Account_No.Text().trimmed());
  const QString connect = db::SqlLiteral(dialog.txtHSBC_Connect_Customer_ID.Text().trimmed());
  const QString net = db::SqlLiteral(dialog.txtHSBCNet_Customer_ID.Text().trimmed());
  db::Connection& company = DBConnection::CompanyConnection();
  // A non-empty Bank_Name found for 'HSBC' means the row exists and its three columns are updated.
  // Otherwise one row is inserted, so repeated saves keep a single HSBC row.
  if (!SystemFunction::LookupValue("Bank_Name", "tblPayment_To_Disk_Parameter", "Bank_Name = 'HSBC'").isEmpty())
    company.Execute("UPDATE tblPayment_To_Disk_Parameter SET Bank_Account_No = " + account +
                    ", Corporate_Parameter_1 = " + connect + ", Corporate_Parameter_2 = " + net +
                    " WHERE Bank_Name = 'HSBC'");
  else
    company.Execute(
        "INSERT INTO tblPayment_To_Disk_Parameter(Bank_Name, Bank_Account_No, Corporate_Parameter_1, "
        "Corporate_Parameter_2) VALUES ('HSBC', " +
        account + ", " + connect + ", " + net + ")");
}

}  // namespace

frmHSBC_Bank::frmHSBC_Bank() : Form("frmHSBC_Bank") {
  // This key must match the one the Click handler passes to PickPaymentDate.
  frmCalendar::Destinations().Add("HSBC Payment Date", [](const QString& day) {
    forms::Forms::get<frmHSBC_Bank>().txtPayment_Date.SetText(day);
  });
  SetCaption("HSBC Disk");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 7800, 3900);
  // A limit of 10 fits a dd-MM-yyyy date exactly, which HSBCBankPayment later slices by character
  // position.
  Place(lblPayment_Date, "Payment Date", txtPayment_Date, 240, 1455, 10);
  cmdPay_Date_From.SetCaption("...");
  cmdPay_Date_From.Move(4320, 240, 375, 315);
  Place(lblHSBC_Connect_Customer_ID, "HSBC Connect Customer ID", txtHSBC_Connect_Customer_ID, 720, 2000, 11);
  Place(lblHSBCNet_Customer_ID, "HSBCnet Customer ID", txtHSBCNet_Customer_ID, 1200, 3000, 18);
  Place(lblCompany_Bank_Account_No, "Company's Bank Account No.", txtCompany_Bank_Account_No, 1680, 4500, 35);
  Place(lblPayment_Refrence, "Payment Reference", txtPayment_Refrence, 2160, 3500, 24);
  cmdConfirm.SetCaption("&Confirm");
  cmdConfirm.Move(4740, 2760, 1215, 435);
  cmdExit.SetCaption("&Exit");
  cmdExit.Move(6060, 2760, 1215, 435);

  payments::ConnectPaymentDateBox(txtPayment_Date, false, payments::InvalidDate::Empty);
  // The identifiers and the account are replaced whole; the reference is text.
  for (forms::TextBox* box : {&txtHSBC_Connect_Customer_ID, &txtHSBCNet_Customer_ID, &txtCompany_Bank_Account_No})
    box->SetWholeValue(true);
  cmdPay_Date_From.Click = [this] { payments::PickPaymentDate("HSBC Payment Date", txtPayment_Date); };
  cmdConfirm.Click = [this] { cmdConfirm_Click(); };
  cmdExit.Click = [this] { Unload(); };
  cmdExit.SetClosesScreen(true);
}

void frmHSBC_Bank::cmdConfirm_Click() {
  // The checks run in this order and report only the first empty box, so the user fixes one field
  // per press.
  const std::pair<const forms::TextBox*, const char*> required[] = {
      {&txtPayment_Date, "Payment Date is required"},
      {&txtHSBC_Connect_Customer_ID, "HSBC Connect Customer ID is required"},
      {&txtHSBCNet_Customer_ID, "HSBCnet Customer ID is required"},
      {&txtCompany_Bank_Account_No, "Company's Bank Account No. is required"},
      {&txtPayment_Refrence, "Payment Reference is required"},
  };
  for (const auto& [box, message] : required) {
    if (box->Text().trimmed().isEmpty()) {
      forms::Ui::Current().MsgBox(message, forms::vbInformation, kTitle);
      return;
    }
  }
  // SaveIdentifiers runs inside RunShowingFailure, so a failed write is shown under kTitle and
  // stops the export before any file is made.
  payments::RunShowingFailure(kTitle, [this] {
    SaveIdentifiers(*this);
    const forms::Hourglass hourglass(*this);
    HSBCBankPayment();
  });
}

// The ticked lines themselves; the batch header counts and totals the lines
// written. Failures reach the caller.
void frmHSBC_Bank::HSBCBankPayment() {
  forms::Ui& ui = forms::Ui::Current();
  const frmPrint_Payment_Listing& screen = forms::Forms::get<frmPrint_Payment_Listing>();
  // Nothing ticked ends the export before the confirmation question and before any path is built.
  if (!payments::AnyRowTicked(screen)) {
    ui.MsgBox("No record to export", forms::vbInformation, kTitle);
    return;
  }
  const QString date = txtPayment_Date.Text();
  // This assumes dd-MM-yyyy and rearranges it by position: characters 7–10, then 4–5, then 1–2. So
  // DD-MM-YYYY becomes YYYYMMDD.
  const QString valueDate = date.mid(6, 4) + date.mid(3, 2) + date.left(2);
  if (ui.MsgBox("Confirm to export records to disk ", forms::vbOKCancel, kTitle) != forms::vbOK) return;
  const QString path = payments::DesktopFile("RC_Payment_SP_" + payments::LocalStamp() + ".TXT");
  // The batch is built once and every record uses it, so the clock is read a single time for the
  // whole file.
  const HsbcPaymentFile::Batch batch{txtHSBC_Connect_Customer_ID.Text(),
                                     txtHSBCNet_Customer_ID.Text(),
                                     txtCompany_Bank_Account_No.Text(),
                                     txtPayment_Refrence.Text(),
                                     valueDate,
                                     payments::CompanyProfile("Company_Name"),
                                     winenv::Clock::Now()};
  // ReadRecords takes two steps: the first reads the ticked lines, with only the ACH code beyond
  // the base fields, ordered by employee number; the second turns those lines into the file's
  // records.
  payments::FileRecords file = payments::ReadRecords(
      [&] {
        return payments::TickedLines(screen, payments::kAchCode, payments::LineOrder::EmployeeNo,
                                     &HsbcPaymentFile::Faults);
      },
      [&](const std::vector<payments::SavedLine>& lines) { return HsbcPaymentFile::Records(batch, lines); });
  // WriteBankFile receives the title and the message to use when no record results.
  payments::WriteBankFile(path, file, kTitle, QStringLiteral("No record to output to disk."), QStringLiteral(" "));
}
