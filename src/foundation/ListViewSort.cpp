// Sorting a list view by a clicked column.
#include <utility>
#include <vector>

#include "foundation/ListViewProcedures.h"

namespace SystemFunction {
namespace {

bool IsDateCaption(const QString& caption) {
  const QString upper = caption.toUpper();
  return upper.contains(QLatin1String("DATE")) && !upper.contains(QLatin1String("TIME")) &&
         !upper.contains(QLatin1String("USER"));
}

// dd-mm-yyyy as yyyymmdd, whose text order is the dates' order.
QString SortableDate(const QString& date) {
  return date.isEmpty() ? date : date.right(4) + date.mid(3, 2) + date.left(2);
}

void SortBy(forms::ListView& list, int key) {
  if (list.SortKey() != key) list.SetSorted(false);
  const int order = list.Sorted() && list.SortOrder() == forms::lvwAscending ? forms::lvwDescending
                                                                             : forms::lvwAscending;
  list.SetSorted(true);
  list.SetSortKey(key);
  list.SetSortOrder(order);
}

}  // namespace

void SortListViewColumn(forms::ListView& list, const forms::ColumnHeader& column, const QString& renumber) {
  const int key = column.SubItemIndex();
  forms::ListItemCollection& items = list.ListItems();

  // A date column sorts on its cells rewritten as yyyymmdd; each cell gets
  // back the very text it showed, so that a cell that is no dd-mm-yyyy date
  // is not garbled by the way back.
  std::vector<std::pair<forms::ListItem*, QString>> shownDates;
  if (IsDateCaption(column.Text())) {
    for (int i = 1; i <= items.Count(); ++i) shownDates.emplace_back(&items(i), items(i).SubItems(key));
    for (auto& [item, shown] : shownDates) item->SetSubItems(key, SortableDate(shown));
  }

  SortBy(list, key);

  for (auto& [item, shown] : shownDates) item->SetSubItems(key, shown);

  if (renumber.toUpper() == QLatin1String("YES"))
    for (int i = 1; i <= items.Count(); ++i) items(i).SetText(QString::number(i));
}

}  // namespace SystemFunction
