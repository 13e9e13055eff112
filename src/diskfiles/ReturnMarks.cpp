#include "diskfiles/ReturnMarks.h"

#include <optional>
#include <utility>
#include <vector>

#include "diskfiles/MarkTable.h"
#include "diskfiles/ReturnList.h"
#include "foundation/DBConnection.h"
#include "platform/db/DbError.h"
#include "platform/forms/ListView.h"

namespace ReturnMarks {
namespace {

// The ticked rows whose mark column reads "No" and whose employee the
// caller admits, in list order; their employees go to `employees`, each
// row's read once (a list may hold thousands).
std::vector<forms::ListItem*> RowsToMark(forms::ListView& list, int markColumn, const Admits& admits,
                                         QStringList& employees) {
  std::vector<forms::ListItem*> rows;
  for (forms::ListItem* row : list.ListItems().CheckedItems()) {
    if (row->SubItems(markColumn) != QLatin1String("No")) continue;
    const QString employeeNo = row->SubItems(ReturnList::kEmployeeNo);
    if (admits && !admits(employeeNo)) continue;
    rows.push_back(row);
    employees << employeeNo;
  }
  return rows;
}

// Marks the ticked rows whose mark column reads "No" and that the caller
// admits, inside the caller's transaction; returns the rows marked. The
// first failure stops the marking and goes to failure.
std::vector<forms::ListItem*> WriteMarks(forms::ListView& list, int markColumn, const QString& markTable,
                                         const MarkValues& values, const Admits& admits,
                                         std::optional<db::DbError>& failure) {
  QStringList employees;
  std::vector<forms::ListItem*> rows = RowsToMark(list, markColumn, admits, employees);
  std::vector<MarkTable::Key> keys;
  keys.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    keys.push_back(MarkTable::Key{employees[static_cast<qsizetype>(i)]} + values(*rows[i]));
  rows.resize(MarkTable::AddEach(DBConnection::CompanyConnection(), markTable, keys, failure));
  return rows;
}

void ShowMarked(const std::vector<forms::ListItem*>& marked, int markColumn) {
  for (forms::ListItem* row : marked) row->SetSubItems(markColumn, "Yes");
}

}  // namespace

void MarkTickedRows(forms::ListView& list, int markColumn, const QString& markTable, const MarkValues& values,
                    const Admits& admits) {
  std::vector<forms::ListItem*> marked;
  std::optional<db::DbError> failure;
  try {
    db::Transaction transaction(DBConnection::CompanyConnection());
    marked = WriteMarks(list, markColumn, markTable, values, admits, failure);
    transaction.Commit();
  } catch (const db::DbError& error) {
    // Nothing was kept: the first failure is the one to tell.
    if (!failure) failure = error;
    throw *failure;
  }
  ShowMarked(marked, markColumn);
  if (failure) throw *failure;
}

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

void OutputMarks::Show() const { ShowMarked(rows_, markColumn_); }

}  // namespace ReturnMarks
