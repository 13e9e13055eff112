#include "platform/forms/ListRows.h"

#include <QTreeWidget>

#include "platform/forms/ListView.h"

namespace forms {

ListRows::ListRows(ListView& view) : view_(view) {}

ListRows::~ListRows() { qDeleteAll(rows_); }

// The last column is written first, so that the row's cells are made once.
ListItem& ListRows::Add(const QString& text, const QStringList& subItemTexts) {
  auto* row = new ListItem(view_, {});
  rows_.append(row);
  try {
    for (qsizetype column = subItemTexts.size(); column >= 1; --column)
      if (!subItemTexts[column - 1].isEmpty()) row->SetSubItems(static_cast<int>(column), subItemTexts[column - 1]);
  } catch (...) {
    rows_.removeLast();
    delete row;
    throw;
  }
  row->SetText(text);
  return *row;
}

void ListRows::AppendToList() {
  view_.Tree()->addTopLevelItems(rows_);
  rows_.clear();
  if (view_.Sorted()) view_.SetSorted(true);
}

}  // namespace forms
