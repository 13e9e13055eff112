// The labels that tick and untick the rows of a monthly return screen's
// employee list: the ticks are the selection every action works on.
#include "returns/MonthlyReturnScreen.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/ShownErrors.h"
#include "platform/db/SqlText.h"

void MonthlyReturnScreen::lblSelectAll_Click() { SystemFunction::CheckEveryListItem(ListViewAdvance, true); }

void MonthlyReturnScreen::lblClear_All_Click() { ClearAllChecks(); }

void MonthlyReturnScreen::ClearAllChecks() { SystemFunction::CheckEveryListItem(ListViewAdvance, false); }

// Rows already ticked stay ticked; an empty mark is not "No".
void MonthlyReturnScreen::TickUnmarked(int column) {
  const forms::ListItemCollection& rows = ListViewAdvance.ListItems();
  for (int i = 1; i <= rows.Count(); ++i)
    if (rows(i).SubItems(column) == ReturnList::kNotMarked) rows(i).SetChecked(true);
}

void MonthlyReturnScreen::lblSelect_Unprinted_Click() {
  SystemFunction::RunShowingErrors([this] { TickUnmarked(ReturnList::kPrinted); });
}

void MonthlyReturnScreen::Label6_Click() {
  SystemFunction::RunShowingErrors([this] { TickUnmarked(ReturnList::kDisk); });
}

// Written into one text: a list may tick thousands of rows.
MonthlyReturnScreen::TickedLiterals MonthlyReturnScreen::TickedEmployeeLiterals() const {
  TickedLiterals ticked;
  const std::vector<forms::ListItem*> rows = ListViewAdvance.ListItems().CheckedItems();
  ticked.count = static_cast<qsizetype>(rows.size());
  ticked.list.reserve(ticked.count * 12);
  for (const forms::ListItem* row : rows) {
    if (!ticked.list.isEmpty()) ticked.list += QLatin1String(", ");
    db::AppendSqlLiteral(ticked.list, row->SubItems(ReturnList::kEmployeeNo));
  }
  return ticked;
}
