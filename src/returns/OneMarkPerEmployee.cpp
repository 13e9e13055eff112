/*
 * Lets an employee be marked once even when they have several rows in a list. The constructor
 * records every employee with any row whose mark is not "No". Admits then lets each other employee
 * through once per object. After marking, ShowOnEveryRow copies "Yes" to all rows of an admitted
 * employee that show it on one row. So the object is built before marking, asked during it, and
 * shown after.
 */
#include "returns/OneMarkPerEmployee.h"

#include <vector>

#include "platform/forms/ListView.h"
#include "returns/ReturnList.h"

OneMarkPerEmployee::OneMarkPerEmployee(const forms::ListView& list, int markColumn) : markColumn_(markColumn) {
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i)
    if (rows(i).SubItems(markColumn) != ReturnList::kNotMarked) marked_.insert(rows(i).SubItems(ReturnList::kEmployeeNo));
}

bool OneMarkPerEmployee::Admits(const QString& employeeNo) {
  // A repeated call for the same employee returns false, so duplicate rows yield one admission.
  if (marked_.contains(employeeNo) || admitted_.contains(employeeNo)) return false;
  admitted_.insert(employeeNo);
  return true;
}

// An employee admitted but not marked (the marking stopped at a failure)
// has no row showing "Yes" and keeps "No" on every row.
void OneMarkPerEmployee::ShowOnEveryRow(forms::ListView& list) const {
  const forms::ListItemCollection& rows = list.ListItems();
  const int count = rows.Count();
  std::vector<QString> employees;
  std::vector<bool> showsYes;
  employees.reserve(static_cast<size_t>(count));
  showsYes.reserve(static_cast<size_t>(count));
  QSet<QString> shown;
  for (int i = 1; i <= count; ++i) {
    employees.push_back(rows(i).SubItems(ReturnList::kEmployeeNo));
    showsYes.push_back(rows(i).SubItems(markColumn_) == QLatin1String("Yes"));
    if (showsYes.back() && admitted_.contains(employees.back())) shown.insert(employees.back());
  }
  // A second pass, after all rows are known. If employee E is admitted and shows "Yes" on row 2,
  // then row 5 of E is set to "Yes" too.
  for (int i = 1; i <= count; ++i) {
    const auto row = static_cast<size_t>(i - 1);
    if (!showsYes[row] && shown.contains(employees[row])) rows(i).SetSubItems(markColumn_, "Yes");
  }
}
