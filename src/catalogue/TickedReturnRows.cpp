/*
 * Walks a list view's rows once, counting each ticked row and collecting its employee number. When
 * asked, it also adds the row's amount into a running total in sen. The two public readers differ
 * only in that flag.
 */
#include "catalogue/TickedReturnRows.h"

#include <stdexcept>

#include "catalogue/ReturnAmounts.h"
#include "diskfiles/ReturnList.h"
#include "platform/forms/ListView.h"

namespace {

TickedReturnRows ReadTicked(const forms::ListView& list, bool addAmounts) {
  TickedReturnRows ticked;
  const int rowCount = list.ListItems().Count();
  // The list's items are numbered from 1 to Count inclusive.
  for (int index = 1; index <= rowCount; ++index) {
    const forms::ListItem& row = list.ListItems().Item(index);
    if (!row.Checked()) continue;
    ++ticked.count;
    try {
      ticked.employees << row.SubItems(ReturnList::kEmployeeNo);
    } catch (const std::runtime_error&) {
    }
    if (!addAmounts) continue;
    try {
      const auto sen = ReturnAmounts::ToSen(row.SubItems(ReturnList::kAmount).remove(QLatin1Char(',')));
      long long total = 0;
      // An unreadable amount is skipped, and a total already emptied by overflow stays empty.
      if (!sen || !ticked.totalSen) continue;
      // On overflow the total is dropped rather than wrapped: adding 1 sen to LLONG_MAX empties
      // it.
      if (__builtin_add_overflow(*ticked.totalSen, *sen, &total))
        ticked.totalSen.reset();
      else
        ticked.totalSen = total;
    } catch (const std::runtime_error&) {
    }
  }
  return ticked;
}

}  // namespace

TickedReturnRows ReadTickedRows(const forms::ListView& list) { return ReadTicked(list, true); }

TickedReturnRows ReadTickedEmployees(const forms::ListView& list) { return ReadTicked(list, false); }
