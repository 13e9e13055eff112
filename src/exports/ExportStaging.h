#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// A stage's values per employee, kept in a table of the connection's own
// temporary schema keyed by the employee number, so that the work table's
// update finds each employee's values by the key rather than by a search.
namespace ExportStaging {

// A staged table and the work-table columns it gives: "target = value"
// items whose values name the table's columns (as <name>.v0 ...).
struct Part {
  QString name;
  QStringList assignments;
};

// Creates temp.<name> (emp, then the columns), empty.
void Create(db::Connection& temp, const QString& name, const QStringList& columns);

// Creates temp.<name> (emp, then the columns) and fills it with the rows of
// the query, whose first column is the employee number.
void Stage(db::Connection& temp, const QString& name, const QStringList& columns, const QString& query);

void Drop(db::Connection& temp, const QString& name);

// Sets the parts' columns on every work-table row in one statement, each
// row written once; an employee a part has no row for takes Null (the
// columns are still empty), then drops the parts' tables.
void Apply(db::Connection& temp, const std::vector<Part>& parts);

}  // namespace ExportStaging
