// The payment listing screen: its layout, its fields' input rules, the date
// pickers and the buttons that open the other screens. Computing the list is
// in PaymentListingProcess.cpp, the saved listings in PaymentListingStore.cpp.
#include "payments/frmPayment_Listing.h"

#include <QFont>

#include "controls/frmCalendar.h"
#include "foundation/Clocks.h"
#include "foundation/ComboInList.h"
#include "foundation/DBConnection.h"
#include "foundation/DateText.h"
#include "foundation/FieldProcedures.h"
#include "foundation/FieldValueChanged.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/ShownErrors.h"
#include "foundation/SystemGlobals.h"
#include "foundation/ValueText.h"
#include "payments/frmPayment_Listing_Search.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MousePointer.h"

namespace {

constexpr int kFreeText = 0;
constexpr int kDate = 301;
// Back colour of the locked reference and creation-date boxes; kRed is the fore colour of the
// mandatory asterisks.
constexpr long kLockedBackColor = 0xE0E0E0;
constexpr long kRed = 0x0000FF;

// One list column: caption, width in the form's units, and an alignment that defaults to left.
struct ListColumn {
  const char* caption;
  double width;
  int alignment = forms::lvwColumnLeft;
};

// Thirteen columns in list order, column 0 being the row number; only Amount is right-aligned, and
// Old NRIC is added with zero width.
const ListColumn kColumns[] = {
    {"No.", 1058},           {"Payslip No.", 2293},  {"Employee No", 2293},
    {"Employee Name", 4410}, {"Amount", 2293, forms::lvwColumnRight},
    {"Relationship", 2646},  {"Pay Type", 2646},     {"Bank", 3528},
    {"Account No.", 2646},   {"A/c Holder", 2646},   {"Old NRIC", 0},
    {"NRIC No.", 2646},      {"Is Foreigner ??", 2646},
};

// Every label placed this way gets the same height of 255, so only position and width vary.
void Place(forms::Label& label, const QString& caption, double left, double top, double width) {
  label.SetCaption(caption);
  label.Move(left, top, width, 255);
}

// Draws the red bold asterisk beside a mandatory field, 135 wide and 255 high.
void Mark(forms::Label& mark, double left, double top) {
  mark.SetCaption("*");
  mark.SetForeColor(kRed);
  QFont font("Segoe UI", 8.25);
  font.setBold(true);
  mark.SetFont(font);
  mark.Move(left, top, 135, 255);
}

}  // namespace

// The two calendar destinations are registered by name before the form is designed; the Pay Date
// buttons open the picker with the same names, so the names must match.
frmPayment_Listing::frmPayment_Listing() : Form("frmPayment_Listing") {
  // A new pay-date range makes the listed payments stale, so the list goes
  // even when the picked day is the one the box already showed.
  frmCalendar::Destinations().Add("Payment Listing Pay Date From", [](const QString& day) {
    // The callbacks fetch the screen through the forms registry instead of capturing this.
    auto& listing = forms::Forms::get<frmPayment_Listing>();
    listing.txtPay_Date_From.SetText(day);
    // Picking a From day also sets To to that day, giving a one-day range; the To picker changes
    // only To.
    listing.txtPay_Date_To.SetText(day);
    listing.ListViewPaymentToDisk.ListItems().Clear();
  });
  frmCalendar::Destinations().Add("Payment Listing Pay Date To", [](const QString& day) {
    auto& listing = forms::Forms::get<frmPayment_Listing>();
    listing.txtPay_Date_To.SetText(day);
    listing.ListViewPaymentToDisk.ListItems().Clear();
  });
  Design();
  DesignList();
  ConnectFields();
  cmdNew.Click = [this] { cmdNew_Click(); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmdDelete.Click = [this] { cmdDelete_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdPayment_Search.Click = [this] { cmdPayment_Search_Click(); };
  cmdProcess.Click = [this] { cmdProcess_Click(); };
  cmdCancel.Click = [] { forms::End(0); };
  cmdCancel.SetClosesScreen(true);
}

void frmPayment_Listing::Design() {
  SetCaption("Payment Listing");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 11505, 8925);

  Place(lblPayment_Ref_No, "Payment Ref. No.", 360, 390, 1400);
  txtPayment_Ref_No.Move(1800, 360, 2415, 285);
  // Reference and creation date are locked: BackToNormal fills them from today or blanks them, and
  // a loaded listing fills them, so the clerk never types them.
  txtPayment_Ref_No.SetLocked(true);
  txtPayment_Ref_No.SetBackColor(kLockedBackColor);
  cmdPayment_Search.Move(4240, 340, 400, 300);
  cmdPayment_Search.SetCaption("...");
  Place(lblDate_Create, "Date Created", 5160, 390, 1150);
  txtDate_Create.Move(6360, 360, 1815, 285);
  txtDate_Create.SetLocked(true);
  txtDate_Create.SetBackColor(kLockedBackColor);

  Place(lblDescription, "Description", 360, 870, 1400);
  txtDescription.Move(1800, 840, 6375, 285);
  lblDescription.Names(txtDescription);
  Mark(lblMandatory_Description, 8280, 915);

  Place(lblPay_Period, "Pay Date : From", 360, 1350, 1400);
  txtPay_Date_From.Move(1800, 1320, 1455, 285);
  cmdPay_Date_From.Move(3270, 1320, 300, 300);
  cmdPay_Date_From.SetCaption("...");
  Place(Label1, "to", 3780, 1350, 255);
  txtPay_Date_To.Move(4080, 1320, 1455, 285);
  txtPay_Date_From.SetAccessibleName("Pay Date From");
  txtPay_Date_To.SetAccessibleName("Pay Date To");
  cmdPay_Date_To.Move(5550, 1320, 300, 300);
  cmdPay_Date_To.SetCaption("...");
  Mark(lblMandatory_Pay_Period, 5925, 1410);

  Place(lblBatch, "Batch", 360, 1830, 1400);
  cboBatch.Move(1800, 1800, 4575, 315);
  lblBatch.Names(cboBatch);
  Mark(lblMandatory_Batch, 6450, 1920);
  Place(lblPerson_In_Charge, "Person In Charge", 360, 2310, 1400);
  cboPerson_In_Charge.Move(1800, 2280, 4575, 315);
  lblPerson_In_Charge.Names(cboPerson_In_Charge);

  cmdProcess.SetCaption("Process Pay&ment");
  cmdProcess.Move(9240, 1920, 1815, 735);

  // The total is wide enough to show the largest total whole.
  Place(lblTotal, "Total Amount : ", 6700, 7545, 1350);
  lblTotal.SetAlignment(forms::vbRightJustify);
  lblTotalPayslipAmt.Move(8115, 7515, 3000, 300);
  lblTotalPayslipAmt.SetCaption("0.00");
  lblTotalPayslipAmt.SetAlignment(forms::vbRightJustify);
  lblTotalPayslipAmt.SetBorderStyle(1);

  cmdNew.SetCaption("&New");
  cmdNew.Move(360, 8040, 1335, 420);
  cmdSave.SetCaption("&Save");
  cmdSave.Move(1680, 8040, 1335, 420);
  cmdDelete.SetCaption("&Delete");
  cmdDelete.Move(3000, 8040, 1335, 420);
  cmdPrint.SetCaption("&Print");
  cmdPrint.Move(5160, 8040, 1335, 420);
  // Print starts disabled, and BackToNormal disables it again on every reset.
  cmdPrint.SetEnabled(false);
  cmdCancel.SetCaption("&Exit");
  cmdCancel.Move(9720, 8040, 1335, 420);
}

void frmPayment_Listing::DesignList() {
  ListViewPaymentToDisk.Move(360, 2880, 10755, 4575);
  ListViewPaymentToDisk.SetFullRowSelect(true);
  ListViewPaymentToDisk.SetGridLines(true);
  ListViewPaymentToDisk.SetLabelEdit(forms::lvwManual);
  ListViewPaymentToDisk.SetToolTipText(" ");
  // Headers are added in kColumns order, so list column indices follow that array.
  for (const ListColumn& column : kColumns)
    ListViewPaymentToDisk.ColumnHeaders().Add(column.caption, column.width, column.alignment);
  ListViewPaymentToDisk.ColumnClick = [this](forms::ColumnHeader& column) {
    SystemFunction::SortListViewColumn(ListViewPaymentToDisk, column, "YES");
  };
}

// Every field filters its keys as free text or a date, without apostrophes.
// A changed batch or pay date makes the list stale, so it goes.
void frmPayment_Listing::ConnectFields() {
  // entering highlights the field and records its value as the GotFocus baseline; changed asks on
  // LostFocus whether the value differs from that baseline, and the handlers act only when it
  // does.
  const auto entering = [](forms::Field& field, forms::Control& control) {
    SystemFunction::HighlightField(field);
    SystemFunction::FieldValueChanged(control, field.Text(), "GotFocus");
  };
  const auto changed = [](forms::Field& field, forms::Control& control) {
    return SystemFunction::FieldValueChanged(control, field.Text(), "LostFocus");
  };

  for (forms::TextBox* box : {&txtPay_Date_From, &txtPay_Date_To}) box->SetWholeValue(true);
  txtDescription.GotFocus = [=, this] { entering(txtDescription, txtDescription); };
  txtDescription.KeyPress = [this](int& key) { SystemFunction::FilterKeyAscii(txtDescription, key, kFreeText, false); };
  txtDescription.LostFocus = [this] { SystemFunction::FormatFieldOnExit(txtDescription, kFreeText); };

  txtPay_Date_From.GotFocus = [=, this] { entering(txtPay_Date_From, txtPay_Date_From); };
  txtPay_Date_From.KeyPress = [this](int& key) { SystemFunction::FilterKeyAscii(txtPay_Date_From, key, kDate, false); };
  txtPay_Date_From.LostFocus = [=, this] {
    // Formatting runs before the change test, so the compared value is the formatted one and
    // retyping the same date in another shape does not count as a change.
    SystemFunction::FormatFieldOnExit(txtPay_Date_From, kDate);
    if (!changed(txtPay_Date_From, txtPay_Date_From)) return;
    // Only a real change of From pulls To to the same day and clears the list.
    txtPay_Date_To.SetText(txtPay_Date_From.Text());
    ListViewPaymentToDisk.ListItems().Clear();
  };
  txtPay_Date_To.GotFocus = [=, this] { entering(txtPay_Date_To, txtPay_Date_To); };
  txtPay_Date_To.KeyPress = [this](int& key) { SystemFunction::FilterKeyAscii(txtPay_Date_To, key, kDate, false); };
  txtPay_Date_To.LostFocus = [=, this] {
    SystemFunction::FormatFieldOnExit(txtPay_Date_To, kDate);
    if (changed(txtPay_Date_To, txtPay_Date_To)) ListViewPaymentToDisk.ListItems().Clear();
  };

  cboBatch.GotFocus = [=, this] { entering(cboBatch, cboBatch); };
  cboBatch.DropDown = [this] { SystemFunction::HighlightField(cboBatch); };
  cboBatch.KeyPress = [this](int& key) { SystemFunction::FilterKeyAscii(cboBatch, key, kFreeText, false); };
  cboBatch.LostFocus = [=, this] {
    SystemFunction::FormatFieldOnExit(cboBatch, kFreeText);
    // Validation runs before the change test, so whatever value it leaves in the box is the one
    // compared with the entry value.
    SystemFunction::ValidateComboInList(cboBatch, false, "");
    if (changed(cboBatch, cboBatch)) ListViewPaymentToDisk.ListItems().Clear();
  };
  // Person in charge does not shape the list, so it records no entry value and its change clears
  // nothing.
  cboPerson_In_Charge.GotFocus = [this] { SystemFunction::HighlightField(cboPerson_In_Charge); };
  cboPerson_In_Charge.DropDown = [this] { SystemFunction::HighlightField(cboPerson_In_Charge); };
  cboPerson_In_Charge.KeyPress = [this](int& key) {
    SystemFunction::FilterKeyAscii(cboPerson_In_Charge, key, kFreeText, false);
  };
  cboPerson_In_Charge.LostFocus = [this] {
    SystemFunction::FormatFieldOnExit(cboPerson_In_Charge, kFreeText);
    SystemFunction::ValidateComboInList(cboPerson_In_Charge, false, "");
  };

  // The day picker opens under the date it fills.
  cmdPay_Date_From.Click = [this] { frmCalendar::OpenFor("Payment Listing Pay Date From", txtPay_Date_From); };
  cmdPay_Date_To.Click = [this] { frmCalendar::OpenFor("Payment Listing Pay Date To", txtPay_Date_To); };
}

// Opening the form resets it exactly as New does.
void frmPayment_Listing::Form_Load() { BackToNormal(); }

// Closing the window ends the program, like Exit.
void frmPayment_Listing::Form_Unload(bool&) { forms::End(0); }

void frmPayment_Listing::BackToNormal() {
  // Refreshes the shared TodayDate before the lines below read it.
  SystemFunction::GetLocalDateTime();
  txtPayment_Ref_No.SetText("");
  txtDate_Create.SetText(SystemFunction::TodayDate);
  txtDescription.SetText("");
  const QDate today = SystemFunction::DateText::ReadDayMonthYear(SystemFunction::TodayDate);
  // From is day 01 of this month, built from the last seven characters of TodayDate, which take
  // month and year from its day-month-year text.
  txtPay_Date_From.SetText("01-" + SystemFunction::TodayDate.right(7));
  // To is the last day of today's month in the same format; for example, a today of the 17th of a
  // February in a leap year gives the 29th.
  txtPay_Date_To.SetText(SystemFunction::DateText::LastDayOfMonth(today).toString(SystemFunction::DateText::kDayMonthYear));
  cboBatch.SetText("");
  cboPerson_In_Charge.SetText("");
  lblTotalPayslipAmt.SetCaption("0.00");
  cmdSave.SetCaption("&Save");
  ListViewPaymentToDisk.ListItems().Clear();
  // The listing source is reset together with the list, so nothing from the previous listing
  // survives New.
  listSource_ = {};
  // The batch and person lists are reloaded on every reset, so entries added since the last reset
  // appear.
  AddComboValue();
  cmdPrint.SetEnabled(false);
}

void frmPayment_Listing::AddComboValue() {
  db::Connection& company = DBConnection::CompanyConnection();
  cboBatch.Clear();
  // One entry per distinct batch through the GROUP BY, newest-sorting batch first.
  for (db::Recordset rows = company.OpenRecordset("SELECT Batch FROM Payslip GROUP BY [Batch] ORDER BY Batch DESC ");
       !rows.Eof(); rows.MoveNext())
    cboBatch.AddItem(SystemFunction::DatabaseValueText(rows.Fields(0)));
  cboPerson_In_Charge.Clear();
  // At most 5000 persons are read, sorted by name; IDD is selected, but only the name is added to
  // the box.
  for (db::Recordset rows =
           company.OpenRecordset("SELECT TOP 5000 Name, IDD FROM tblPerson_In_Charge ORDER BY Name ");
       !rows.Eof(); rows.MoveNext())
    cboPerson_In_Charge.AddItem(SystemFunction::DatabaseValueText(rows.Fields(0)));
  // If a person is preset for the PAYMENT LISTING screen, the first such row becomes the default;
  // without one the box stays blank, as BackToNormal left it.
  db::Recordset preset = company.OpenRecordset(
      "SELECT Name FROM tblPerson_In_Charge_Screen WHERE Screen_Type = 'PAYMENT LISTING' ");
  if (!preset.Eof()) cboPerson_In_Charge.SetText(SystemFunction::DatabaseValueText(preset.Fields(0)));
}

void frmPayment_Listing::cmdNew_Click() { BackToNormal(); }

// Print and Search open as modal dialogs; the print screen reads this screen's reference, and the
// search writes a chosen listing back into it.
void frmPayment_Listing::cmdPrint_Click() { forms::Forms::get<frmPrint_Payment_Listing>().ShowModal(); }

void frmPayment_Listing::cmdPayment_Search_Click() { forms::Forms::get<frmPayment_Listing_Search>().ShowModal(); }

void frmPayment_Listing::cmdProcess_Click() {
  // The hourglass stays for the whole run, and an error thrown while processing is shown to the
  // clerk instead of leaving the click.
  forms::Hourglass wait(*this);
  SystemFunction::RunShowingErrors([this] { ProcessBankListing(); });
}
