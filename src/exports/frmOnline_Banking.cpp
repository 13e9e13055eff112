// The online banking screen: its layout, the bank choice, the details saved
// on the bank's row and the two buttons that lead on. The export itself is
// in frmOnline_BankingExport.cpp.
#include "exports/frmOnline_Banking.h"

#include <QFont>
#include <utility>

#include "controls/frmCalendar.h"
#include "diskfiles/ShownValue.h"
#include "exports/frmOnline_Banking_File_Format.h"
#include "foundation/BracketCode.h"
#include "foundation/Clocks.h"
#include "foundation/ComboInList.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/Lookup.h"
#include "foundation/ShownErrors.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

// The format code handed to the payment date's key filter and exit formatter.
constexpr int kDateFormat = 301;
constexpr long kToolTipBackColor = 0xE1FFFF;  // the system's tool-tip background
// Background for the employer number and the locked reference ID.
constexpr long kGreyBackColor = 0xE0E0E0;
constexpr long kRed = 0x0000FF;
// Title shared by the missing-field messages and the unknown-bank message in SaveBankDetails.
const QString kRequiredTitle = QStringLiteral("Required");

// A null database value becomes an empty string, so a null column shows as an empty box.
QString Text(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

// A label of the left column (at 360) or of the right one (at 5400), just
// below its field's top.
void PlaceLabel(forms::Label& label, const QString& caption, bool right, int fieldTop) {
  label.SetCaption(caption);
  label.Move(right ? 5400 : 360, fieldTop + 30, right ? 1455 : 2295, 255);
}

// A bold red asterisk 135 wide, placed just after its field.
void PlaceMark(forms::Label& mark, int left, int top) {
  mark.SetCaption("*");
  mark.SetForeColor(kRed);
  mark.SetFont(QFont("MS Sans Serif", 8.25, QFont::Bold));
  mark.Move(left, top, 135, 255);
}

// The drop-down entry of a coded row: the description, a blank and the
// code in brackets.
QString Coded(const QString& description, const QString& code) { return description + " (" + code + ")"; }

}  // namespace

frmOnline_Banking::frmOnline_Banking() : Form("frmOnline_Banking") {
  // Registered under the same key that cmdPayment_Date passes to frmCalendar::OpenFor, so a picked
  // day lands in the payment date box. The lambda fetches the form through Forms::get instead of
  // capturing this.
  frmCalendar::Destinations().Add("SOCSO ONLINE BANKING", [](const QString& day) {
    forms::Forms::get<frmOnline_Banking>().txtPayment_Date.SetText(day);
  });
  SetCaption("Online Banking");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 10005, 5310);
  FrameOnlineBanking.Move(0, 0, 9885, 4935);

  PlaceLabel(lblBank, "Bank", false, 480);
  cboBank.Move(2640, 480, 6855, 315);
  lblBank.Names(cboBank);
  PlaceLabel(lblCompany_Name, "Account Name", false, 960);
  txtAccount_Name.Move(2640, 960, 6855, 285);
  PlaceLabel(lblBank_Account_No, "Bank Account No.", false, 1440);
  txtBank_Account_No.Move(2640, 1440, 2175, 285);
  PlaceLabel(Label1, "Contact Person", true, 1440);
  txtContact_Person.Move(6960, 1440, 2535, 285);
  PlaceLabel(lblCompany_Bank_Code, "Corporate ID (Given By Bank)", false, 1920);
  txtCorporate_ID.Move(2640, 1920, 2175, 285);
  PlaceLabel(Label2, "Contact Phone No.", true, 1920);
  txtContact_No.Move(6960, 1920, 2535, 285);
  PlaceLabel(lblPayment_Date, "Payment Date", false, 2400);
  txtPayment_Date.Move(2640, 2400, 1695, 285);
  txtPayment_Date.SetBackColor(kToolTipBackColor);
  txtPayment_Date.SetMaxLength(10);
  cmdPayment_Date.SetCaption("...");
  cmdPayment_Date.Move(4440, 2400, 375, 285);
  PlaceLabel(lblState_Code, "State Code", true, 2400);
  cboState_Code.Move(6960, 2400, 2535, 315);
  lblState_Code.Names(cboState_Code);
  PlaceLabel(lblSOCSO_Code, "Employer's SOCSO No.", false, 2880);
  txtSocso_No_Employer.Move(2640, 2880, 2415, 285);
  txtSocso_No_Employer.SetBackColor(kGreyBackColor);
  PlaceLabel(lblSystemReferenceID, "System Reference ID", false, 3360);
  txtSystem_Reference_ID.Move(2640, 3360, 2415, 285);
  txtSystem_Reference_ID.SetBackColor(kGreyBackColor);
  // Locked: only ChooseBank writes the reference ID.
  txtSystem_Reference_ID.SetLocked(true);
  tblFile_Format.Move(7680, 1920, 1815, 375);
  // Never shown. Its caption carries the chosen bank's File_Format to the export and to the format
  // editor.
  tblFile_Format.SetVisible(false);
  for (forms::TextBox* box : {&txtAccount_Name, &txtBank_Account_No, &txtContact_Person, &txtCorporate_ID,
                              &txtContact_No, &txtSocso_No_Employer, &txtSystem_Reference_ID})
    box->SetMaxLength(255);
  // Each box is named as its caption, which sits beside it.
  const std::pair<forms::Label*, forms::TextBox*> captions[] = {
      {&lblCompany_Name, &txtAccount_Name},    {&lblBank_Account_No, &txtBank_Account_No},
      {&Label1, &txtContact_Person},           {&lblCompany_Bank_Code, &txtCorporate_ID},
      {&Label2, &txtContact_No},               {&lblPayment_Date, &txtPayment_Date},
      {&lblSOCSO_Code, &txtSocso_No_Employer}, {&lblSystemReferenceID, &txtSystem_Reference_ID}};
  for (const auto& [label, box] : captions) label->Names(*box);
  // The date, the account and the identifiers are replaced whole; names are text.
  for (forms::TextBox* box : {&txtPayment_Date, &txtBank_Account_No, &txtCorporate_ID, &txtContact_No,
                              &txtSocso_No_Employer, &txtSystem_Reference_ID})
    box->SetWholeValue(true);

  // One mark for each of the seven fields that SaveBankDetails requires.
  PlaceMark(lblRequired_Bank, 9540, 480);
  PlaceMark(lblRequired_Account_Name, 9540, 960);
  PlaceMark(lblRequired_Bank_Account_No, 4860, 1440);
  PlaceMark(lblRequired_Contact_Person, 9540, 1440);
  PlaceMark(lblRequired_Corporate_ID, 4860, 1920);
  PlaceMark(lblRequired_Contact_No, 9540, 1920);
  PlaceMark(lblRequired_State_Code, 9540, 2400);

  cmdSave.SetCaption("&Save");
  cmdSave.Move(360, 4200, 1455, 495);
  cmdExport.SetCaption("&Export");
  cmdExport.Move(1920, 4200, 1455, 495);
  cmdExport_Format.SetCaption("&File Format");
  cmdExport_Format.Move(3480, 4200, 1455, 495);
  cmdExit.SetCaption("&Close");
  cmdExit.Move(8160, 4320, 1335, 495);

  cboBank.Click = [this] { SystemFunction::RunShowingErrors([this] { cboBank_Click(); }); };
  cboBank.LostFocus = [this] { SystemFunction::RunShowingErrors([this] { cboBank_LostFocus(); }); };
  cboState_Code.LostFocus = [this] { cboState_Code_LostFocus(); };
  txtPayment_Date.GotFocus = [this] { SystemFunction::HighlightField(txtPayment_Date); };
  txtPayment_Date.KeyPress = [this](int& KeyAscii) {
    SystemFunction::FilterKeyAscii(txtPayment_Date, KeyAscii, kDateFormat, false);
  };
  // The local date is fetched first so TodayDate is current. A date the formatter rejects is
  // replaced by today.
  txtPayment_Date.LostFocus = [this] {
    SystemFunction::GetLocalDateTime();
    if (!SystemFunction::FormatFieldOnExit(txtPayment_Date, kDateFormat))
      txtPayment_Date.SetText(SystemFunction::TodayDate);
  };
  cmdPayment_Date.Click = [this] { frmCalendar::OpenFor("SOCSO ONLINE BANKING", txtPayment_Date); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmdExport.Click = [this] { cmdExport_Click(); };
  cmdExport_Format.Click = [this] { cmdExport_Format_Click(); };
  // Close only unloads this screen.
  cmdExit.Click = [this] { Unload(); };
  cmdExit.SetClosesScreen(true);
}

// Both lists are cleared before they are refilled, so loading again adds no duplicates. Both
// queries share one RunShowingErrors, so a failing bank query also leaves the state list empty.
void frmOnline_Banking::Form_Load() {
  SystemFunction::RunShowingErrors([this] {
    db::Connection& company = DBConnection::CompanyConnection();
    cboBank.Clear();
    // Only banks marked as company accounts are offered, in the order the database returns them.
    for (db::Recordset banks =
             company.OpenRecordset("SELECT Bank_Code, Description FROM Bank WHERE Is_Company_Bank_Account = 'YES' ");
         !banks.Eof(); banks.MoveNext())
      cboBank.AddItem(Coded(Text(banks.Fields("Description")), Text(banks.Fields("Bank_Code"))));
    cboState_Code.Clear();
    for (db::Recordset states = company.OpenRecordset("SELECT * FROM tblOnline_Banking_State_Code ORDER BY State_Code");
         !states.Eof(); states.MoveNext())
      cboState_Code.AddItem(Coded(Text(states.Fields("Description")), Text(states.Fields("State_Code"))));
  });
}

// The opener sets the Tag once the screen is loaded, right before showing
// it.
void frmOnline_Banking::showEvent(QShowEvent* event) {
  // Any Tag other than "EPF" shows the SOCSO caption.
  lblSOCSO_Code.SetCaption(Tag() == "EPF" ? "Employer's EPF No." : "Employer's SOCSO No.");
  Form::showEvent(event);
}

void frmOnline_Banking::cboBank_Click() {
  // A click that leaves no entry chosen is ignored.
  if (cboBank.ListIndex() < 0) return;
  ChooseBank();
}

void frmOnline_Banking::ChooseBank() {
  // The four boxes, the format caption and the shown code are cleared first, so a code with no
  // bank row leaves them empty. The contact person and number are not cleared.
  for (forms::TextBox* box : {&txtSocso_No_Employer, &txtBank_Account_No, &txtCorporate_ID, &txtAccount_Name})
    box->SetText(QString());
  tblFile_Format.SetCaption(QString());
  shownBankCode_.clear();
  db::Connection& company = DBConnection::CompanyConnection();
  // Only the first company profile row is read. The bank's row below then overrides the account
  // name, and overrides the contact fields only where the bank's values are not empty.
  db::Recordset profile = company.OpenRecordset("SELECT * FROM SA_Company_Profile");
  if (!profile.Eof()) {
    txtSocso_No_Employer.SetText(Text(profile.Fields("SOCSO_Code")));
    txtAccount_Name.SetText(Text(profile.Fields("Company_Name")));
    txtContact_Person.SetText(Text(profile.Fields("Person_In_Charge")));
    txtContact_No.SetText(Text(profile.Fields("Contact_Telephone_1")));
  }
  const QString code = SystemFunction::GetBracketCodeAsWritten(cboBank.Text());
  db::Recordset bank = company.OpenRecordset("SELECT * FROM Bank WHERE Bank_Code = " + db::SqlLiteral(code));
  if (!bank.Eof()) {
    // Set only when the bank row is found, so cboBank_LostFocus keeps re-reading while no bank is
    // shown.
    shownBankCode_ = Text(bank.Fields("Bank_Code"));
    tblFile_Format.SetCaption(Text(bank.Fields("File_Format")));
    txtBank_Account_No.SetText(Text(bank.Fields("Bank_Account_No")));
    txtCorporate_ID.SetText(Text(bank.Fields("Company_Bank_ID")));
    txtAccount_Name.SetText(Text(bank.Fields("Account_Name")));
    if (!Text(bank.Fields("Contact_Person")).isEmpty()) txtContact_Person.SetText(Text(bank.Fields("Contact_Person")));
    if (!Text(bank.Fields("Contact_No")).isEmpty()) txtContact_No.SetText(Text(bank.Fields("Contact_No")));
    const QString state = Text(bank.Fields("State_Code"));
    // The state is written in the drop-down's coded form so that it matches a list entry; an empty
    // state clears the box.
    cboState_Code.SetText(
        state.isEmpty() ? QString()
                        : Coded(SystemFunction::LookupValue("Description", "tblOnline_Banking_State_Code",
                                                            "State_Code = " + db::SqlLiteral(state)),
                                state));
  }
  SystemFunction::GetLocalDateTime();
  // A payment date already entered is kept.
  if (txtPayment_Date.Text().isEmpty()) txtPayment_Date.SetText(SystemFunction::TodayDate);
  // If TodayDate is dd-mm-yyyy, its last seven characters are mm-yyyy and the ID ends in mmyyyy;
  // with Tag "EPF" it reads "EPF PAYmmyyyy".
  txtSystem_Reference_ID.SetText(Tag() + " PAY" + SystemFunction::TodayDate.right(7).remove('-'));
}

// A bank typed rather than picked: the details follow the typed bank's own
// row, so that a save never writes one bank's details onto another's row.
void frmOnline_Banking::cboBank_LostFocus() {
  // Emptying the bank clears only the format caption; the other details stay on screen.
  if (cboBank.Text().trimmed().isEmpty()) {
    tblFile_Format.SetCaption(QString());
    return;
  }
  // The comparison ignores case: typing "(b01)" while "B01" is shown reloads nothing.
  if (SystemFunction::GetBracketCodeAsWritten(cboBank.Text()).compare(shownBankCode_, Qt::CaseInsensitive) != 0 ||
      shownBankCode_.isEmpty())
    ChooseBank();
}

void frmOnline_Banking::cboState_Code_LostFocus() {
  // A state that is not in the list is cleared.
  if (!SystemFunction::ValidateComboInList(cboState_Code, false, QString())) cboState_Code.SetText(QString());
}

bool frmOnline_Banking::SaveBankDetails(bool tellSuccess) {
  forms::Ui& ui = forms::Ui::Current();
  // Checked in this order. The first blank field (trimmed) stops the save with its message and
  // puts the focus on that field.
  const std::pair<forms::Field*, const char*> required[] = {
      {&cboBank, "Bank is required."},
      {&txtAccount_Name, "Account Name is required."},
      {&txtBank_Account_No, "Bank Account No. is required."},
      {&txtCorporate_ID, "Corporate ID is required."},
      {&txtContact_Person, "Contact Person is required."},
      {&txtContact_No, "Contact Phone No. is required."},
      {&cboState_Code, "State Code is required."},
  };
  for (const auto& [field, message] : required) {
    if (field->Text().trimmed().isEmpty()) {
      ui.MsgBox(message, forms::vbInformation, kRequiredTitle);
      field->SetFocus();
      return false;
    }
  }
  const QString code = SystemFunction::GetBracketCodeAsWritten(cboBank.Text());
  // Values are trimmed before they are written.
  auto literal = [](const forms::Field& field) { return db::SqlLiteral(field.Text().trimmed()); };
  // Execute's count of changed rows tells whether any bank row has the typed code.
  const int updated = DBConnection::CompanyConnection().Execute(
      "UPDATE Bank SET Bank_Account_No = " + literal(txtBank_Account_No) +
      ", Company_Bank_ID = " + literal(txtCorporate_ID) + ", Account_Name = " + literal(txtAccount_Name) +
      ", Contact_Person = " + literal(txtContact_Person) + ", Contact_No = " + literal(txtContact_No) +
      ", State_Code = " + db::SqlLiteral(SystemFunction::GetBracketCodeAsWritten(cboState_Code.Text())) +
      " WHERE Bank_Code = " + db::SqlLiteral(code));
  // No row was changed, so nothing was saved; the focus goes back to the bank box.
  if (updated == 0) {
    ui.MsgBox("No bank has the code " + diskfiles::QuotedValue(code) + ".", forms::vbInformation, kRequiredTitle);
    cboBank.SetFocus();
    return false;
  }
  if (tellSuccess)
    ui.MsgBox("Record has been successfully save into system database.", forms::vbInformation, "Successfully Save");
  return true;
}

void frmOnline_Banking::cmdSave_Click() {
  SystemFunction::RunShowingErrors([this] { SaveBankDetails(true); });
}

// The details are stored first; a check that fails stops the export
// before any file is written.
void frmOnline_Banking::cmdExport_Click() {
  forms::Ui& ui = forms::Ui::Current();
  // The bank is checked before the format lookup, which needs the bank's format.
  if (cboBank.Text().trimmed().isEmpty()) {
    ui.MsgBox("Bank is required.", forms::vbInformation, kRequiredTitle);
    cboBank.SetFocus();
    return;
  }
  SystemFunction::RunShowingErrors([&] {
    const QString format = tblFile_Format.Caption();
    // The format needs an ACTIVE link row for this screen's payment type (the Tag). The lookup
    // uses the trimmed format, while ExportRecord is given the caption as it stands.
    if (SystemFunction::LookupValue("File_Format", "tblOnline_Banking_Field_Link",
                                    "File_Format = " + db::SqlLiteral(format.trimmed()) +
                                        " AND Payment_Type = " + db::SqlLiteral(Tag()) + " AND Status = 'ACTIVE'")
            .isEmpty()) {
      ui.MsgBox("File format not found.", forms::vbInformation, "Export");
      return;
    }
    // Saving comes after the format check, so an unknown format saves nothing; a failed save stops
    // the export.
    if (!SaveBankDetails(false)) return;
    ExportRecord(SystemFunction::GetBracketCodeAsWritten(cboBank.Text()), format, Tag());
  });
}

void frmOnline_Banking::cmdExport_Format_Click() {
  if (cboBank.Text().trimmed().isEmpty()) {
    forms::Ui::Current().MsgBox("Bank is required.", forms::vbInformation, kRequiredTitle);
    return;
  }
  // An error in DisplayRecord is shown, but the editor still opens as a modal window.
  auto& editor = forms::Forms::get<frmOnline_Banking_File_Format>();
  SystemFunction::RunShowingErrors([&] { editor.DisplayRecord(tblFile_Format.Caption(), Tag()); });
  editor.ShowModal();
}
