/*
 * Lays out the ODBC Bank dialog, fills it from the first row of tblODBC_Bank_Disk, and writes a
 * bank file of the lines ticked on frmPrint_Payment_Listing. The constructor registers a calendar
 * destination, wires the boxes and buttons, and places the controls. Form_Load sets today's date
 * and the stored company fields. On Confirm, cmdConfirm_Click checks the required fields in a
 * fixed order and then the branch digits. It saves the parameters, reads the ticked lines, builds
 * the records and writes the file, all inside RunShowingFailure.
 */
#include "payments/frmODBC_Bank.h"

#include <QDate>
#include <algorithm>
#include <utility>

#include "controls/frmCalendar.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/ShownValue.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/SystemGlobals.h"
#include "payments/BankDialogFields.h"
#include "payments/BankFileLines.h"
#include "payments/BankFileRun.h"
#include "payments/OdbcBankFile.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"

namespace {

// Used as the message box title when nothing is ticked, and passed to WriteBankFile for its own
// empty case.
const QString kNoRecord = QStringLiteral("No Record");
// The input formats whose keys are free text, and digits alone.
constexpr int kFreeText = 0;
// These are input format codes for the field procedures: kDigitKeys filters the branch box's keys,
// and kFreeText is used for the other boxes.
constexpr int kDigitKeys = 200;

// The bank reads the header's branch as a number of five digits.
bool IsBranchNumber(const QString& text) {
  // An empty range passes, because all_of over no characters is true, so cmdConfirm_Click rules
  // out blank text before calling this. For example, "01234" passes and "12A" fails.
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

// The label sits at left 240 and 30 twips below the box's top, so its caption lines up with the
// text in a 315-high box at left 2100. maxLength caps typing, for example 5 for the branch.
void Place(forms::Label& label, const QString& caption, forms::TextBox& box, int top, int width, int maxLength) {
  label.SetCaption(caption);
  label.Names(box);
  label.Move(240, top + 30, 1800, 285);
  box.Move(2100, top, width, 315);
  box.SetMaxLength(maxLength);
}

// Text typed as the keys of the input format allow (free text: in capitals,
// without apostrophes), left as typed.
void ConnectText(forms::TextBox& box, int keyFormat) {
  // The lambdas capture the box by reference, so each box must outlive its handlers, which holds
  // for the form's member boxes.
  box.GotFocus = [&box] { SystemFunction::HighlightField(box); };
  box.KeyPress = [&box, keyFormat](int& KeyAscii) { SystemFunction::FilterKeyAscii(box, KeyAscii, keyFormat, false); };
  // On exit the box is always formatted as free text, whatever keyFormat filtered while typing.
  box.LostFocus = [&box] { SystemFunction::FormatFieldOnExit(box, kFreeText); };
}

// The parameters of the table's one row: its row is updated, or a first
// one is added.
void SaveParameters(const frmODBC_Bank& dialog) {
  // Each value is trimmed and passed through SqlLiteral before it is joined into the statement
  // text.
  const QString name = db::SqlLiteral(dialog.txtCompany_Name.Text().trimmed());
  const QString account = db::SqlLiteral(dialog.txtCompany_AC.Text().trimmed());
  const QString branch = db::SqlLiteral(dialog.txtBranch_No.Text().trimmed());
  db::Connection& company = DBConnection::CompanyConnection();
  // Only the lowest-ID row is ever read or updated, and its ID goes into the UPDATE's WHERE
  // clause.
  const db::Recordset first = company.OpenNative("SELECT ID FROM tblODBC_Bank_Disk ORDER BY ID LIMIT 1");
  // With no row yet, the else branch inserts the first one.
  if (first.RecordCount() > 0)
    company.ExecuteNative("UPDATE tblODBC_Bank_Disk SET Company_Name = " + name + ", Company_AC_No = " + account +
                          ", Brach_No = " + branch + " WHERE ID = " + first.Fields(0).toString());
  else
    company.ExecuteNative("INSERT INTO tblODBC_Bank_Disk (Company_Name, Company_AC_No, Brach_No) VALUES (" + name +
                          ", " + account + ", " + branch + ")");
}

QDate PaymentDate(const QString& text) {
  // Reads dd-MM-yyyy by position: the day from the first two characters, the month from characters
  // four and five, and the year from the last four. Any part that is not a number becomes 0
  // through toInt, which gives an invalid date and the throw below.
  const QDate date(text.right(4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt());
  if (!date.isValid())
    throw diskfiles::DiskFileError(
        QStringLiteral("The payment date %1 is not a date.").arg(diskfiles::QuotedValue(text)));
  return date;
}

}  // namespace

// The callback does not capture this: the picked day goes to the txtPayment_Date of the instance
// that Forms::get returns.
frmODBC_Bank::frmODBC_Bank() : Form("frmODBC_Bank") {
  frmCalendar::Destinations().Add("ODBC Payment Date", [](const QString& day) {
    forms::Forms::get<frmODBC_Bank>().txtPayment_Date.SetText(day);
  });
  SetCaption("ODBC Bank");
  SetMinButton(false);
  SetMaxButton(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 7200, 3600);
  Place(lblPayment_Date, "Payment Date", txtPayment_Date, 240, 1455, 10);
  cmdPay_Date_From.SetCaption("...");
  cmdPay_Date_From.Move(3600, 240, 375, 315);
  Place(lblBranch_No, "Branch No.", txtBranch_No, 720, 1000, 5);
  lblBranch_Digits.SetCaption("(5 digit)");
  lblBranch_Digits.Move(3200, 750, 1200, 285);
  Place(lblCompany_Name, "Company Name", txtCompany_Name, 1200, 4600, 255);
  Place(lblCompany_AC, "Company A/C No.", txtCompany_AC, 1680, 3000, 255);
  cmdConfirm.SetCaption("&Confirm");
  cmdConfirm.Move(4200, 2400, 1215, 435);
  cmdClose.SetCaption("Close");
  cmdClose.Move(5520, 2400, 1215, 435);

  payments::ConnectPaymentDateBox(txtPayment_Date, true, payments::InvalidDate::Today);
  ConnectText(txtBranch_No, kDigitKeys);
  txtBranch_No.SetWholeValue(true);
  txtCompany_AC.SetWholeValue(true);
  for (forms::TextBox* box : {&txtCompany_Name, &txtCompany_AC}) ConnectText(*box, kFreeText);
  // Uses the same destination key registered above, so the day picked in the calendar comes back
  // through that callback.
  cmdPay_Date_From.Click = [this] { payments::PickPaymentDate("ODBC Payment Date", txtPayment_Date); };
  cmdConfirm.Click = [this] { cmdConfirm_Click(); };
  cmdClose.Click = [this] { Unload(); };
  cmdClose.SetClosesScreen(true);
}

void frmODBC_Bank::Form_Load() {
  // Refreshes TodayDate before it is used as the default payment date.
  SystemFunction::GetLocalDateTime();
  txtPayment_Date.SetText(SystemFunction::TodayDate);
  const db::Recordset first = DBConnection::CompanyConnection().OpenNative(
      "SELECT Company_Name, Company_AC_No, Brach_No FROM tblODBC_Bank_Disk ORDER BY ID LIMIT 1");
  // With no stored row, the company fields keep whatever they already hold, and only the date has
  // been set.
  if (first.RecordCount() == 0) return;
  const QString name = first.Fields(0).toString();
  // A blank stored name falls back to the company profile's Company_Name.
  txtCompany_Name.SetText(name.trimmed().isEmpty() ? payments::CompanyProfile("Company_Name") : name);
  txtCompany_AC.SetText(first.Fields(1).toString());
  txtBranch_No.SetText(first.Fields(2).toString());
}

// The parameters are kept only once every field is given; the trailer counts
// and totals the lines written.
void frmODBC_Bank::cmdConfirm_Click() {
  forms::Ui& ui = forms::Ui::Current();
  // The order of the array decides which message shows first and which box gets focus.
  const std::pair<forms::TextBox*, const char*> required[] = {
      {&txtPayment_Date, "Payment date is required."},
      {&txtBranch_No, "Branch No. is required."},
      {&txtCompany_Name, "Company name is required."},
      {&txtCompany_AC, "Company A/C No. is required."},
  };
  for (const auto& [box, message] : required) {
    if (box->Text().trimmed().isEmpty()) {
      ui.MsgBox(message, forms::vbInformation, "Required");
      box->SetFocus();
      return;
    }
  }
  // The digit check runs only after the branch has passed the non-empty check.
  if (!IsBranchNumber(txtBranch_No.Text().trimmed())) {
    ui.MsgBox("Branch No. " + diskfiles::QuotedValue(txtBranch_No.Text().trimmed()) +
                  " is not a branch number: type the branch's number at the bank in digits alone, up to five.",
              forms::vbInformation, "Required");
    txtBranch_No.SetFocus();
    return;
  }
  payments::RunShowingFailure("ODBC Bank", [&] {
    // The parameters are saved before the tick check, so they are kept even when nothing is
    // exported.
    SaveParameters(*this);
    const frmPrint_Payment_Listing& screen = forms::Forms::get<frmPrint_Payment_Listing>();
    if (!payments::AnyRowTicked(screen)) {
      ui.MsgBox("No record to export.", forms::vbInformation, kNoRecord);
      return;
    }
    // The hourglass is created after the no-record message and held until the lambda returns.
    const forms::Hourglass hourglass;
    const QString path = payments::DesktopFile("ODBC_Pay" + payments::LocalStamp() + ".TXT");
    // Parsed in the same dd-MM-yyyy form that PaymentDate reads by position.
    const QDate today = QDate::fromString(SystemFunction::TodayDate, "dd-MM-yyyy");
    const OdbcBankFile::Company company{txtCompany_Name.Text(), txtCompany_AC.Text(), txtBranch_No.Text()};
    // The first lambda reads the ticked lines and the second builds the records. An invalid
    // payment date therefore throws only once there are lines to build, inside RunShowingFailure.
    payments::FileRecords file = payments::ReadRecords(
        [&] {
          // The lines are ordered by employee name and checked with OdbcBankFile::Faults.
          return payments::TickedLines(screen, payments::kEmployeeName | payments::kRoutingId,
                                       payments::LineOrder::EmployeeName, &OdbcBankFile::Faults);
        },
        [&](const std::vector<payments::SavedLine>& lines) {
          return OdbcBankFile::Records(company, today, PaymentDate(txtPayment_Date.Text()), lines);
        });
    payments::WriteBankFile(path, file, QStringLiteral("ODBC Bank"), QStringLiteral("No record to export."),
                            kNoRecord);
  });
}
