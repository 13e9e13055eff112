#include "catalogue/TickedReturnRows.h"

#include <stdexcept>

#include "catalogue/ReturnAmounts.h"
#include "diskfiles/ReturnList.h"
#include "platform/forms/ListView.h"

TickedReturnRows ReadTickedRows(const forms::ListView& list) {
  TickedReturnRows ticked;
  const int rowCount = list.ListItems().Count();
  for (int index = 1; index <= rowCount; ++index) {
    const forms::ListItem& row = list.ListItems().Item(index);
    if (!row.Checked()) continue;
    ++ticked.count;
    try {
      ticked.employees << row.SubItems(ReturnList::kEmployeeNo);
    } catch (const std::runtime_error&) {
    }
    try {
      if (const auto sen = ReturnAmounts::ToSen(row.SubItems(ReturnList::kAmount))) ticked.totalSen += *sen;
    } catch (const std::runtime_error&) {
    }
  }
  return ticked;
}
