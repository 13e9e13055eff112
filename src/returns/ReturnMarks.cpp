#include "returns/ReturnMarks.h"

#include <memory>
#include <optional>
#include <vector>

#include "foundation/DBConnection.h"
#include "platform/db/DbError.h"
#include "platform/forms/ListView.h"
#include "returns/ReturnList.h"

namespace ReturnMarks {
namespace {

// One statement serves every row: its values are bound, so that a list of
// thousands of rows is not thousands of statements to translate and prepare.
QString MarkStatement(const QString& table, qsizetype markValueCount) {
  return "INSERT INTO " + table + " VALUES(" + QStringList(markValueCount + 2, QStringLiteral("?")).join(", ") + ")";
}

// The mark unless the table holds one of the same employee and values: the
// key columns are the table's columns before the mark's own, the last.
QString MarkOnceStatement(const QString& table, qsizetype markValueCount) {
  const QStringList columns = DBConnection::CompanyConnection().ColumnsOf(table);
  QStringList values, sameKey;
  for (qsizetype position = 1; position <= markValueCount + 2; ++position)
    values << "?" + QString::number(position);
  for (qsizetype position = 1; position <= markValueCount + 1; ++position)
    sameKey << "\"" + columns.value(position - 1) + "\" = ?" + QString::number(position);
  return "INSERT INTO " + table + " SELECT " + values.join(", ") + " WHERE NOT EXISTS (SELECT 1 FROM " + table +
         " WHERE " + sameKey.join(" AND ") + ")";
}

using StatementText = QString (*)(const QString& table, qsizetype markValueCount);

void Mark(db::Statement& statement, const QString& employeeNo, const QStringList& markValues) {
  int position = 1;
  statement.Bind(position++, employeeNo);
  for (const QString& value : markValues) statement.Bind(position++, value);
  statement.Bind(position, QStringLiteral("Yes"));
  statement.Run();
}

// Marks the ticked rows whose mark column reads "No" and that the caller
// admits, inside the caller's transaction; returns the rows marked. The
// first failure stops the marking: it goes to *failure, or is thrown when
// failure is null.
std::vector<forms::ListItem*> WriteMarks(forms::ListView& list, int markColumn, const QString& markTable,
                                         const MarkValues& values, const Admits& admits,
                                         std::optional<db::DbError>* failure,
                                         StatementText statementText = MarkStatement) {
  db::Connection& company = DBConnection::CompanyConnection();
  std::vector<forms::ListItem*> marked;
  std::unique_ptr<db::Statement> insert;  // prepared at the first mark
  const int rowCount = list.ListItems().Count();
  for (int index = 1; index <= rowCount; ++index) {
    forms::ListItem& row = list.ListItems().Item(index);
    const QString employeeNo = row.SubItems(ReturnList::kEmployeeNo);
    if (!row.Checked() || row.SubItems(markColumn) != QLatin1String("No") || (admits && !admits(employeeNo)))
      continue;
    try {
      const QStringList markValues = values(row);
      if (!insert) insert = company.Prepare(statementText(markTable, markValues.size()));
      Mark(*insert, employeeNo, markValues);
      marked.push_back(&row);
    } catch (const db::DbError& error) {
      if (!failure) throw;
      *failure = error;
      break;
    }
  }
  return marked;
}

void ShowMarked(const std::vector<forms::ListItem*>& marked, int markColumn) {
  for (forms::ListItem* row : marked) row->SetSubItems(markColumn, "Yes");
}

void MarkTickedRowsBy(forms::ListView& list, int markColumn, const QString& markTable, const MarkValues& values,
                      const Admits& admits, StatementText statementText) {
  std::vector<forms::ListItem*> marked;
  std::optional<db::DbError> failure;
  try {
    db::Transaction transaction(DBConnection::CompanyConnection());
    marked = WriteMarks(list, markColumn, markTable, values, admits, &failure, statementText);
    transaction.Commit();
  } catch (const db::DbError& error) {
    // Nothing was kept: the first failure is the one to tell.
    if (!failure) failure = error;
    throw *failure;
  }
  ShowMarked(marked, markColumn);
  if (failure) throw *failure;
}

}  // namespace

void MarkTickedRows(forms::ListView& list, int markColumn, const QString& markTable, const MarkValues& values,
                    const Admits& admits) {
  MarkTickedRowsBy(list, markColumn, markTable, values, admits, MarkStatement);
}

void MarkTickedRowsOnce(forms::ListView& list, int markColumn, const QString& markTable, const MarkValues& values) {
  MarkTickedRowsBy(list, markColumn, markTable, values, {}, MarkOnceStatement);
}

void MarkTickedRowsWith(forms::ListView& list, int markColumn, const QString& markTable, const MarkValues& values,
                        const Admits& admits, const std::function<void()>& putInPlace) {
  db::Transaction transaction(DBConnection::CompanyConnection());
  const std::vector<forms::ListItem*> marked = WriteMarks(list, markColumn, markTable, values, admits, nullptr);
  putInPlace();
  transaction.Commit();
  ShowMarked(marked, markColumn);
}

}  // namespace ReturnMarks
