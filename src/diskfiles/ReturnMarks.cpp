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
// caller admits, in list order.
std::vector<forms::ListItem*> RowsToMark(forms::ListView& list, int markColumn, const Admits& admits) {
  std::vector<forms::ListItem*> rows;
  for (forms::ListItem* row : list.ListItems().CheckedItems()) {
    if (row->SubItems(markColumn) != QLatin1String("No")) continue;
    if (admits && !admits(row->SubItems(ReturnList::kEmployeeNo))) continue;
    rows.push_back(row);
  }
  return rows;
}

// Marks the ticked rows whose mark column reads "No" and that the caller
// admits, inside the caller's transaction; returns the rows marked. The
// first failure stops the marking and goes to failure.
std::vector<forms::ListItem*> WriteMarks(forms::ListView& list, int markColumn, const QString& markTable,
                                         const MarkValues& values, const Admits& admits,
                                         std::optional<db::DbError>& failure) {
  std::vector<forms::ListItem*> rows = RowsToMark(list, markColumn, admits);
  std::vector<MarkTable::Key> keys;
  keys.reserve(rows.size());
  for (const forms::ListItem* row : rows) keys.push_back(MarkTable::Key{row->SubItems(ReturnList::kEmployeeNo)} + values(*row));
  rows.resize(MarkTable::AddEach(DBConnection::CompanyConnection(), markTable, keys, failure));
  return rows;
}

QStringList EmployeesOf(const std::vector<forms::ListItem*>& rows) {
  QStringList employees;
  employees.reserve(static_cast<qsizetype>(rows.size()));
  for (const forms::ListItem* row : rows) employees << row->SubItems(ReturnList::kEmployeeNo);
  return employees;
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
    : rows_(RowsToMark(list, markColumn, admits)),
      employees_(EmployeesOf(rows_)),
      markColumn_(markColumn),
      markTable_(std::move(markTable)),
      markValues_(std::move(markValues)) {}

void OutputMarks::Store() const { Store(DBConnection::CompanyConnection()); }

void OutputMarks::Store(db::Connection& connection) const {
  MarkTable::AddMissing(connection, markTable_, markValues_, employees_);
}

void OutputMarks::Show() const { ShowMarked(rows_, markColumn_); }

}  // namespace ReturnMarks
