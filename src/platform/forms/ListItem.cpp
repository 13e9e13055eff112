#include "platform/forms/ListItem.h"

#include <QTreeWidget>

#include "platform/forms/Alignment.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/ListOrder.h"
#include "platform/forms/ListView.h"

namespace forms {

ListItem::ListItem(ListView& view, const QString& key) : view_(view), key_(key) {
  setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
}

void ListItem::CheckSubItem(int index) const {
  if (index < 1 || index >= view_.ColumnCount())
    throw ControlError(errInvalidPropertyValue, QStringLiteral("Invalid property value"));
}

QString ListItem::SubItems(int index) const {
  CheckSubItem(index);
  return index < texts_.size() ? texts_[index] : QString();
}

// The program fills lists of thousands of rows cell by cell: the text is
// kept and the list drawn again once for them all, rather than the list's
// model telling its view of every cell.
void ListItem::SetSubItems(int index, const QString& text) {
  CheckSubItem(index);
  KeepText(index, text);
  if (treeWidget()) view_.MarkCellsWritten();
}

void ListItem::KeepText(int column, const QString& text) {
  if (texts_.size() <= column) texts_.resize(column + 1);
  texts_[column] = text;
}

long ListItem::ForeColorOf(int index) const {
  if (index != 0) CheckSubItem(index);
  const QColor colour = foreground(index).color();
  return foreground(index).style() == Qt::NoBrush ? 0 : RGB(colour.red(), colour.green(), colour.blue());
}

void ListItem::SetForeColorOf(int index, long colour) {
  if (index != 0) CheckSubItem(index);
  setForeground(index, QBrush(ToQColor(colour)));
}

// The program's tick raises no ItemCheck.
void ListItem::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  emitDataChanged();
}

void ListItem::SetSelected(bool selected) {
  if (selected && treeWidget())
    treeWidget()->setCurrentItem(this);
  else
    setSelected(selected);
}

int ListItem::Index() const {
  view_.PlaceAddedRows();
  return treeWidget() ? treeWidget()->indexOfTopLevelItem(const_cast<ListItem*>(this)) + 1 : 0;
}

// The tick shows only while the list has check boxes; the columns take the
// alignment of their headers, the first column always the left.
QVariant ListItem::data(int column, int role) const {
  if (role == Qt::CheckStateRole) {
    if (column != 0 || !view_.Checkboxes()) return {};
    return checked_ ? Qt::Checked : Qt::Unchecked;
  }
  if (role == Qt::TextAlignmentRole) return static_cast<int>(view_.AlignmentOf(column) | Qt::AlignVCenter);
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    if (column < 0 || column >= texts_.size() || texts_[column].isNull()) return {};
    return texts_[column];
  }
  return QTreeWidgetItem::data(column, role);
}

// The row keeps one text per column, for both roles, as the only copy; Qt
// sets the check state only when the user ticks.
void ListItem::setData(int column, int role, const QVariant& value) {
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    if (column < 0) return;
    KeepText(column, value.toString());
    emitDataChanged();
    return;
  }
  if (role != Qt::CheckStateRole) {
    QTreeWidgetItem::setData(column, role, value);
    return;
  }
  const bool checked = value.toInt() == Qt::Checked;
  if (column != 0 || checked == checked_) return;
  checked_ = checked;
  emitDataChanged();
  view_.ItemCheck(*this);
}

bool ListItem::operator<(const QTreeWidgetItem& other) const {
  const int column = view_.SortKey();
  return CompareListText(text(column), other.text(column)) < 0;
}

}  // namespace forms
