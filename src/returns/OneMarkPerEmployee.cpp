#include "returns/OneMarkPerEmployee.h"

#include "platform/forms/ListView.h"
#include "returns/ReturnList.h"

OneMarkPerEmployee::OneMarkPerEmployee(const forms::ListView& list, int markColumn) : markColumn_(markColumn) {
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i)
    if (rows(i).SubItems(markColumn) != ReturnList::kNotMarked) marked_.insert(rows(i).SubItems(ReturnList::kEmployeeNo));
}

bool OneMarkPerEmployee::Admits(const QString& employeeNo) {
  if (marked_.contains(employeeNo) || admitted_.contains(employeeNo)) return false;
  admitted_.insert(employeeNo);
  return true;
}

// An employee admitted but not marked (the marking stopped at a failure)
// has no row showing "Yes" and keeps "No" on every row.
void OneMarkPerEmployee::ShowOnEveryRow(forms::ListView& list) const {
  const forms::ListItemCollection& rows = list.ListItems();
  QSet<QString> shown;
  for (int i = 1; i <= rows.Count(); ++i) {
    const QString employeeNo = rows(i).SubItems(ReturnList::kEmployeeNo);
    if (admitted_.contains(employeeNo) && rows(i).SubItems(markColumn_) == QLatin1String("Yes")) shown.insert(employeeNo);
  }
  for (int i = 1; i <= rows.Count(); ++i)
    if (shown.contains(rows(i).SubItems(ReturnList::kEmployeeNo))) rows(i).SetSubItems(markColumn_, "Yes");
}
