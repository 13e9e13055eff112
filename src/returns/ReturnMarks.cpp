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

void Mark(db::Statement& statement, const QString& employeeNo, const QStringList& markValues) {
  int position = 1;
  statement.Bind(position++, employeeNo);
  for (const QString& value : markValues) statement.Bind(position++, value);
  statement.Bind(position, QStringLiteral("Yes"));
  statement.Run();
}

}  // namespace

void MarkTickedRows(forms::ListView& list, int markColumn, const QString& markTable, const MarkValues& values,
                    const Admits& admits) {
  db::Connection& company = DBConnection::CompanyConnection();
  std::vector<forms::ListItem*> marked;
  std::optional<db::DbError> failure;
  try {
    db::Transaction transaction(company);
    std::unique_ptr<db::Statement> insert;  // prepared at the first mark
    const int rowCount = list.ListItems().Count();
    for (int index = 1; index <= rowCount && !failure; ++index) {
      forms::ListItem& row = list.ListItems().Item(index);
      const QString employeeNo = row.SubItems(ReturnList::kEmployeeNo);
      if (!row.Checked() || row.SubItems(markColumn) != QLatin1String("No") || (admits && !admits(employeeNo)))
        continue;
      try {
        const QStringList markValues = values(row);
        if (!insert) insert = company.Prepare(MarkStatement(markTable, markValues.size()));
        Mark(*insert, employeeNo, markValues);
        marked.push_back(&row);
      } catch (const db::DbError& error) {
        failure = error;
      }
    }
    transaction.Commit();
  } catch (const db::DbError& error) {
    // Nothing was kept: the first failure is the one to tell.
    if (!failure) failure = error;
    throw *failure;
  }
  for (forms::ListItem* row : marked) row->SetSubItems(markColumn, "Yes");
  if (failure) throw *failure;
}

}  // namespace ReturnMarks
