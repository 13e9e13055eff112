/*
 * Implements the labelled drop-down control's setup, stored members, setters, layout, entry-box
 * events, limit-to-list check and search icon. The constructor places and wires the parts, then
 * loads the stored members: the sizing ones first, then a layout, then the rest. Each setter
 * stores its value and reports the member's name through Changed, and the ones that affect size
 * lay the control out again. Entry-box events pass through the input-format filter, close the list
 * and show the description label. Validate and LostFocus share validatedEntry_, so an entry that
 * passed is not checked again.
 */
#include "controls/ComboBox.h"

#include <QDir>
#include <QFileInfo>

#include "controls/ControlPictures.h"
#include "controls/DropListSql.h"
#include "controls/LabelledControlMembers.h"
#include "foundation/NumericText.h"
#include "foundation/TrimBlanks.h"
#include "platform/forms/Colors.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Ui.h"

namespace Report {
namespace {

using SystemFunction::InputFormat::FilterKey;
using SystemFunction::InputFormat::Flavour;
using SystemFunction::InputFormat::LeaveField;

// The control's design size in twips. The constructor sets it before any stored size is loaded.
constexpr double kDesignWidth = 4350;
constexpr double kDesignHeight = 3090;
// One line's height. ResizeScreen never lets the control be lower, and the buttons and the list's
// top use it too.
constexpr double kLeastHeight = 285;
// For example, an entry box ending at 2895 puts the open button's left edge at 2905.
constexpr double kButtonGap = 10;  // twips between the entry box and the open button
constexpr double kEntryFontSize = 9;
constexpr double kBankListFontSize = 7.8;
constexpr long kFilterBackColor = 0xC0FFC0;
constexpr long kDescriptionBackColor = 0xC0FFFF;
const char* const kSearchProgram = "Search.exe";

// Both texts must parse as numbers before their values are compared, so "007" and "7" match as 7,
// while "7" and "A" never match.
bool SameNumber(const QString& a, const QString& b) {
  using SystemFunction::NumericText::IsNumeric;
  return IsNumeric(a) && IsNumeric(b) && a.toDouble() == b.toDouble();
}

}  // namespace

ComboBox::ComboBox(forms::Container container, const QString& name, int index)
    : LabelledControl(container, name, index, QStringLiteral("ComboBox")),
      cmdDropDownList(*this, "cmdDropDownList"),
      ImageDropDownList(*this, "ImageDropDownList"),
      ListViewComboDropList(*this, "ListViewComboDropList"),
      txtFilter(*this, "txtFilter"),
      lblAutoShow(*this, "lblAutoShow") {
  Move(0, 0, kDesignWidth, kDesignHeight);
  Label.Move(0, 0, 975, 2295);
  Entry.Move(1320, 0, 1575, kLeastHeight);
  lblSearch.Move(3720, 60, 195, 195);
  lblMandatory.Move(4035, 90, 135, 135);

  // Neither button causes validation, so clicking one to open or close the list does not run the
  // entry's limit-to-list check.
  for (forms::CommandButton* button : {&cmdDropDownList, &ImageDropDownList}) {
    button->SetStyle(forms::vbButtonGraphical);
    button->SetCausesValidation(false);
    button->SetTabStop(false);
    ForwardFocus(*button);
  }
  cmdDropDownList.Move(2890, 0, 345, kLeastHeight);
  cmdDropDownList.SetPicture(ControlPictures::OpenList());
  cmdDropDownList.Click = [this] { OpenList(); };
  ImageDropDownList.Move(3240, 0, 345, kLeastHeight);
  ImageDropDownList.SetPicture(ControlPictures::CloseList());
  // The close button starts hidden. ResizeScreen later puts it at the same left edge as the open
  // button.
  ImageDropDownList.SetVisible(false);
  ImageDropDownList.Click = [this] { CloseList(); };

  // The list's top is one line down, just under the entry box.
  ListViewComboDropList.Move(1310, kLeastHeight, 2895, 2175);
  ListViewComboDropList.SetView(forms::lvwReport);
  ListViewComboDropList.SetFullRowSelect(true);
  ListViewComboDropList.SetGridLines(true);
  ListViewComboDropList.SetLabelEdit(forms::lvwManual);
  ListViewComboDropList.SetVisible(false);
  ListViewComboDropList.Click = [this] { PickRow(); };
  // Enter in the list picks the selected row, the same as a click.
  ListViewComboDropList.KeyPress = [this](int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) PickRow();
  };
  ForwardFocus(ListViewComboDropList);

  // Element 0 of the filter array is placed and coloured here and starts hidden.
  forms::TextBox& filterTemplate = txtFilter(0);
  filterTemplate.Move(1320, 2520, 1455, kLeastHeight);
  filterTemplate.SetBackColor(kFilterBackColor);
  filterTemplate.SetVisible(false);
  // Every filter box sends its events to the same handlers; the element index is ignored.
  txtFilter.On(&forms::TextBox::Change, [this](int) { FilterList(); });
  txtFilter.On(&forms::Control::GotFocus, [this](int) { PartGotFocus(); });
  txtFilter.On(&forms::Control::Validate, [this](int, bool& Cancel) { PartValidate(Cancel); });
  txtFilter.On(&forms::Control::LostFocus, [this](int) { PartLostFocus(); });

  lblAutoShow.Move(3000, 2520, 1215, 300);
  lblAutoShow.SetBorderStyle(1);
  lblAutoShow.SetBackColor(kDescriptionBackColor);
  lblAutoShow.SetForeColor(forms::vbWindowText);
  lblAutoShow.SetFontName("Times New Roman");
  lblAutoShow.SetFontSize(kEntryFontSize);
  lblAutoShow.SetVisible(false);

  lblSearch.Click = [this] { lblSearch_Click(); };
  // The call is qualified, so it runs this class's loading even from inside the constructor.
  ComboBox::ReadProperties(PropertyBag());
}

// The members read before the first layout, in the order they are loaded
// and saved.
std::span<const StoredMember<ComboBox>> ComboBox::MembersBeforeLayout() {
  using Shared = SharedMembers<ComboBox>;
  // Built once and shared by every instance. The order is the load and save order, and each entry
  // names its key, its default, and its reader and writer.
  static const StoredMember<ComboBox> members[] = {
      Shared::Mandatory(),
      Shared::LabelName(),
      Shared::LabelWidth(),
      {"ComboBoxHeight", 0, [](const ComboBox& c) -> QVariant { return c.entryHeight_; },
       [](ComboBox& c, const QVariant& v) { c.entryHeight_ = v.toInt(); }},
      Shared::LabelHeight(),
      Shared::FieldTag(),
      {"FieldAuto", QString(), [](const ComboBox& c) -> QVariant { return c.fieldAuto_; },
       [](ComboBox& c, const QVariant& v) { c.fieldAuto_ = v.toString(); }},
      {"ColumnAuto", QStringLiteral("2"), [](const ComboBox& c) -> QVariant { return c.columnAuto_; },
       [](ComboBox& c, const QVariant& v) { c.columnAuto_ = v.toString(); }},
      {"ShowFieldAuto", true, [](const ComboBox& c) -> QVariant { return c.showFieldAuto_; },
       [](ComboBox& c, const QVariant& v) { c.showFieldAuto_ = v.toBool(); }},
      {"ColumnFullString", QString(), [](const ComboBox& c) -> QVariant { return c.columnFullString_; },
       [](ComboBox& c, const QVariant& v) { c.columnFullString_ = v.toString(); }},
      Shared::Search(),
      {"Combo", false, [](const ComboBox& c) -> QVariant { return c.combo_; },
       [](ComboBox& c, const QVariant& v) { c.combo_ = v.toBool(); }},
  };
  return members;
}

std::span<const StoredMember<ComboBox>> ComboBox::MembersAfterLayout() {
  using Shared = SharedMembers<ComboBox>;
  // These are applied after the layout, so alignment, colours, text and the list settings act on
  // parts that are already sized.
  static const StoredMember<ComboBox> members[] = {
      Shared::LabelAligment(),
      Shared::TextBoxAligment(),
      Shared::MaxLength(),
      Shared::Format(),
      {"SQL", QString(), [](const ComboBox& c) -> QVariant { return c.sql_; },
       [](ComboBox& c, const QVariant& v) { c.sql_ = v.toString(); }},
      {"ColumnCount", 1, [](const ComboBox& c) -> QVariant { return c.columnCount_; },
       [](ComboBox& c, const QVariant& v) { c.columnCount_ = v.toInt(); }},
      {"ColumnHeads", false, [](const ComboBox& c) -> QVariant { return c.columnHeads_; },
       [](ComboBox& c, const QVariant& v) { c.columnHeads_ = v.toBool(); }},
      {"ColumnWidths", QStringLiteral("100 pt"), [](const ComboBox& c) -> QVariant { return c.columnWidths_; },
       [](ComboBox& c, const QVariant& v) { c.columnWidths_ = v.toString(); }},
      {"ListWidth", QStringLiteral("100 pt"), [](const ComboBox& c) -> QVariant { return c.listWidth_; },
       [](ComboBox& c, const QVariant& v) { c.listWidth_ = v.toString(); }},
      {"ColumnHeader", QString(), [](const ComboBox& c) -> QVariant { return c.columnHeader_; },
       [](ComboBox& c, const QVariant& v) { c.columnHeader_ = v.toString(); }},
      {"SystemDB", true, [](const ComboBox& c) -> QVariant { return c.systemDB_; },
       [](ComboBox& c, const QVariant& v) { c.systemDB_ = v.toBool(); }},
      {"LimitToList", false, [](const ComboBox& c) -> QVariant { return c.limitToList_; },
       [](ComboBox& c, const QVariant& v) { c.limitToList_ = v.toBool(); }},
      {"DropListHeight", 2000, [](const ComboBox& c) -> QVariant { return c.dropListHeight_; },
       [](ComboBox& c, const QVariant& v) { c.dropListHeight_ = v.toInt(); }},
      {"ComboBound", 0, [](const ComboBox& c) -> QVariant { return c.comboBound_; },
       [](ComboBox& c, const QVariant& v) { c.comboBound_ = v.toInt(); }},
      {"SpecificColumnValue", 0, [](const ComboBox& c) -> QVariant { return c.specificColumnValue_; },
       [](ComboBox& c, const QVariant& v) { c.specificColumnValue_ = v.toInt(); }},
      Shared::SearchIdLink(),
      Shared::BackColor(),
      Shared::ForeColor(),
      Shared::Enabled(),
      {"DropDownCommandEnable", true, [](const ComboBox& c) -> QVariant { return c.dropDownCommandEnable_; },
       [](ComboBox& c, const QVariant& v) { c.dropDownCommandEnable_ = v.toBool(); }},
      {"NoRefresh", false, [](const ComboBox& c) -> QVariant { return c.noRefresh_; },
       [](ComboBox& c, const QVariant& v) { c.noRefresh_ = v.toBool(); }},
      Shared::Locked(),
      Shared::Text(),
      Shared::BackStyle(),
      Shared::BorderStyle(),
  };
  return members;
}

// Loading neither applies DropDownCommandEnable to the open button nor
// NoRefresh to the list's refresh lock.
void ComboBox::ReadProperties(const PropertyBag& bag) {
  // The size members must be loaded before ResizeScreen, and the rest after it; swapping the order
  // would lay the control out with default heights.
  LoadMembers(*this, bag, MembersBeforeLayout());
  ResizeScreen();
  LoadMembers(*this, bag, MembersAfterLayout());
  ApplyFontSizes();
  // A control captioned "Bank" gets the smaller list font (7.8); every other control gets 9.
  ListViewComboDropList.SetFontSize(labelName_ == QLatin1String("Bank") ? kBankListFontSize : kEntryFontSize);
}

void ComboBox::SaveTo(PropertyBag& bag) const {
  // Saved in the same two groups and order that ReadProperties loads, so a save and reload give
  // back the same members.
  SaveMembers(*this, bag, MembersBeforeLayout());
  SaveMembers(*this, bag, MembersAfterLayout());
}

void ComboBox::SetFieldAuto(const QString& value) {
  fieldAuto_ = value;
  // The caption is set only while the entry box has text. ShowDescription then repeats the last
  // request, so visibility follows the new caption.
  lblAutoShow.SetCaption(Entry.Text().isEmpty() ? QString() : value);
  ShowDescription(descriptionAsked_);
  Changed("FieldAuto");
}

void ComboBox::SetShowFieldAuto(bool value) {
  showFieldAuto_ = value;
  Changed("ShowFieldAuto");
}

void ComboBox::SetColumnAuto(const QString& value) {
  columnAuto_ = value;
  Changed("ColumnAuto");
}

void ComboBox::SetColumnFullString(const QString& value) {
  columnFullString_ = value;
  Changed("ColumnFullString");
}

void ComboBox::SetSQL(const QString& value) {
  // Stored in capitals, and the getter uppercases again.
  sql_ = value.toUpper();
  Changed("SQL");
}

void ComboBox::SetColumnCount(int value) {
  columnCount_ = value;
  Changed("ColumnCount");
}

void ComboBox::SetColumnHeads(bool value) {
  columnHeads_ = value;
  Changed("ColumnHeads");
}

void ComboBox::SetColumnWidths(const QString& value) {
  columnWidths_ = value;
  Changed("ColumnWidths");
}

void ComboBox::SetListWidth(const QString& value) {
  listWidth_ = value;
  Changed("ListWidth");
}

void ComboBox::SetColumnHeader(const QString& value) {
  columnHeader_ = value;
  Changed("ColumnHeader");
}

void ComboBox::SetSystemDB(bool value) {
  systemDB_ = value;
  Changed("SystemDB");
}

void ComboBox::SetText(const QString& value) {
  // Trimmed and in capitals so CheckLimitToList compares like with like. For example, " Monthly "
  // becomes "MONTHLY", and an entry of "monthly" then passes.
  hostText_ = SystemFunction::TrimBlanks(value).toUpper();
  LabelledControl::SetText(value);
}

void ComboBox::SetLimitToList(bool value) {
  limitToList_ = value;
  Changed("LimitToList");
}

void ComboBox::SetDropListHeight(int value) {
  dropListHeight_ = value;
  Changed("DropListHeight");
}

void ComboBox::SetComboBound(int value) {
  comboBound_ = value;
  Changed("ComboBound");
}

void ComboBox::SetSpecificColumnValue(int value) {
  specificColumnValue_ = value;
  Changed("SpecificColumnValue");
}

void ComboBox::SetCombo(bool value) {
  combo_ = value;
  // Turning drop-down mode on or off changes the room the open button takes, so the control is
  // laid out again.
  ResizeScreen();
  Changed("Combo");
}

void ComboBox::SetTextBoxAligment(int value) {
  textBoxAligment_ = value;
  Changed("TextBoxAligment");
}

void ComboBox::SetComboBoxHeight(int value) {
  entryHeight_ = value;
  ResizeScreen();
  Changed("ComboBoxHeight");
}

void ComboBox::SetLabelHeight(int value) {
  labelHeight_ = value;
  ResizeScreen();
  Changed("LabelHeight");
}

void ComboBox::SetDropDownCommandEnable(bool value) {
  // Only the button's state changes; dropDownCommandEnable_ keeps its loaded value.
  cmdDropDownList.SetEnabled(value);
  Changed("DropDownCommandEnable");
}

void ComboBox::SetNoRefresh(bool value) {
  noRefresh_ = value;
  // refreshLock_ is set as well, so the list's refresh follows the new value.
  refreshLock_ = value;
  Changed("NoRefresh");
}

void ComboBox::SetSelStart(int value) {
  Entry.SetSelStart(value);
  Changed("SelStart");
}

void ComboBox::SetSelLength(int value) {
  Entry.SetSelLength(value);
  Changed("SelLength");
}

void ComboBox::SetTag(const QString& New_Tag) {
  Entry.SetTag(New_Tag);
  Changed("Tag");
}

QString ComboBox::GetTableField(QString& SQL, int WhichField) {
  // The stored column count is passed along to bound the select-list search.
  return DropListSql::TableField(SQL, WhichField, columnCount_);
}

QString ComboBox::GetColumnHeader(QString& ColumnHeader, int Col) { return DropListSql::NextWidth(ColumnHeader, Col); }

// Nothing is laid out while the list is open; a control lower than one
// line is made one line high and left at that.
void ComboBox::ResizeScreen() {
  // An open list keeps the sizes it opened with.
  if (ListViewComboDropList.Visible()) return;
  const double H = Height();
  if (H < kLeastHeight) {
    // The return leaves the parts at their old heights; the next resize lays them out.
    SetHeight(kLeastHeight);
    LayoutMessage(QStringLiteral("UserControl.height can not less than 285"));
    return;
  }
  // A stored height of 0 means the part takes the control's full height.
  Entry.SetHeight(entryHeight_ != 0 ? entryHeight_ : H);
  Label.SetHeight(labelHeight_ != 0 ? labelHeight_ : H);
  Label.SetTop(0);
  const double W = Width();
  // The open button stands a little right of the entry box, and the room
  // for both ends at the control's edge, so that the arrow is drawn whole.
  const double B = combo_ ? cmdDropDownList.Width() + kButtonGap : 0;
  // When LayOutAcross refuses the widths, the buttons keep their old visibility and places.
  if (!LayOutAcross(W, B, combo_ ? W - B : W - 100)) return;
  cmdDropDownList.SetVisible(combo_);
  ImageDropDownList.SetVisible(false);
  const double buttonLeft = Entry.Left() + Entry.Width() + kButtonGap;
  cmdDropDownList.SetLeft(buttonLeft);
  ImageDropDownList.SetLeft(buttonLeft);
}

void ComboBox::EntryKeyDown(int& KeyCode, int Shift) { KeyDown(KeyCode, Shift); }

// A key that reaches the host first closes the list (trimming the entry)
// and shows the description label.
void ComboBox::EntryKeyPress(int& KeyAscii) {
  // The format code judges the key. A positive max length from it is applied to the entry box, and
  // the key may be swapped for the judged one before anything else sees it.
  const auto judged = FilterKey(format_, Flavour::LabelledDropDown, KeyAscii, false);
  if (judged.maxLength > 0) Entry.SetMaxLength(judged.maxLength);
  KeyAscii = judged.key;
  // Keys the filter keeps for itself stop here: the list stays as it is and no KeyPress is raised.
  if (!KeyReachesHost(judged.judgement)) return;
  CloseList();
  if (combo_ && showFieldAuto_) ShowDescription(true);
  KeyPress(KeyAscii);
}

// Cleared again when the entry box loses the focus.
void ComboBox::EntryMouseDown(int, int, double, double) { mouseDownFlag_ = true; }

// In drop-down mode the description label goes under the entry box and the
// control grows to show it.
void ComboBox::EntryChange() {
  if (combo_ && showFieldAuto_) {
    // The label takes the entry box's left edge and width, just under it. The control's height
    // becomes the entry's height plus the label's, so the label is not clipped.
    lblAutoShow.Move(Entry.Left(), Entry.Height(), Entry.Width(), lblAutoShow.Height());
    SetHeight(lblAutoShow.Height() + Entry.Height());
  }
  Change();
}

// A refused entry keeps the focus in the entry box. An entry that passes is
// not checked (and the list not filled) a second time as the entry box
// loses the focus right after.
void ComboBox::EntryValidate(bool& Cancel) {
  // The text that passed is recorded so that EntryLostFocus can skip the second check, and the
  // second list fill, for the same text.
  if (CheckLimitToList())
    validatedEntry_ = Entry.Text();
  else
    Cancel = true;
}

void ComboBox::EntryLostFocus() {
  // Cleared at once, so any later leave with different text is checked again.
  const bool validated = validatedEntry_ == Entry.Text();
  validatedEntry_.reset();
  // The check runs here only in drop-down mode and only for text not validated just before. A
  // refusal sends the focus back to the entry box.
  if (combo_ && !validated && !CheckLimitToList()) Entry.SetFocus();
  // The format's leaving rule is applied whether or not the entry passed.
  ApplyLeaving(LeaveField(format_, Flavour::LabelledDropDown, Entry.Text()));
  mouseDownFlag_ = false;
}

void ComboBox::ExitFocus() {
  CloseList();
  ShowDescription(false);
}

// The description label shows while keys asked for it and it has a
// description to show: an empty one was a bare strip under the entry box,
// over the boxes below it, that stayed while the clerk stayed in the box.
void ComboBox::ShowDescription(bool asked) {
  // The request is remembered, so a later change of caption can reapply it.
  descriptionAsked_ = asked;
  lblAutoShow.SetVisible(asked && !lblAutoShow.Caption().isEmpty());
}

// The list is filled again (unless its refresh is locked) and the entry
// must be the key of a row, the bound column with the key in brackets when
// ComboBound is set; a key that is a number matches the same number written
// otherwise. The text the host wrote passes as well. Letter case and blanks
// around the entry do not count.
bool ComboBox::CheckLimitToList() {
  // With the check off, or an empty entry box, nothing is queried and the entry passes.
  if (!limitToList_ || Entry.Text().isEmpty()) return true;
  const QString entry = SystemFunction::TrimBlanks(Entry.Text()).toUpper();
  // The host's own text is tried first, which avoids querying the list.
  bool matches = !entry.isEmpty() && entry == hostText_;
  if (!matches) {
    FillList();
    const forms::ListItemCollection& rows = ListViewComboDropList.ListItems();
    // List items are numbered from 1. The loop stops at the first match.
    for (int i = 1; i <= rows.Count() && !matches; ++i) {
      const forms::ListItem& row = rows.Item(i);
      // With ComboBound 1, a row keyed "D" whose column 1 holds "Daily" matches the entry "DAILY
      // (D)". Without a bound column, the key is compared as text or as a number.
      matches = comboBound_ != 0
                    ? (ColumnOf(row, comboBound_) + QStringLiteral(" (") + row.Text() + ')').toUpper() == entry
                    : row.Text().toUpper() == entry || SameNumber(row.Text(), entry);
    }
  }
  if (matches) {
    // A match puts the caret after the last character.
    Entry.SetSelStart(static_cast<int>(Entry.Text().size()));
    return true;
  }
  // Text made only of blanks trims to empty and passes, though the list was filled above.
  if (entry.isEmpty()) return true;
  forms::Ui::Current().MsgBox(QStringLiteral("The value you entered isn't valid for this field"), forms::vbExclamation);
  // A refused entry is cleared after the message, which is why the caller sees false with an empty
  // box.
  Entry.SetText(QString());
  return false;
}

// Starts the suite's search program from the current folder with the
// search id as its argument, without waiting for it.
void ComboBox::lblSearch_Click() {
  // The program is started only while the icon is visible, but ClickSearch is raised either way.
  if (lblSearch.Visible()) {
    const QString folder = QDir::currentPath();
    const QString program = QDir(folder).filePath(QLatin1String(kSearchProgram));
    forms::Ui& ui = forms::Ui::Current();
    // A missing program is reported with the folder in the platform's own separators.
    if (!QFileInfo::exists(program)) {
      ui.MsgBox(QStringLiteral("The search program %1 was not found in %2.")
                    .arg(QLatin1String(kSearchProgram), QDir::toNativeSeparators(folder)),
                forms::vbExclamation);
    } else if (!ui.StartProgram(program, searchIdLink_.isEmpty() ? QStringList() : QStringList{searchIdLink_},
                                folder)) {
      ui.MsgBox(QStringLiteral("The search program %1 could not be started.").arg(QLatin1String(kSearchProgram)),
                forms::vbExclamation);
    }
  }
  ClickSearch();
}

}  // namespace Report
