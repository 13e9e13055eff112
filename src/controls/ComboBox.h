#pragma once

#include <QString>
#include <optional>
#include <span>

#include "controls/LabelledControl.h"
#include "controls/StoredMember.h"
#include "platform/db/Recordset.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/ListView.h"

namespace Report {

// The labelled drop-down control: a caption, an entry box and, with Combo
// on, an open-list button and a multi-column list filled by the query in SQL
// on the company database, dropping down beneath the entry box with a
// filter box under each column. Picking a row writes it into the entry box
// and remembers its key in FieldTag. Around that it serves the input format
// codes, the red "*" of a required field and a search icon that starts the
// suite's search program (given SearchIdLink), as the labelled text-entry
// control does.
//
// The list's query runs in capitals, quoted values included: the company
// database compares text without regard to case.
class ComboBox : public LabelledControl {
 public:
  ComboBox(forms::Container container, const QString& name, int index = -1);

  // A new element of a control array: a copy of element 0's members.
  void CopyFrom(const ComboBox& source) { CopyMembersFrom(source); }

  void ReadProperties(const PropertyBag& bag) override;

  // The text of the description label shown under the entry box while keys
  // are entered; an empty one is not shown.
  QString FieldAuto() const { return fieldAuto_; }
  void SetFieldAuto(const QString& value);
  bool ShowFieldAuto() const { return showFieldAuto_; }
  void SetShowFieldAuto(bool value);
  // The list column the description label is matched against on opening:
  // 1 the first, any other number the second.
  QString ColumnAuto() const { return columnAuto_; }
  void SetColumnAuto(const QString& value);
  // Every column of the picked row, as GetColumnString writes it.
  QString ColumnFullString() const { return columnFullString_; }
  void SetColumnFullString(const QString& value);
  // The list's query, kept in capitals.
  QString SQL() const { return sql_.toUpper(); }
  void SetSQL(const QString& value);
  int ColumnCount() const { return columnCount_; }
  void SetColumnCount(int value);
  bool ColumnHeads() const { return columnHeads_; }
  void SetColumnHeads(bool value);
  // The list columns' widths in twips, each followed by ";": "1200;3500;".
  QString ColumnWidths() const { return columnWidths_; }
  void SetColumnWidths(const QString& value);
  // The list's width in twips (it is made 100 wider).
  QString ListWidth() const { return listWidth_; }
  void SetListWidth(const QString& value);
  QString ColumnHeader() const { return columnHeader_; }
  void SetColumnHeader(const QString& value);
  // Kept only: the list is queried on the company database whatever it says.
  bool SystemDB() const { return systemDB_; }
  void SetSystemDB(bool value);
  // The entry must match a row of the list, or the text the host screen
  // last wrote into the field.
  bool LimitToList() const { return limitToList_; }
  void SetLimitToList(bool value);
  // The host screen's writing of the text; the text passes the
  // limit-to-list check from then on, though the list may not hold it (the
  // pay-mode fields' defaults "ALL", "Monthly" and "Daily" over lists of "D"
  // and "M").
  void SetText(const QString& value);
  int DropListHeight() const { return dropListHeight_; }
  void SetDropListHeight(int value);
  // n not 0: a pick writes column n + 1 and the key in brackets.
  int ComboBound() const { return comboBound_; }
  void SetComboBound(int value);
  // m not 0: a pick writes column m + 1 in place of the key.
  int SpecificColumnValue() const { return specificColumnValue_; }
  void SetSpecificColumnValue(int value);
  // Drop-down mode: the list's buttons, the description label and the
  // limit-to-list check on leaving. Off, the control is a labelled entry box.
  bool Combo() const { return combo_; }
  void SetCombo(bool value);
  // TextBoxAligment is applied when the control is loaded; setting it later
  // only keeps it.
  void SetTextBoxAligment(int value);
  // 0: the control's height.
  int ComboBoxHeight() const { return entryHeight_; }
  void SetComboBoxHeight(int value);
  void SetLabelHeight(int value);
  // Reads the value loaded with the control; setting it only enables or
  // disables the open button.
  bool DropDownCommandEnable() const { return dropDownCommandEnable_; }
  void SetDropDownCommandEnable(bool value);
  // The list is queried only once.
  bool NoRefresh() const { return noRefresh_; }
  void SetNoRefresh(bool value);
  void SetSelStart(int value);
  void SetSelLength(int value);
  QString Tag() const { return Entry.Tag(); }
  void SetTag(const QString& New_Tag);
  // Fills the list from GetRST when UseRST, else from the query SQL; the
  // first fill builds the columns and filter boxes, taking their widths one
  // by one from ColumnWidth. Ends quietly on any failure.
  void AddToListView(const QString& SQL, QString& ColumnWidth, bool UseRST, db::Recordset* GetRST);
  // The WhichField-th expression of the query's select list, without its
  // alias; SQL is rewritten as it goes.
  QString GetTableField(QString& SQL, int WhichField);
  // The next item of a width list: see DropListSql::NextWidth.
  QString GetColumnHeader(QString& ColumnHeader, int Col);
  // Column Col of the row last picked ("" before a pick); fills
  // ColumnFullString with the row's first ColumnCount columns.
  QString GetColumnString(int Col);
  void ResizeScreen() override;

  // Constituent controls (besides the caption, entry box, search icon and
  // marker).
  forms::CommandButton cmdDropDownList;
  forms::CommandButton ImageDropDownList;
  forms::ListView ListViewComboDropList;
  forms::ControlArray<forms::TextBox> txtFilter;
  forms::Label lblAutoShow;

 protected:
  void EntryKeyDown(int& KeyCode, int Shift) override;
  void EntryKeyPress(int& KeyAscii) override;
  void EntryMouseDown(int Button, int Shift, double X, double Y) override;
  void EntryChange() override;
  void EntryValidate(bool& Cancel) override;
  void EntryLostFocus() override;
  void ExitFocus() override;

 private:
  static std::span<const StoredMember<ComboBox>> MembersBeforeLayout();
  static std::span<const StoredMember<ComboBox>> MembersAfterLayout();
  void SaveTo(PropertyBag& bag) const override;

  // False when the entry is not a row of the list: the text was cleared
  // after the message.
  bool CheckLimitToList();
  void lblSearch_Click();

  // The list (ListViewComboDropList.cpp).
  void OpenList();
  void FillList();
  void PreselectRow();
  void FilterList();
  void PickRow();
  void CloseList();
  // A column of a list row (0 its first, k its sub-item k); "" for a column
  // the list does not have.
  QString ColumnOf(const forms::ListItem& row, int subItem) const;
  // Hides a part, first giving the entry box the focus when the part has it.
  void HideKeepingFocus(forms::Control& part);
  // Keys entered ask for the description label (true); a pick and the focus
  // leaving the control put it away (false).
  void ShowDescription(bool asked);

  QString fieldAuto_;
  bool showFieldAuto_ = true;
  QString columnAuto_ = QStringLiteral("2");
  QString columnFullString_;
  QString sql_;
  int columnCount_ = 1;
  bool columnHeads_ = false;
  QString columnWidths_ = QStringLiteral("100 pt");
  QString listWidth_ = QStringLiteral("100 pt");
  QString columnHeader_;
  bool systemDB_ = true;
  bool limitToList_ = false;
  int dropListHeight_ = 2000;
  int comboBound_ = 0;
  int specificColumnValue_ = 0;
  bool combo_ = false;
  bool dropDownCommandEnable_ = true;
  bool noRefresh_ = false;
  bool descriptionAsked_ = false;

  // The entry that passed the limit-to-list check as the focus was leaving.
  std::optional<QString> validatedEntry_;
  // The text the host screen last wrote, trimmed and in capitals.
  QString hostText_;

  QString savedWidth_;
  QString savedHeight_;
  bool refreshLock_ = false;
  bool rowPicked_ = false;
  int listColumnCount_ = 0;
};

}  // namespace Report
