#pragma once

#include <vector>

#include "platform/forms/ColumnHeader.h"
#include "platform/forms/Control.h"
#include "platform/forms/ListItem.h"

class QTreeWidget;

namespace forms {

enum ListViewConstant : int {
  lvwIcon = 0,
  lvwSmallIcon = 1,
  lvwList = 2,
  lvwReport = 3,
  lvwAutomatic = 0,
  lvwManual = 1,
  lvwAscending = 0,
  lvwDescending = 1,
};

// The rows of a list view, from 1, in the order they are shown.
class ListItemCollection {
 public:
  explicit ListItemCollection(ListView& view) : view_(view) {}

  // Adds a row at the end. While the list is sorted the row takes its place
  // by the sort column once its columns are written: the rows added are put
  // in order together, before the list's order is next read (an index, a
  // row by its index, the ticked rows, a hit) or shown.
  ListItem& Add(const QString& text = {});
  // Adds a row at the index (0 for the end), with a key ("" for none).
  ListItem& Add(int index, const QString& key, const QString& text);
  int Count() const;
  ListItem& Item(int index) const;
  ListItem& Item(const QString& key) const;
  ListItem& operator()(int index) const { return Item(index); }
  ListItem& operator()(const QString& key) const { return Item(key); }
  void Remove(int index);
  void Clear();
  // The ticked rows, in list order.
  std::vector<ListItem*> CheckedItems() const;

 private:
  ListView& view_;
};

// A list view in report view: columns with headers, one row per item, with
// check boxes when Checkboxes is on. Sorting is by the texts of the SortKey
// column (0 the rows' text, k sub-item k) while Sorted is on, rows added
// included (see ListItemCollection::Add); a click on a
// column header only raises ColumnClick, and the screen sorts if it wants.
// ItemCheck is raised when the user ticks or unticks a row, not when the
// program does. ItemClick is raised when the user chooses a row, by a click
// or by moving the highlight (keys, the mouse dragged over the rows), once
// each time; not when the program sets SelectedItem. ChoiceCleared is raised
// when the user leaves no row chosen where one was (a click on the empty
// space under the rows, Ctrl and a click on the chosen row),
// so that a screen showing the chosen row in its boxes empties them; not
// when the program clears the choice or empties the list.
class ListView : public Control {
 public:
  ListView(Container container, const QString& name, int index = -1);

  ColumnHeaderCollection& ColumnHeaders() { return columns_; }
  const ColumnHeaderCollection& ColumnHeaders() const { return columns_; }
  ListItemCollection& ListItems() { return items_; }
  const ListItemCollection& ListItems() const { return items_; }
  // The chosen row, or null.
  ListItem* SelectedItem() const;
  void SetSelectedItem(ListItem* item);
  // The row under the point (twips from the list's top left corner, as the
  // mouse events give it), or null.
  ListItem* HitTest(double x, double y) const;

  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool checkboxes);
  bool FullRowSelect() const { return fullRowSelect_; }
  void SetFullRowSelect(bool fullRowSelect);
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool gridLines);
  int LabelEdit() const { return labelEdit_; }
  void SetLabelEdit(int labelEdit);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multiSelect);
  bool HideColumnHeaders() const;
  void SetHideColumnHeaders(bool hide);
  int View() const { return view_; }
  void SetView(int view) { view_ = view; }
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  int SortKey() const { return sortKey_; }
  void SetSortKey(int key);
  int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order);

  Event<ListItem&> ItemClick;
  Event<> ChoiceCleared;
  Event<ListItem&> ItemCheck;
  Event<ColumnHeader&> ColumnClick;

  QTreeWidget* Tree() const { return tree_; }

 protected:
  QPalette::ColorRole BackRole() const override { return QPalette::Base; }
  QPalette::ColorRole ForeRole() const override { return QPalette::Text; }

 private:
  friend class ListItem;
  friend class ColumnHeader;
  friend class ColumnHeaderCollection;
  friend class ListItemCollection;

  void Sort();
  // Rows were added to the sorted list since it was last put in order.
  void MarkRowsAdded();
  // Cells were written since the list was last drawn: it is drawn again,
  // once for however many, when the program next waits for the clerk.
  void MarkCellsWritten();
  // Puts rows added since in order; the list's order is read after it.
  void PlaceAddedRows() const;
  int ColumnCount() const { return columns_.Count(); }
  Qt::Alignment AlignmentOf(int column) const;
  void Repaint();

  QTreeWidget* tree_;
  ColumnHeaderCollection columns_;
  ListItemCollection items_;
  bool checkboxes_ = false;
  bool fullRowSelect_ = false;
  bool gridLines_ = false;
  int labelEdit_ = lvwAutomatic;
  bool multiSelect_ = false;
  int view_ = lvwReport;
  bool sorted_ = false;
  int sortKey_ = 0;
  int sortOrder_ = lvwAscending;
  // A sort owed to rows added while sorted: one for a whole refill.
  mutable bool rowsToPlace_ = false;
  // A drawing owed to cells written: one for a whole refill.
  bool redrawOwed_ = false;
};

}  // namespace forms
