#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Field.h"

class QComboBox;
class QLineEdit;

namespace forms {

enum ComboBoxStyle : int { vbComboDropdown = 0, vbComboSimple = 1, vbComboDropdownList = 2 };

// A combo box. With the drop-down combo style (the default) its text can be
// typed; with the drop-down list style it is always one of the entries.
// Click is raised when the chosen entry changes (by the user, or by the
// program through ListIndex); Change when the typed text changes, by the
// user or by the program through Text. Entries count from 0; ListIndex is -1
// when none is chosen. Adding entries chooses none.
class ComboBox : public Control, public Field {
 public:
  ComboBox(Container container, const QString& name, int index = -1);

  QString Name() const override { return Control::Name(); }
  QString Text() const override;
  // On a drop-down list the text chooses the entry it names (ignoring case),
  // and a text that names none is refused; "" chooses none.
  void SetText(const QString& text) override;
  int SelStart() const override;
  void SetSelStart(int position) override;
  int SelLength() const override;
  void SetSelLength(int length) override;
  int MaxLength() const override { return maxLength_; }
  void SetMaxLength(int length) override;
  long BackColor() const override { return Control::BackColor(); }
  void SetBackColor(long colour) override { Control::SetBackColor(colour); }
  void SetFocus() override { Control::SetFocus(); }
  int ListCount() const override;
  // "" for an index past the entries.
  QString List(int index) const override;
  void SetList(int index, const QString& text);

  // At the index, or at the end (in order, when Sorted).
  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListIndex() const;
  void SetListIndex(int index);
  long ItemData(int index) const;
  void SetItemData(int index, long data);
  // Where the last added entry went.
  int NewIndex() const { return newIndex_; }
  // A design setting.
  int Style() const { return style_; }
  void SetStyle(int style);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted) { sorted_ = sorted; }
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);

  void CopyFrom(const ComboBox& source);

  Event<> Change;
  Event<> DropDown;

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }
  bool ClicksByMouse() const override { return false; }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Editable() const { return style_ != vbComboDropdownList; }
  void CheckIndex(int index) const;
  void ApplyEditor();

  QComboBox* combo_;
  QPointer<QLineEdit> connectedEdit_;
  int style_ = vbComboDropdown;
  bool sorted_ = false;
  bool locked_ = false;
  int maxLength_ = 0;
  int newIndex_ = -1;
  bool quiet_ = false;
};

}  // namespace forms
