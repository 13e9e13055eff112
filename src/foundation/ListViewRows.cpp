// Adding and deleting the rows of a list view.
#include <algorithm>
#include <stdexcept>

#include "foundation/ListViewProcedures.h"
#include "platform/forms/KeyCodes.h"

namespace SystemFunction {

// The row is kept as soon as Add succeeds. A failure before that returns null, and a later one
// returns the row with the columns written so far. Given the texts {"A", "", "B"}, columns 1 and 3
// are filled and column 2 stays blank.
forms::ListItem* AddListViewRow(forms::ListView& list, const QString& itemText, const QStringList& subItemTexts) {
  forms::ListItem* item = nullptr;
  try {
    item = &list.ListItems().Add(itemText);
    const int count = std::min<int>(static_cast<int>(subItemTexts.size()), kListViewRowSubItems);
    for (int column = 1; column <= count; ++column) {
      const QString& text = subItemTexts[column - 1];
      if (text == QLatin1String(kListViewRowEnd)) break;
      if (!text.isEmpty()) item->SetSubItems(column, text);
    }
  } catch (const std::exception&) {
    // Callers fill rows of lists narrower than the texts they pass; the
    // columns written so far stay.
  }
  return item;
}

void DeleteSelectedListItem(forms::ListView& list, int keyCode) {
  // Only the Delete key code acts, and a row is removed by its index only when one is chosen.
  if (keyCode != forms::vbKeyDelete) return;
  if (const forms::ListItem* selected = list.SelectedItem()) list.ListItems().Remove(selected->Index());
}

void ChooseRowAt(forms::ListView& list, double x, double y) {
  forms::ListItem* row = list.HitTest(x, y);
  // A press on the row already chosen does not report a second click.
  if (!row || row == list.SelectedItem()) return;
  list.SetSelectedItem(row);
  list.ItemClick(*row);
}

void CheckEveryListItem(const forms::ListView& list, bool checked) {
  const forms::ListItemCollection& rows = list.ListItems();
  // The rows are counted from 1.
  for (int i = 1; i <= rows.Count(); ++i) rows(i).SetChecked(checked);
}

void CheckListItemsBetween(const forms::ListView& list, int subItem, const QString& from, const QString& to) {
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i) {
    const QString text = rows(i).SubItems(subItem);
    // QString::compare goes by UTF-16 code units and letter case counts, so "b" lies after "Z" and
    // outside a range from "A" to "Z".
    rows(i).SetChecked(QString::compare(text, from) >= 0 && QString::compare(text, to) <= 0);
  }
}

}  // namespace SystemFunction
