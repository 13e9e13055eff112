#include "diskfiles/ReturnMarks.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "diskfiles/ReturnList.h"
#include "foundation/DBConnection.h"
#include "platform/db/DbError.h"
#include "platform/forms/ListView.h"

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

// Marks per statement of an output's marks: a few hundred rows of bound
// values, far below the engine's limit of variables.
constexpr qsizetype kMarksPerStatement = 256;

// The marks of `count` employees in one statement: the mark values shared
// by every row bound first (?1, ?2...), then each employee's number.
QString MarksStatement(const QString& table, qsizetype markValueCount, qsizetype count) {
  QString shared;
  for (qsizetype position = 1; position <= markValueCount; ++position) shared += ", ?" + QString::number(position);
  QStringList rows;
  rows.reserve(count);
  for (qsizetype row = 1; row <= count; ++row)
    rows << "(?" + QString::number(markValueCount + row) + shared + ", 'Yes')";
  return "INSERT INTO " + table + " VALUES " + rows.join(", ");
}

// The marks of the employees in their order, each bound as text, a few
// hundred to a statement, so that thousands of marks are not thousands of
// statements to run.
void InsertMarks(const QString& table, const QStringList& markValues, const QStringList& employees) {
  db::Connection& company = DBConnection::CompanyConnection();
  std::unique_ptr<db::Statement> full;  // prepared at the first full batch
  for (qsizetype first = 0; first < employees.size(); first += kMarksPerStatement) {
    const qsizetype count = std::min(kMarksPerStatement, employees.size() - first);
    std::unique_ptr<db::Statement> last;
    if (count < kMarksPerStatement)
      last = company.Prepare(MarksStatement(table, markValues.size(), count));
    else if (!full)
      full = company.Prepare(MarksStatement(table, markValues.size(), count));
    db::Statement& insert = last ? *last : *full;
    int position = 1;
    for (const QString& value : markValues) insert.Bind(position++, value);
    for (qsizetype row = first; row < first + count; ++row) insert.Bind(position++, employees[row]);
    insert.Run();
  }
}

using StatementText = QString (*)(const QString& table, qsizetype markValueCount);

void Mark(db::Statement& statement, const QString& employeeNo, const QStringList& markValues) {
  int position = 1;
  statement.Bind(position++, employeeNo);
  for (const QString& value : markValues) statement.Bind(position++, value);
  statement.Bind(position, QStringLiteral("Yes"));
  statement.Run();
}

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
                                         std::optional<db::DbError>& failure, StatementText statementText) {
  db::Connection& company = DBConnection::CompanyConnection();
  std::vector<forms::ListItem*> marked;
  std::unique_ptr<db::Statement> insert;  // prepared at the first mark
  for (forms::ListItem* row : RowsToMark(list, markColumn, admits)) {
    try {
      const QStringList markValues = values(*row);
      if (!insert) insert = company.Prepare(statementText(markTable, markValues.size()));
      Mark(*insert, row->SubItems(ReturnList::kEmployeeNo), markValues);
      marked.push_back(row);
    } catch (const db::DbError& error) {
      failure = error;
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
    marked = WriteMarks(list, markColumn, markTable, values, admits, failure, statementText);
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

OutputMarks::OutputMarks(forms::ListView& list, int markColumn, QString markTable, QStringList markValues,
                         const Admits& admits)
    : rows_(RowsToMark(list, markColumn, admits)),
      markColumn_(markColumn),
      markTable_(std::move(markTable)),
      markValues_(std::move(markValues)) {}

void OutputMarks::Store() const {
  QStringList employees;
  employees.reserve(static_cast<qsizetype>(rows_.size()));
  for (const forms::ListItem* row : rows_) employees << row->SubItems(ReturnList::kEmployeeNo);
  InsertMarks(markTable_, markValues_, employees);
}

void OutputMarks::Show() const { ShowMarked(rows_, markColumn_); }

}  // namespace ReturnMarks
