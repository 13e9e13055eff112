#include "exports/ExportStaging.h"

#include "exports/ExportSql.h"
#include "platform/db/Connection.h"

namespace ExportStaging {

void Create(db::Connection& temp, const QString& name, const QStringList& columns) {
  Drop(temp, name);
  temp.ExecuteNative("CREATE TEMP TABLE " + name + " (emp TEXT COLLATE NOCASE PRIMARY KEY, " + columns.join(", ") +
                     ")");
}

void Stage(db::Connection& temp, const QString& name, const QStringList& columns, const QString& query) {
  Create(temp, name, columns);
  temp.ExecuteNative("INSERT INTO temp." + name + " " + query);
}

void Drop(db::Connection& temp, const QString& name) { temp.ExecuteNative("DROP TABLE IF EXISTS temp." + name); }

void CreateRows(db::Connection& temp) {
  const QString rows = QString::fromUtf8(ExportSql::kStagedRows);
  temp.ExecuteNative("DROP TABLE IF EXISTS " + rows);
  // The work table's own declaration from its opening parenthesis on: its
  // columns, the allowance columns added to it among them.
  const QString declaration =
      temp.OpenNative("SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = 'Employee_Details_Export'")
          .Fields(0)
          .toString();
  temp.ExecuteNative("CREATE TABLE " + rows + " " + declaration.mid(declaration.indexOf('(')));
}

void Write(db::Connection& temp, const std::vector<Part>& parts) {
  QStringList given;
  QStringList columns;
  QStringList values;
  QString joins;
  // Column names are told apart without case, as the engine tells them; a
  // column two parts give (an allowance type named as a history column)
  // takes the later part's value.
  auto give = [&](const QString& column, const QString& value) {
    if (given.contains(column, Qt::CaseInsensitive)) return;
    given << column;
    columns << ExportSql::Name(column);
    values << value;
  };
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    for (qsizetype i = part->columns.size() - 1; i >= 0; --i) give(part->columns[i], part->values[i]);
    joins += " LEFT JOIN temp." + part->name + " AS " + part->name + " ON " + part->name + ".emp = w.\"Employee No\"";
  }
  for (const QString& column : temp.ColumnsOf("Employee_Details_Export")) give(column, "w." + ExportSql::Name(column));
  const QString rows = QString::fromUtf8(ExportSql::kStagedRows);
  temp.ExecuteNative("INSERT INTO main.Employee_Details_Export (" + columns.join(", ") + ") SELECT " +
                     values.join(", ") + " FROM " + rows + " AS w" + joins + " ORDER BY w.rowid");
  temp.ExecuteNative("DROP TABLE " + rows);
  for (const Part& part : parts) Drop(temp, part.name);
}

}  // namespace ExportStaging
