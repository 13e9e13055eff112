#include "diskfiles/DiskMarks.h"

#include <memory>
#include <optional>
#include <vector>

#include "foundation/DBConnection.h"
#include "platform/db/DbError.h"
#include "platform/forms/ListView.h"

namespace diskfiles {
namespace {

constexpr int kEmployeeNoColumn = 1;
constexpr int kDiskColumn = 3;

// One statement serves every row: its values are bound, so that a list of
// thousands of rows is not thousands of statements to translate and prepare.
QString MarkStatement(const QString& table, qsizetype periodValueCount) {
  return "INSERT INTO " + table + " VALUES(" + QStringList(periodValueCount + 2, QStringLiteral("?")).join(", ") + ")";
}

void MarkEmployee(db::Statement& statement, const QString& employeeNo, const QStringList& periodValues) {
  int position = 1;
  statement.Bind(position++, employeeNo);
  for (const QString& value : periodValues) statement.Bind(position++, value);
  statement.Bind(position, QStringLiteral("Yes"));
  statement.Run();
}

}  // namespace

void MarkSentEmployees(forms::ListView& list, const QString& markTable, const QStringList& periodValues,
                       const QSet<QString>& sentEmployees) {
  db::Connection& company = DBConnection::CompanyConnection();
  std::vector<forms::ListItem*> marked;
  std::optional<db::DbError> failure;
  try {
    db::Transaction transaction(company);
    std::unique_ptr<db::Statement> insert;  // prepared at the first mark
    const int rowCount = list.ListItems().Count();
    for (int index = 1; index <= rowCount && !failure; ++index) {
      forms::ListItem& row = list.ListItems().Item(index);
      const QString employeeNo = row.SubItems(kEmployeeNoColumn);
      if (!row.Checked() || row.SubItems(kDiskColumn) != QLatin1String("No") || !sentEmployees.contains(employeeNo))
        continue;
      try {
        if (!insert) insert = company.Prepare(MarkStatement(markTable, periodValues.size()));
        MarkEmployee(*insert, employeeNo, periodValues);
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
  for (forms::ListItem* row : marked) row->SetSubItems(kDiskColumn, "Yes");
  if (failure) throw *failure;
}

}  // namespace diskfiles
