#include "diskfiles/ReturnMarks.h"

#include <utility>
#include <vector>

#include "diskfiles/MarkTable.h"
#include "diskfiles/ReturnList.h"
#include "foundation/DBConnection.h"
#include "platform/forms/ListView.h"

namespace ReturnMarks {
namespace {

// The ticked rows whose mark column reads "No" and whose employee the
// caller admits, in list order; their employees go to `employees`, each
// row's read once (a list may hold thousands).
std::vector<forms::ListItem*> RowsToMark(forms::ListView& list, int markColumn, const Admits& admits,
                                         QStringList& employees) {
  const std::vector<forms::ListItem*> checked = list.ListItems().CheckedItems();
  std::vector<forms::ListItem*> rows;
  rows.reserve(checked.size());
  employees.reserve(static_cast<qsizetype>(checked.size()));
  for (forms::ListItem* row : checked) {
    if (row->SubItems(markColumn) != QLatin1String("No")) continue;
    const QString employeeNo = row->SubItems(ReturnList::kEmployeeNo);
    if (admits && !admits(employeeNo)) continue;
    rows.push_back(row);
    employees << employeeNo;
  }
  return rows;
}

}  // namespace

OutputMarks::OutputMarks(forms::ListView& list, int markColumn, QString markTable, QStringList markValues,
                         const Admits& admits)
    : rows_(RowsToMark(list, markColumn, admits, employees_)),
      markColumn_(markColumn),
      markTable_(std::move(markTable)),
      markValues_(std::move(markValues)) {}

void OutputMarks::Store() const { Store(DBConnection::CompanyConnection()); }

void OutputMarks::Store(db::Connection& connection) const {
  MarkTable::AddMissing(connection, markTable_, markValues_, employees_);
}

void OutputMarks::Show() const {
  for (forms::ListItem* row : rows_) row->SetSubItems(markColumn_, "Yes");
}

}  // namespace ReturnMarks
