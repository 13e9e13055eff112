/*
 * Wraps a Qt list widget as a list box whose entries are checked by index, with one chosen entry
 * and a number per entry kept under the user role. Changes of the current row raise Click and
 * double clicks raise DblClick, so SetListIndex and SetText can raise Click too. AddItem puts an
 * entry at the index asked for, in sorted order through SortedPlace, or at the end, and records
 * where in NewIndex.
 */
#include "platform/forms/ListBox.h"

#include <QListWidget>

#include "platform/forms/Colors.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/ListOrder.h"

namespace forms {

ListBox::ListBox(Container container, const QString& name, int index)
    : Control(container, name, index, vbWindowBackground, vbWindowText), list_(new QListWidget) {
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(list_, &QListWidget::currentRowChanged, this, [this] { Click(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { DblClick(); });
  Attach(list_);
}

QString ListBox::Text() const { return List(ListIndex()); }

void ListBox::SetText(const QString& text) {
  for (int i = 0; i < list_->count(); ++i)
    if (CompareListText(list_->item(i)->text(), text) == 0) return SetListIndex(i);
  SetListIndex(-1);
}

int ListBox::ListCount() const { return list_->count(); }

QString ListBox::List(int index) const {
  return index >= 0 && index < list_->count() ? list_->item(index)->text() : QString();
}

void ListBox::SetList(int index, const QString& text) {
  CheckIndex(index);
  list_->item(index)->setText(text);
}

void ListBox::CheckIndex(int index) const {
  if (index < 0 || index >= list_->count())
    throw ControlError(errInvalidPropertyIndex, QStringLiteral("Invalid property array index"));
}

void ListBox::AddItem(const QString& item, int index) {
  // An index equal to the count appends: with 3 entries, index 3 goes last and 4 fails; a negative
  // index asks for the default place.
  if (index > list_->count()) throw ControlError(errInvalidProcedureCall, QStringLiteral("Invalid procedure call"));
  // With entries a, c, c and the new item C, SortedPlace returns 3, so C goes after both equal
  // entries.
  const int place = index >= 0 ? index
                    : sorted_  ? SortedPlace(list_->count(), [this](int i) { return list_->item(i)->text(); }, item)
                               : list_->count();
  list_->insertItem(place, item);
  newIndex_ = place;
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= list_->count())
    throw ControlError(errInvalidProcedureCall, QStringLiteral("Invalid procedure call"));
  delete list_->takeItem(index);
}

void ListBox::Clear() {
  list_->clear();
  // Clear resets NewIndex, while RemoveItem leaves it as it was.
  newIndex_ = -1;
}

int ListBox::ListIndex() const { return list_->currentRow(); }

void ListBox::SetListIndex(int index) {
  // -1 is allowed and chooses no entry.
  if (index < -1 || index >= list_->count())
    throw ControlError(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
  list_->setCurrentRow(index);
}

long ListBox::ItemData(int index) const {
  CheckIndex(index);
  // An entry never given data reads as 0, since an empty variant converts to zero.
  return static_cast<long>(list_->item(index)->data(Qt::UserRole).toLongLong());
}

void ListBox::SetItemData(int index, long data) {
  CheckIndex(index);
  list_->item(index)->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(data));
}

void ListBox::SetMultiSelect(int multiSelect) {
  multiSelect_ = multiSelect;
  list_->setSelectionMode(multiSelect == vbMultiSelectSimple     ? QAbstractItemView::MultiSelection
                          : multiSelect == vbMultiSelectExtended ? QAbstractItemView::ExtendedSelection
                                                                 : QAbstractItemView::SingleSelection);
}

bool ListBox::Selected(int index) const {
  CheckIndex(index);
  return list_->item(index)->isSelected();
}

void ListBox::SetSelected(int index, bool selected) {
  CheckIndex(index);
  list_->item(index)->setSelected(selected);
}

int ListBox::SelCount() const { return static_cast<int>(list_->selectedItems().size()); }

void ListBox::CopyFrom(const ListBox& source) {
  CopyCommonFrom(source);
  sorted_ = source.sorted_;
  SetMultiSelect(source.multiSelect_);
  // Entries are appended in the source's order without being sorted again, each with its data
  // copied alongside.
  for (int i = 0; i < source.ListCount(); ++i) {
    list_->addItem(source.List(i));
    list_->item(i)->setData(Qt::UserRole, source.list_->item(i)->data(Qt::UserRole));
  }
}

}  // namespace forms
