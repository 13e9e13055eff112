#include "Schemas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace demo::schemas {
namespace {

// The company tables the temporary database holds copies of. Each copy is the
// company table's own definition, with its indexes.
const QStringList kCompanyTableCopies{"Payslip",      "Employee",       "Category",
                                      "Advance_Type", "Allowance_Type", "Bonus_Type",
                                      "Payslip_Detail_Advance", "Payslip_Detail_Allowance",
                                      "Payslip_Detail_Bonus_Pay"};

// Tables of the template that take the layout of another of its tables.
struct SameLayout {
  QString table;
  QString layoutOf;
};
const std::vector<SameLayout> kSameLayouts{
    {"Report_Payslip_Summary_TempA", "Report_Payslip_Summary_Temp"},
    {"Report_Payslip_Summary_TempB", "Report_Payslip_Summary_Temp"},
};

QString Resource(const QString& name) {
  QFile file(":/breltpay/schema/" + name);
  if (!file.open(QIODevice::ReadOnly)) throw db::DbError("The built-in schema " + name + " is missing.");
  return QString::fromUtf8(file.readAll());
}

// The CREATE statements a schema stores, read back from a database in memory:
// the engine's own text of each definition, so that a copy keeps every kind,
// collation and key.
class StoredSchema {
 public:
  explicit StoredSchema(const QString& schemaSql) {
    db::Connection connection;
    connection.OpenFile(":memory:", true);
    connection.ExecuteNative(schemaSql);
    db::Recordset rows = connection.OpenNative(
        "SELECT tbl_name, sql FROM sqlite_master WHERE type IN ('table', 'index') AND sql IS NOT NULL "
        "ORDER BY type = 'index', rowid");
    for (; !rows.Eof(); rows.MoveNext()) statements_.push_back({rows.Fields(0).toString(), rows.Fields(1).toString()});
  }

  // The statements of a table and of its indexes, the table's first.
  QStringList Definitions(const QString& table) const {
    QStringList definitions;
    for (const Statement& statement : statements_)
      if (statement.table == table) definitions << statement.sql;
    if (definitions.isEmpty()) throw db::DbError("The schema has no table " + table + ".");
    return definitions;
  }

 private:
  struct Statement {
    QString table;
    QString sql;
  };
  std::vector<Statement> statements_;
};

QString Script(const QStringList& statements) { return statements.join(";\n") + ";\n"; }

// The definition of a table under another table's name.
QString WithLayoutOf(const StoredSchema& schema, const SameLayout& copy) {
  const QStringList definitions = schema.Definitions(copy.layoutOf);
  const QString head = "CREATE TABLE " + copy.layoutOf + " (";
  if (definitions.size() != 1 || !definitions.front().startsWith(head))
    throw db::DbError("The layout of " + copy.layoutOf + " cannot be copied: it must be a table without indexes, "
                      "defined as \"" + head + "\".");
  return Script({"CREATE TABLE " + copy.table + " (" + definitions.front().mid(head.size())});
}

}  // namespace

QString CompanySql() { return Resource("company.sql"); }

QString TempDatabaseSql() {
  QString sql = Resource("tempdb.sql");
  const StoredSchema company(CompanySql());
  sql += "\n-- Copies of company tables.\n";
  for (const QString& table : kCompanyTableCopies) sql += Script(company.Definitions(table));
  const StoredSchema temp(sql);
  sql += "\n-- Tables that share a layout.\n";
  for (const SameLayout& copy : kSameLayouts) sql += WithLayoutOf(temp, copy);
  return sql;
}

void RemoveDatabase(const QString& path) {
  for (const QString& suffix : {QString(), QString("-wal"), QString("-shm"), QString("-journal")}) {
    QFile file(path + suffix);
    if (file.exists() && !file.remove())
      throw db::DbError(QString("Could not replace '%1': %2").arg(path + suffix, file.errorString()));
  }
}

void CreateDatabase(const QString& path, const QString& schemaSql) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  RemoveDatabase(path);
  db::Connection connection;
  connection.OpenFile(path, true);
  connection.ExecuteNative(schemaSql);
  connection.ExecuteNative("PRAGMA journal_mode=DELETE");
}

}  // namespace demo::schemas
