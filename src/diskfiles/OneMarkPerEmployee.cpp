#include "diskfiles/OneMarkPerEmployee.h"

#include <vector>

#include "diskfiles/ReturnList.h"
#include "platform/forms/ListView.h"

OneMarkPerEmployee::OneMarkPerEmployee(const forms::ListView& list, int markColumn) : markColumn_(markColumn) {
  const forms::ListItemCollection& rows = list.ListItems();
  admitted_.reserve(rows.Count());
  for (int i = 1; i <= rows.Count(); ++i)
    if (rows(i).SubItems(markColumn) != ReturnList::kNotMarked) marked_.insert(rows(i).SubItems(ReturnList::kEmployeeNo));
}

bool OneMarkPerEmployee::Admits(const QString& employeeNo) {
  if (marked_.contains(employeeNo)) return false;
  const qsizetype before = admitted_.size();
  admitted_.insert(employeeNo);
  return admitted_.size() != before;
}

// An employee admitted but not marked (the marking stopped at a failure)
// has no row showing "Yes" and keeps "No" on every row. Most lists hold one
// row per employee: the rows of an admitted employee that do not show the
// mark are few, and only their employees are looked for on the other rows.
void OneMarkPerEmployee::ShowOnEveryRow(forms::ListView& list) const {
  const forms::ListItemCollection& rows = list.ListItems();
  const int count = rows.Count();
  std::vector<int> unshown;
  QSet<QString> wanted;
  for (int i = 1; i <= count; ++i) {
    if (rows(i).SubItems(markColumn_) == QLatin1String("Yes")) continue;
    const QString employeeNo = rows(i).SubItems(ReturnList::kEmployeeNo);
    if (!admitted_.contains(employeeNo)) continue;
    unshown.push_back(i);
    wanted.insert(employeeNo);
  }
  if (unshown.empty()) return;
  QSet<QString> shown;
  for (int i = 1; i <= count; ++i) {
    if (rows(i).SubItems(markColumn_) != QLatin1String("Yes")) continue;
    const QString employeeNo = rows(i).SubItems(ReturnList::kEmployeeNo);
    if (wanted.contains(employeeNo)) shown.insert(employeeNo);
  }
  for (const int i : unshown)
    if (shown.contains(rows(i).SubItems(ReturnList::kEmployeeNo))) rows(i).SetSubItems(markColumn_, "Yes");
}
