#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// A stage's values per employee, kept in a table of the connection's own
// temporary schema keyed by the employee number, so that each work row finds
// its employee's values by the key rather than by a search. The rows
// themselves are staged first (ExportSql::kStagedRows), and the work table
// is written once, each row whole.
namespace ExportStaging {

// A staged table and the work-table columns it gives (plain names), each
// with its value, which names the table's columns (as <name>.v0 ...) and
// may name the staged row as w.
struct Part {
  QString name;
  QStringList columns;
  QStringList values;
};

// Creates ExportSql::kStagedRows, empty, with the work table's columns as
// the work table declares them (their types and collations), so that values
// are stored and compared there as in the work table.
void CreateRows(db::Connection& temp);

// Creates temp.<name> (emp, then the columns), empty.
void Create(db::Connection& temp, const QString& name, const QStringList& columns);

// Creates temp.<name> (emp, then the columns) and fills it with the rows of
// the query, whose first column is the employee number.
void Stage(db::Connection& temp, const QString& name, const QStringList& columns, const QString& query);

void Drop(db::Connection& temp, const QString& name);

// Writes the staged rows into the work table in their order, in one
// statement: each column a part gives takes the part's value for the row's
// employee (Null when the part has no row for the employee), every other
// column the staged row's. Then drops the staged rows and the parts' tables.
void Write(db::Connection& temp, const std::vector<Part>& parts);

}  // namespace ExportStaging
