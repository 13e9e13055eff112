// Adding and deleting the rows of a list view.
#include <algorithm>
#include <stdexcept>

#include "foundation/ListViewProcedures.h"
#include "platform/forms/KeyCodes.h"

namespace SystemFunction {

void AddListViewRow(forms::ListView& list, const QString& itemText, const QStringList& subItemTexts) {
  try {
    forms::ListItem& item = list.ListItems().Add(itemText);
    const int count = std::min<int>(static_cast<int>(subItemTexts.size()), kListViewRowSubItems);
    for (int column = 1; column <= count; ++column) {
      const QString& text = subItemTexts[column - 1];
      if (text == QLatin1String(kListViewRowEnd)) return;
      if (!text.isEmpty()) item.SetSubItems(column, text);
    }
  } catch (const std::exception&) {
    // Callers fill rows of lists narrower than the texts they pass; the
    // columns written so far stay.
  }
}

void DeleteSelectedListItem(forms::ListView& list, int keyCode) {
  if (keyCode != forms::vbKeyDelete) return;
  if (const forms::ListItem* selected = list.SelectedItem()) list.ListItems().Remove(selected->Index());
}

}  // namespace SystemFunction
