#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Field.h"

class QListWidget;

namespace forms {

enum MultiSelectConstant : int { vbMultiSelectNone = 0, vbMultiSelectSimple = 1, vbMultiSelectExtended = 2 };

// A list box. Entries count from 0; ListIndex is -1 when none is chosen.
// Click is raised when the chosen entry changes, by the user or by the
// program. Its text is the chosen entry's; setting it chooses the entry of
// that text (ignoring case), or none.
class ListBox : public Control, public Field {
 public:
  ListBox(Container container, const QString& name, int index = -1);

  QString Name() const override { return Control::Name(); }
  QString Text() const override;
  void SetText(const QString& text) override;
  int SelStart() const override { return 0; }
  void SetSelStart(int) override {}
  int SelLength() const override { return 0; }
  void SetSelLength(int) override {}
  int MaxLength() const override { return 0; }
  // A list box takes no typed text, so there is nothing to limit.
  void SetMaxLength(int) override {}
  long BackColor() const override { return Control::BackColor(); }
  void SetBackColor(long colour) override { Control::SetBackColor(colour); }
  void SetFocus() override { Control::SetFocus(); }
  int ListCount() const override;
  QString List(int index) const override;
  void SetList(int index, const QString& text);

  void AddItem(const QString& item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListIndex() const;
  void SetListIndex(int index);
  long ItemData(int index) const;
  void SetItemData(int index, long data);
  int NewIndex() const { return newIndex_; }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted) { sorted_ = sorted; }
  int MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(int multiSelect);
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;

  void CopyFrom(const ListBox& source);

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }
  bool ClicksByMouse() const override { return false; }

 private:
  void CheckIndex(int index) const;

  QListWidget* list_;
  bool sorted_ = false;
  int multiSelect_ = vbMultiSelectNone;
  int newIndex_ = -1;
};

}  // namespace forms
