#include "diskfiles/DiskMarks.h"

#include <optional>
#include <vector>

#include "foundation/DBConnection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/forms/ListView.h"

namespace diskfiles {
namespace {

constexpr int kEmployeeNoColumn = 1;
constexpr int kDiskColumn = 3;

QString MarkStatement(const QString& table, const QString& employeeNo, const QStringList& periodValues) {
  QStringList literals{db::SqlLiteral(employeeNo)};
  for (const QString& value : periodValues) literals << db::SqlLiteral(value);
  literals << db::SqlLiteral("Yes");
  return "INSERT INTO " + table + " VALUES(" + literals.join(", ") + ")";
}

}  // namespace

void MarkSentEmployees(forms::ListView& list, const QString& markTable, const QStringList& periodValues,
                       const QSet<QString>& sentEmployees) {
  db::Connection& company = DBConnection::CompanyConnection();
  std::vector<forms::ListItem*> marked;
  std::optional<db::DbError> failure;
  try {
    db::Transaction transaction(company);
    const int rowCount = list.ListItems().Count();
    for (int index = 1; index <= rowCount && !failure; ++index) {
      forms::ListItem& row = list.ListItems().Item(index);
      const QString employeeNo = row.SubItems(kEmployeeNoColumn);
      if (!row.Checked() || row.SubItems(kDiskColumn) != QLatin1String("No") || !sentEmployees.contains(employeeNo))
        continue;
      try {
        company.Execute(MarkStatement(markTable, employeeNo, periodValues));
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
