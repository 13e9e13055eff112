#include "platform/forms/ListView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "platform/forms/Alignment.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ControlError.h"
#include "platform/forms/Twips.h"

namespace forms {
namespace {

// Draws the rows as the list view's settings say: the highlight on the
// first column only without FullRowSelect, lines between the cells with
// GridLines; and edits only the rows' text in place.
class ListViewDelegate : public QStyledItemDelegate {
 public:
  ListViewDelegate(const ListView& view, QObject* parent) : QStyledItemDelegate(parent), view_(view) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem cell = option;
    if (!view_.FullRowSelect() && index.column() > 0) cell.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, cell, index);
    if (!view_.GridLines()) return;
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return index.column() == 0 ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
  }

  // A press on a row's tick box is taken by the box and would leave the
  // highlight on another row, while the click it makes loads the ticked row:
  // the screens would then write the boxes into the highlighted row. The
  // press chooses the ticked row, so the row loaded is the row highlighted.
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    const bool taken = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (taken && event->type() == QEvent::MouseButtonPress) {
      const QTreeWidgetItem* ticked = view_.Tree()->topLevelItem(index.row());
      if (ticked && ticked != view_.SelectedItem()) view_.Tree()->setCurrentIndex(index);
    }
    return taken;
  }

 private:
  const ListView& view_;
};

// The rows' widget. A row the user chooses is reported as a click on it,
// however it was chosen: a click, the arrow, Home, End or page keys, a
// letter typed, the mouse dragged over the rows, another button pressed on
// it. The screens load the row on its click, and a row highlighted but not
// loaded would have the clerk edit another row than the one he sees chosen.
// A click is reported once; a row the program chooses is not reported.
class ListViewTree : public QTreeWidget {
 public:
  explicit ListViewTree(ListView& view) : view_(view) {
    // A Ctrl+click on the chosen row clicks a row it leaves unchosen: that is
    // no choice of it (the press has reported the choice cleared).
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
      if (item != view_.SelectedItem()) return;
      clicked_ = true;
      view_.ItemClick(static_cast<ListItem&>(*item));
    });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QPersistentModelIndex before = Chosen();
    QTreeWidget::keyPressEvent(event);
    ReportIfMovedFrom(before);
  }

  // Only the left button's release makes a click; a press of another button
  // chooses the row at once.
  void mousePressEvent(QMouseEvent* event) override {
    const QPersistentModelIndex before = Chosen();
    QTreeWidget::mousePressEvent(event);
    const bool left = event->button() == Qt::LeftButton;
    // A press that leaves no row chosen is told at once, and not again at the
    // release.
    if (left) pressedFrom_ = view_.SelectedItem() ? before : QPersistentModelIndex();
    if (!left || !view_.SelectedItem()) ReportIfMovedFrom(before);
  }

  // A press and a release on different rows make no click, but the mouse
  // dragged the choice along.
  void mouseReleaseEvent(QMouseEvent* event) override {
    clicked_ = false;
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && !clicked_) ReportIfMovedFrom(pressedFrom_);
  }

 private:
  QPersistentModelIndex Chosen() const {
    const ListItem* item = view_.SelectedItem();
    return item ? QPersistentModelIndex(indexFromItem(item)) : QPersistentModelIndex();
  }

  void ReportIfMovedFrom(const QPersistentModelIndex& before) {
    ListItem* chosen = view_.SelectedItem();
    if (chosen && before != indexFromItem(chosen))
      view_.ItemClick(*chosen);
    else if (!chosen && before.isValid())
      view_.ChoiceCleared();
  }

  ListView& view_;
  QPersistentModelIndex pressedFrom_;
  bool clicked_ = false;
};

[[noreturn]] void OutOfBounds() { throw ControlError(errIndexOutOfBounds, QStringLiteral("Index out of bounds")); }

}  // namespace

ListView::ListView(Container container, const QString& name, int index)
    : Control(container, name, index, vbWindowBackground, vbWindowText),
      tree_(new ListViewTree(*this)),
      columns_(*this),
      items_(*this) {
  tree_->setColumnCount(0);
  tree_->setRootIsDecorated(false);
  tree_->setUniformRowHeights(true);
  tree_->setAllColumnsShowFocus(true);
  tree_->setSortingEnabled(false);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree_->setItemDelegate(new ListViewDelegate(*this, tree_));
  QHeaderView* header = tree_->header();
  header->setMinimumSectionSize(0);
  header->setStretchLastSection(false);
  header->setSectionsClickable(true);
  header->setSectionsMovable(true);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetLabelEdit(lvwAutomatic);
  connect(header, &QHeaderView::sectionClicked, this, [this](int column) { ColumnClick(columns_.Item(column + 1)); });
  Watch(tree_->viewport());
  // A press on a column header gives the list the focus; while the box
  // being left refuses its text, the header neither sorts nor opens a menu.
  Guard(header->viewport());
  Attach(tree_);
}

ListItem* ListView::SelectedItem() const {
  auto* current = static_cast<ListItem*>(tree_->currentItem());
  if (current && current->isSelected()) return current;
  const auto selected = tree_->selectedItems();
  return selected.isEmpty() ? nullptr : static_cast<ListItem*>(selected.first());
}

void ListView::SetSelectedItem(ListItem* item) {
  if (item) {
    tree_->setCurrentItem(item);
    return;
  }
  tree_->clearSelection();
  tree_->setCurrentItem(nullptr);
}

ListItem* ListView::HitTest(double x, double y) const {
  PlaceAddedRows();
  const QPoint onList(Twips::ToPixels(x), Twips::ToPixels(y));
  return static_cast<ListItem*>(tree_->itemAt(tree_->viewport()->mapFrom(tree_, onList)));
}

void ListView::SetCheckboxes(bool checkboxes) {
  checkboxes_ = checkboxes;
  Repaint();
}

void ListView::SetFullRowSelect(bool fullRowSelect) {
  fullRowSelect_ = fullRowSelect;
  Repaint();
}

void ListView::SetGridLines(bool gridLines) {
  gridLines_ = gridLines;
  Repaint();
}

void ListView::SetLabelEdit(int labelEdit) {
  labelEdit_ = labelEdit;
  tree_->setEditTriggers(labelEdit == lvwAutomatic ? QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                                                   : QAbstractItemView::NoEditTriggers);
}

void ListView::SetMultiSelect(bool multiSelect) {
  multiSelect_ = multiSelect;
  tree_->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool ListView::HideColumnHeaders() const { return tree_->isHeaderHidden(); }
void ListView::SetHideColumnHeaders(bool hide) { tree_->setHeaderHidden(hide); }

void ListView::SetSorted(bool sorted) {
  sorted_ = sorted;
  Sort();
}

void ListView::SetSortKey(int key) {
  sortKey_ = key;
  Sort();
}

void ListView::SetSortOrder(int order) {
  sortOrder_ = order;
  Sort();
}

void ListView::Sort() {
  rowsToPlace_ = false;
  // A stable sort: rows of equal texts keep their order, rows added after
  // those already listed.
  if (sorted_) tree_->sortItems(sortKey_, sortOrder_ == lvwDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// A row is added before its columns are written, so it cannot be placed
// then; and placing each row of a refill on its own would move the list
// once per row. The rows are put in order together the first time the
// order is read, or when the screen is next shown, whichever comes first.
void ListView::MarkRowsAdded() {
  if (rowsToPlace_) return;
  rowsToPlace_ = true;
  QMetaObject::invokeMethod(this, [this] { PlaceAddedRows(); }, Qt::QueuedConnection);
}

void ListView::MarkCellsWritten() {
  if (redrawOwed_) return;
  redrawOwed_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        redrawOwed_ = false;
        Repaint();
      },
      Qt::QueuedConnection);
}

void ListView::PlaceAddedRows() const {
  if (rowsToPlace_) const_cast<ListView*>(this)->Sort();
}

Qt::Alignment ListView::AlignmentOf(int column) const {
  if (column <= 0 || column > ColumnCount()) return Qt::AlignLeft;
  return HorizontalAlignmentOf(columns_.Item(column + 1).Alignment());
}

void ListView::Repaint() { tree_->viewport()->update(); }

ListItem& ListItemCollection::Add(const QString& text) { return Add(0, {}, text); }

ListItem& ListItemCollection::Add(int index, const QString& key, const QString& text) {
  QTreeWidget* tree = view_.tree_;
  const int count = tree->topLevelItemCount();
  if (index < 0 || index > count + 1) OutOfBounds();
  if (!key.isEmpty())
    for (int i = 0; i < count; ++i)
      if (static_cast<ListItem*>(tree->topLevelItem(i))->Key() == key)
        throw ControlError(errKeyNotUnique, QStringLiteral("Key is not unique in collection"));
  // A place asked for is a place in the list as it is shown.
  if (index > 0) view_.PlaceAddedRows();
  auto* item = new ListItem(view_, key);
  item->setText(0, text);
  tree->insertTopLevelItem(index == 0 ? count : index - 1, item);
  if (index == 0 && view_.sorted_) view_.MarkRowsAdded();
  return *item;
}

int ListItemCollection::Count() const { return view_.tree_->topLevelItemCount(); }

ListItem& ListItemCollection::Item(int index) const {
  if (index < 1 || index > Count()) OutOfBounds();
  view_.PlaceAddedRows();
  return static_cast<ListItem&>(*view_.tree_->topLevelItem(index - 1));
}

ListItem& ListItemCollection::Item(const QString& key) const {
  for (int i = 0; i < Count(); ++i) {
    auto& item = static_cast<ListItem&>(*view_.tree_->topLevelItem(i));
    if (item.Key() == key) return item;
  }
  throw ControlError(errKeyNotFound, QStringLiteral("Element not found"));
}

void ListItemCollection::Remove(int index) {
  if (index < 1 || index > Count()) OutOfBounds();
  view_.PlaceAddedRows();
  delete view_.tree_->takeTopLevelItem(index - 1);
}

// An emptied list is scrolled back to its first column and row, so that
// the rows it is filled with next show from their start.
void ListItemCollection::Clear() {
  view_.tree_->clear();
  view_.rowsToPlace_ = false;
  view_.tree_->horizontalScrollBar()->setValue(0);
  view_.tree_->verticalScrollBar()->setValue(0);
}

// In one walk of the rows: asking for each row by its index looks the
// list's model up again for every row.
std::vector<ListItem*> ListItemCollection::CheckedItems() const {
  std::vector<ListItem*> checked;
  view_.PlaceAddedRows();
  for (QTreeWidgetItemIterator it(view_.tree_); *it; ++it) {
    auto* item = static_cast<ListItem*>(*it);
    if (item->Checked()) checked.push_back(item);
  }
  return checked;
}

}  // namespace forms
