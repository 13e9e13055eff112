/*
 * The editor of one bank file format's layout for one payment type: a list of field rows, each
 * with its format type, description, record link, default value, length, field type, mandatory
 * mark, splitter, remark and IDD, edited through the fields above the list. DisplayRecord loads
 * the stored rows of a format and payment type into the list and keeps both names in hidden boxes
 * for the save. Clicking a row copies it into the fields and turns Add into Update; Add or Update
 * then writes the fields back, as a new last row or into the chosen row, and clears them. Insert
 * Row, Delete Row and the Move buttons rearrange rows in the list only. Save renumbers the rows by
 * format type, replaces the stored layout in one transaction and reloads it. The Add button's
 * caption is the one state that decides between adding and updating, so ClearFields resets it
 * whenever no row should be open for Update.
 */
#include "exports/frmOnline_Banking_File_Format.h"

#include <array>
#include <utility>

#include "exports/OnlineBankingRunningNo.h"
#include "foundation/ComboInList.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/NumericText.h"
#include "foundation/ShownErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Ui.h"

namespace {

// kFreeText and kWholeNumber are the modes handed to FilterKeyAscii and FormatFieldOnExit;
// kDeleteKey is the key code handed to DeleteSelectedListItem.
constexpr int kFreeText = 0;
constexpr int kWholeNumber = 200;
constexpr int kDeleteKey = 46;
constexpr int kEscape = 27;
// The three fixed-vocabulary combos start in kToolTipBackColor and turn kLightYellow the first
// time they lose focus.
constexpr long kToolTipBackColor = 0xE1FFFF;
constexpr long kLightYellow = 0xC0FFFF;  // RGB(255, 255, 192)
const QString kMoveTitle = QStringLiteral("ListView Items Move");

// The list's columns after "No.", in the order of the table's columns.
enum Column { kFormatType = 1, kDescription, kRecordLink, kDefaultValue, kLenght, kFieldType, kMandatory, kSplitter,
              kRemark, kIDD, kColumnCount };

// One caption and width per list column, in the enum's order: kColumnCount, 11, sizes the array so
// that "No." at index 0 and the ten columns after it line up with the enum values.
const std::array<std::pair<const char*, double>, kColumnCount> kColumns{{
    {"No.", 600},
    {"Format Type", 1500},
    {"Description", 2000},
    {"Record Link", 1800},
    {"Default Value", 2400},
    {"Lenght", 700},
    {"Field Type", 900},
    {"Mandatory", 900},
    {"Splitter", 700},
    {"Remark", 1500},
    {"IDD", 600},
}};

// A null database field reads as an empty string.
QString Text(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

void PlaceLabel(forms::Label& label, const QString& caption, double left, double top) {
  label.SetCaption(caption);
  // Each label sits 30 below its field's top, at one fixed size of 1335 by 255.
  label.Move(left, top + 30, 1335, 255);
}

void FillCombo(forms::ComboBox& combo, const QString& sql, bool parametersOnly) {
  combo.Clear();
  db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(sql);
  // With parametersOnly, one blank item comes first so a default value can be cleared; it is added
  // whenever the query returns any row, even if no value then matches.
  if (parametersOnly && !rows.Eof()) combo.AddItem(QString());
  for (; !rows.Eof(); rows.MoveNext()) {
    const QString value = Text(rows.Fields(0));
    // With parametersOnly, only values containing "Parameter" are listed.
    if (!parametersOnly || value.contains("Parameter")) combo.AddItem(value);
  }
}

// The texts of a list row: "No." and the ten columns.
QStringList RowTexts(const forms::ListItem& row) {
  QStringList texts{row.Text()};
  for (int c = kFormatType; c < kColumnCount; ++c) texts << row.SubItems(c);
  return texts;
}

// Expects the list RowTexts makes: kColumnCount texts, text c going to column c.
void SetRowTexts(forms::ListItem& row, const QStringList& texts) {
  row.SetText(texts[0]);
  for (int c = kFormatType; c < kColumnCount; ++c) row.SetSubItems(c, texts[c]);
}

// A stored length: a whole number, or 0 for an empty or pasted text.
QString LengthText(const QString& text) {
  // Trimmed first, so " 12 " stores 12; text in which DigitsValue finds no value stores 0, so the
  // saved length is always a bare number.
  const std::optional<long long> value = SystemFunction::NumericText::DigitsValue(text.trimmed());
  return QString::number(value ? *value : 0);
}

}  // namespace

frmOnline_Banking_File_Format::frmOnline_Banking_File_Format() : Form("frmOnline_Banking_File_Format") {
  SetCaption("File Format");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 12525, 8535);

  PlaceLabel(lblFormat_Type, "Format Type", 240, 240);
  cboFormat_Type.Move(1680, 240, 4200, 315);
  PlaceLabel(lblDescription, "Description", 240, 660);
  txtDescription.Move(1680, 660, 4200, 285);
  PlaceLabel(lblRecord_Link, "Record Link", 240, 1080);
  cboRecord_Link.Move(1680, 1080, 4200, 315);
  PlaceLabel(lblDefault_Value, "Default Value", 240, 1500);
  cboDefault_Value.Move(1680, 1500, 4200, 315);
  PlaceLabel(lblRemark, "Remark", 240, 1920);
  txtRemark.Move(1680, 1920, 8520, 735);
  txtRemark.SetMultiLine(true);
  txtRemark.SetScrollBars(2);
  PlaceLabel(lblLenght, "Lenght", 6360, 240);
  txtLenght.Move(7800, 240, 1200, 285);
  txtLenght.SetAlignment(1);
  txtLenght.SetText("0");
  PlaceLabel(lblField_Type, "Field Type", 6360, 660);
  cboField_Type.Move(7800, 660, 2400, 315);
  PlaceLabel(lblMandatory, "Mandatory", 6360, 1080);
  cboMandatory.Move(7800, 1080, 2400, 315);
  PlaceLabel(lblSplitter, "Splitter", 6360, 1500);
  txtSplitter.Move(7800, 1500, 1200, 285);
  // The hidden boxes hold the format and payment type that Save writes under, and the IDD of the
  // row open for Update.
  for (forms::TextBox* hidden : {&txtFile_Format, &txtPayment_Type, &txtIDD}) hidden->SetVisible(false);
  const std::pair<forms::Label*, forms::Control*> captions[] = {
      {&lblFormat_Type, &cboFormat_Type}, {&lblDescription, &txtDescription}, {&lblRecord_Link, &cboRecord_Link},
      {&lblDefault_Value, &cboDefault_Value}, {&lblRemark, &txtRemark}, {&lblLenght, &txtLenght},
      {&lblField_Type, &cboField_Type}, {&lblMandatory, &cboMandatory}, {&lblSplitter, &txtSplitter}};
  for (const auto& [label, box] : captions) label->Names(*box);
  cmdAdd.SetCaption("&Add");
  cmdAdd.Move(10560, 2160, 1575, 495);

  ListViewFile_Format.Move(240, 2880, 11895, 4500);
  ListViewFile_Format.SetFullRowSelect(true);
  ListViewFile_Format.SetGridLines(true);
  ListViewFile_Format.SetLabelEdit(forms::lvwManual);
  // Columns come from kColumns, so their order is the enum's.
  for (const auto& [caption, width] : kColumns) ListViewFile_Format.ColumnHeaders().Add(caption, width);

  const std::pair<forms::CommandButton*, const char*> buttons[] = {
      {&cmdInsert_Row, "&Insert Row"}, {&cmdDelete_Row, "&Delete Row"}, {&cmdMove_Down, "&Move Down"},
      {&cmdMove_Up, "Move Up"},        {&cmdSave, "&Save"}};
  // Buttons sit in one row 1560 apart: 240, 1800, 3360, 4920 and 6480.
  double left = 240;
  for (const auto& [button, caption] : buttons) {
    button->SetCaption(caption);
    button->Move(left, 7560, 1455, 495);
    left += 1560;
  }
  cmdExit.SetCaption("&Close");
  cmdExit.Move(10680, 7560, 1455, 495);
  for (forms::ComboBox* fixed : {&cboFormat_Type, &cboField_Type, &cboMandatory})
    fixed->SetBackColor(kToolTipBackColor);

  cmdAdd.Click = [this] { cmdAdd_Click(); };
  ListViewFile_Format.Click = [this] { ListViewFile_Format_Click(); };
  // A click on the list and a click on an item both load the chosen row into the fields.
  ListViewFile_Format.ItemClick = [this](forms::ListItem&) { ListViewFile_Format_Click(); };
  // With no row chosen the fields show none, and the button adds.
  ListViewFile_Format.ChoiceCleared = [this] {
    // The caption carries an ampersand ("&Update"), so it is matched with contains rather than
    // equality.
    if (cmdAdd.Caption().contains("Update")) ClearFields();
  };
  ListViewFile_Format.KeyPress = [this](int& KeyAscii) { ListViewFile_Format_KeyPress(KeyAscii); };
  cmdInsert_Row.Click = [this] { cmdInsert_Row_Click(); };
  // The row open for Update goes with its row: Update would otherwise write
  // it into the row highlighted next.
  cmdDelete_Row.Click = [this] {
    if (ListViewFile_Format.ListItems().Count() == 0) return;
    // The fields are cleared afterwards even if the deleted row was not the one open for Update.
    SystemFunction::DeleteSelectedListItem(ListViewFile_Format, kDeleteKey);
    ClearFields();
  };
  // Down passes 2 and Up passes -1; cmdMove_Click turns these into the copy's place.
  cmdMove_Down.Click = [this] { cmdMove_Click(2); };
  cmdMove_Up.Click = [this] { cmdMove_Click(-1); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmdExit.Click = [this] { Unload(); };
  cmdExit.SetClosesScreen(true);
  ConnectFields();
}

// Gives each entry field its focus, key and exit handlers; the groups differ in which exit checks
// run.
void frmOnline_Banking_File_Format::ConnectFields() {
  // The fields of a fixed vocabulary take only what the layouts already use.
  for (forms::ComboBox* combo : {&cboFormat_Type, &cboField_Type, &cboMandatory}) {
    combo->GotFocus = [combo] { SystemFunction::HighlightField(*combo); };
    combo->KeyPress = [combo](int& KeyAscii) { SystemFunction::FilterKeyAscii(*combo, KeyAscii, kFreeText, false); };
    combo->LostFocus = [combo] {
      SystemFunction::FormatFieldOnExit(*combo, kFreeText);
      SystemFunction::ValidateComboInList(*combo, false, QString());
      // The colour is set after the list check, whatever its outcome.
      combo->SetBackColor(kLightYellow);
    };
  }
  // Free-text boxes are filtered and formatted but not checked against any list.
  for (forms::TextBox* box : {&txtDescription, &txtSplitter, &txtRemark}) {
    box->GotFocus = [box] { SystemFunction::HighlightField(*box); };
    box->KeyPress = [box](int& KeyAscii) { SystemFunction::FilterKeyAscii(*box, KeyAscii, kFreeText, false); };
    box->LostFocus = [box] { SystemFunction::FormatFieldOnExit(*box, kFreeText); };
  }
  // Record Link and Default Value have no key filter and no list check, so they take any text.
  for (forms::ComboBox* combo : {&cboRecord_Link, &cboDefault_Value}) {
    combo->GotFocus = [combo] { SystemFunction::HighlightField(*combo); };
    combo->LostFocus = [combo] { SystemFunction::FormatFieldOnExit(*combo, kFreeText); };
  }
  // Splitter is marked whole-valued although its key filter is free text.
  txtLenght.SetWholeValue(true);
  txtSplitter.SetWholeValue(true);
  txtLenght.GotFocus = [this] { SystemFunction::HighlightField(txtLenght); };
  txtLenght.KeyPress = [this](int& KeyAscii) {
    SystemFunction::FilterKeyAscii(txtLenght, KeyAscii, kWholeNumber, false);
  };
  // Leaving Length with text that is not numeric resets it to 0 and returns focus there.
  txtLenght.LostFocus = [this] {
    SystemFunction::FormatFieldOnExit(txtLenght, kWholeNumber);
    if (!SystemFunction::NumericText::IsNumeric(txtLenght.Text())) {
      txtLenght.SetText("0");
      txtLenght.SetFocus();
    }
  };
}

void frmOnline_Banking_File_Format::Form_Load() {
  // An error from any of the combo queries is shown instead of stopping the load.
  SystemFunction::RunShowingErrors([this] { DisplayComboValue(); });
}

void frmOnline_Banking_File_Format::DisplayComboValue() {
  // "& ''" turns a null into an empty text, so the WHERE drops both null and empty types; the
  // inner join drops types with no sort entry, and the rest come in sort order.
  FillCombo(cboFormat_Type,
            "SELECT tblOnline_Banking_Field_Link.File_Format_Type "
            "FROM tblOnline_Banking_Field_Link INNER JOIN tblOnline_Banking_File_Format_Type_Sort_ID ON "
            "tblOnline_Banking_Field_Link.File_Format_Type = "
            "tblOnline_Banking_File_Format_Type_Sort_ID.File_Format_Type "
            "WHERE ((([tblOnline_Banking_Field_Link].[File_Format_Type] & '')<>'')) "
            "GROUP BY tblOnline_Banking_Field_Link.File_Format_Type, "
            "tblOnline_Banking_File_Format_Type_Sort_ID.File_Format_Type_Sort_ID "
            "ORDER BY tblOnline_Banking_File_Format_Type_Sort_ID.File_Format_Type_Sort_ID;",
            false);
  FillCombo(cboRecord_Link,
            "SELECT Table_Field_Name FROM tblOnline_Banking_Field_Link GROUP BY Table_Field_Name ORDER BY "
            "Table_Field_Name ",
            false);
  FillCombo(cboField_Type,
            "SELECT Field_Type FROM tblOnline_Banking_Field_Link GROUP BY Field_Type ORDER BY Field_Type ", false);
  FillCombo(cboMandatory,
            "SELECT Mandatory FROM tblOnline_Banking_Field_Link GROUP BY Mandatory ORDER BY Mandatory ", false);
  // Only parameter values, led by a blank, are offered as defaults.
  FillCombo(cboDefault_Value,
            "SELECT Field_Default_Value FROM tblOnline_Banking_Field_Link GROUP BY Field_Default_Value ORDER BY "
            "Field_Default_Value ",
            true);
}

// Rows without a format type are skipped; a null length shows as 0 through toLongLong.
void frmOnline_Banking_File_Format::DisplayRecord(const QString& FileFormat, const QString& PaymentType) {
  db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT * FROM tblOnline_Banking_Field_Link WHERE File_Format_Type & '' <> '' AND File_Format = " +
      db::SqlLiteral(FileFormat.trimmed()) + " AND Payment_Type = " + db::SqlLiteral(PaymentType.trimmed()) +
      " ORDER BY Sort_ID ");
  // The list is the layout's afresh: no row is open for Update.
  ListViewFile_Format.ListItems().Clear();
  ClearFields();
  // Save writes under these two names, not under the arguments of a later call.
  txtFile_Format.SetText(FileFormat);
  txtPayment_Type.SetText(PaymentType);
  for (; !rows.Eof(); rows.MoveNext()) {
    SystemFunction::AddListViewRow(
        ListViewFile_Format, Text(rows.Fields("Sort_ID")),
        {Text(rows.Fields("File_Format_Type")), Text(rows.Fields("Field_Description")),
         Text(rows.Fields("Table_Field_Name")), Text(rows.Fields("Field_Default_Value")),
         QString::number(rows.Fields("Field_Lenght").toLongLong()), Text(rows.Fields("Field_Type")),
         Text(rows.Fields("Mandatory")), Text(rows.Fields("Field_Spliter")), Text(rows.Fields("Remark")),
         Text(rows.Fields("IDD"))});
  }
}

// The "No." texts come from RunningNumbers over the rows' format types in list order, and become
// the Sort_ID that Save stores; RunningNumbers must return one text per row.
void frmOnline_Banking_File_Format::UpdateRunningNo() {
  forms::ListItemCollection& rows = ListViewFile_Format.ListItems();
  QStringList types;
  for (int i = 1; i <= rows.Count(); ++i) types << rows(i).SubItems(kFormatType);
  const QStringList numbers = onlinebanking::RunningNumbers(types);
  for (int i = 1; i <= rows.Count(); ++i) rows(i).SetText(numbers[i - 1]);
}

void frmOnline_Banking_File_Format::ClearFields() {
  for (forms::Field* field : std::initializer_list<forms::Field*>{
           &cboFormat_Type, &txtDescription, &cboRecord_Link, &cboDefault_Value, &cboField_Type, &cboMandatory,
           &txtSplitter, &txtRemark, &txtIDD})
    field->SetText(QString());
  // Length resets to "0", as the constructor sets it, rather than empty.
  txtLenght.SetText("0");
  // The Add caption marks that no row is open for Update.
  cmdAdd.SetCaption("&Add");
}

void frmOnline_Banking_File_Format::cmdAdd_Click() {
  // The fields follow the columns kFormatType to kRemark, so fields[c - 1] belongs to column c;
  // the length is normalised before it reaches the list.
  const QStringList fields{cboFormat_Type.Text(), txtDescription.Text(), cboRecord_Link.Text(),
                           cboDefault_Value.Text(), LengthText(txtLenght.Text()), cboField_Type.Text(),
                           cboMandatory.Text(), txtSplitter.Text(), txtRemark.Text()};
  forms::ListItem* selected = ListViewFile_Format.SelectedItem();
  // An Update with no row chosen adds nothing in its place: the clerk's
  // fields stay for the row he chooses.
  if (!cmdAdd.Caption().contains("Add") && !selected) {
    forms::Ui::Current().MsgBox("Please choose a row in the list first.", forms::vbInformation,
                                QStringLiteral("File Format"));
    return;
  }
  if (cmdAdd.Caption().contains("Add")) {
    // The new row's "1" is replaced at once by the renumbering.
    SystemFunction::AddListViewRow(ListViewFile_Format, "1", fields);
    UpdateRunningNo();
  } else {
    // Columns 1 to 9 come from the fields; IDD comes from the hidden box, which keeps the value
    // loaded when the row was clicked.
    for (int c = kFormatType; c < kIDD; ++c) selected->SetSubItems(c, fields[c - 1]);
    selected->SetSubItems(kIDD, txtIDD.Text());
  }
  ClearFields();
}

void frmOnline_Banking_File_Format::ListViewFile_Format_Click() {
  const forms::ListItem* row = ListViewFile_Format.SelectedItem();
  if (ListViewFile_Format.ListItems().Count() == 0 || !row) return;
  cboFormat_Type.SetText(row->SubItems(kFormatType));
  cboRecord_Link.SetText(row->SubItems(kRecordLink));
  txtDescription.SetText(row->SubItems(kDescription));
  cboDefault_Value.SetText(row->SubItems(kDefaultValue));
  txtLenght.SetText(row->SubItems(kLenght));
  cboField_Type.SetText(row->SubItems(kFieldType));
  cboMandatory.SetText(row->SubItems(kMandatory));
  txtSplitter.SetText(row->SubItems(kSplitter));
  txtRemark.SetText(row->SubItems(kRemark));
  txtIDD.SetText(row->SubItems(kIDD));
  // From here Add writes into the chosen row until ClearFields resets the caption.
  cmdAdd.SetCaption("&Update");
}

void frmOnline_Banking_File_Format::ListViewFile_Format_KeyPress(int& KeyAscii) {
  if (KeyAscii == kEscape) ClearFields();
}

void frmOnline_Banking_File_Format::cmdInsert_Row_Click() {
  forms::ListItem* selected = ListViewFile_Format.SelectedItem();
  if (ListViewFile_Format.ListItems().Count() == 0 || !selected) return;
  // The blank row takes the chosen row's index, pushing it down; its number stays empty until the
  // next renumbering.
  forms::ListItem& blank = ListViewFile_Format.ListItems().Add(selected->Index(), QString(), QString());
  for (int c = kFormatType; c < kColumnCount; ++c) blank.SetSubItems(c, QString());
}

// Down: a copy two places below, so that it lands after the next row; up:
// a copy one place above. The row itself then goes, and the copy is chosen.
void frmOnline_Banking_File_Format::cmdMove_Click(int offset) {
  forms::ListItemCollection& rows = ListViewFile_Format.ListItems();
  if (rows.Count() == 0) return;
  forms::Ui& ui = forms::Ui::Current();
  forms::ListItem* selected = ListViewFile_Format.SelectedItem();
  if (!selected) {
    ui.MsgBox("Choose the row to move first.", forms::vbInformation, kMoveTitle);
    return;
  }
  // Example: of three rows, row 2 Down gives target 4, one past the end, so the copy is added with
  // index 0 and row 2 removed; row 2 Up adds the copy at 1, the original shifts to 3, and index 3
  // is removed. Row 3 Down (target 5) or row 1 Up (target 0) is refused.
  const int index = selected->Index();
  const int target = index + offset;
  if (target < 1 || target > rows.Count() + 1) {
    ui.MsgBox("Can not move item beyond ListView bounds", forms::vbInformation, kMoveTitle);
    return;
  }
  const QStringList texts = RowTexts(*selected);
  forms::ListItem& copy = rows.Add(target == rows.Count() + 1 ? 0 : target, QString(), QString());
  SetRowTexts(copy, texts);
  // Moving down, the copy sits below the original, whose index is unchanged; moving up, the
  // original has shifted one place down.
  rows.Remove(offset > 0 ? index : index + 1);
  // The selection follows the copy, so repeated clicks keep moving the same row.
  ListViewFile_Format.SetSelectedItem(&copy);
}

void frmOnline_Banking_File_Format::cmdSave_Click() {
  if (forms::Ui::Current().MsgBox("Are you sure you want to save this record?", forms::vbOKCancel, "Save") !=
      forms::vbOK)
    return;
  SystemFunction::RunShowingErrors([this] {
    SaveLayout();
    // Reloading shows what was stored and clears any row open for Update.
    DisplayRecord(txtFile_Format.Text(), txtPayment_Type.Text());
  });
}

// One transaction: a row the database refuses leaves the stored layout as
// it was.
void frmOnline_Banking_File_Format::SaveLayout() {
  db::Connection& company = DBConnection::CompanyConnection();
  const QString format = db::SqlLiteral(txtFile_Format.Text().trimmed());
  const QString payment = db::SqlLiteral(txtPayment_Type.Text().trimmed());
  // Renumbering first makes the stored Sort_IDs match the list's order and format types.
  UpdateRunningNo();
  db::Transaction transaction(company);
  // All stored rows of this format and payment type go first, so rows deleted from the list do not
  // survive the save.
  company.Execute("DELETE FROM tblOnline_Banking_Field_Link WHERE File_Format = " + format +
                  " AND Payment_Type = " + payment);
  const forms::ListItemCollection& rows = ListViewFile_Format.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) {
    const forms::ListItem& row = rows(i);
    auto literal = [&row](int column) { return db::SqlLiteral(row.SubItems(column).trimmed()); };
    // Each row is written with Status 'ACTIVE' and its values trimmed; Length goes in bare from
    // LengthText, the rest as quoted literals, and IDD is not written.
    company.Execute(
        "INSERT INTO tblOnline_Banking_Field_Link (Status, File_Format, File_Format_Type, Sort_ID, Payment_Type, "
        "Table_Field_Name, Field_Description, Field_Default_Value, Field_Lenght, Field_Type, Mandatory, "
        "Field_Spliter, Remark) VALUES ('ACTIVE', " +
        format + ", " + literal(kFormatType) + ", " + db::SqlLiteral(row.Text()) + ", " + payment + ", " +
        literal(kRecordLink) + ", " + literal(kDescription) + ", " + literal(kDefaultValue) + ", " +
        LengthText(row.SubItems(kLenght)) + ", " + literal(kFieldType) + ", " + literal(kMandatory) + ", " +
        literal(kSplitter) + ", " + literal(kRemark) + ")");
  }
  transaction.Commit();
}
