#include "exports/ExportStaging.h"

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

void Apply(db::Connection& temp, const std::vector<Part>& parts) {
  if (parts.empty()) return;
  Stage(temp, "export_keys", {"unused"},
        "SELECT DISTINCT \"Employee No\", NULL FROM main.Employee_Details_Export WHERE \"Employee No\" IS NOT NULL");
  QStringList assignments;
  QString joins;
  for (const Part& part : parts) {
    assignments << part.assignments;
    joins += " LEFT JOIN temp." + part.name + " AS " + part.name + " ON " + part.name + ".emp = k.emp";
  }
  temp.ExecuteNative("UPDATE main.Employee_Details_Export AS w SET " + assignments.join(", ") +
                     " FROM temp.export_keys AS k" + joins + " WHERE w.\"Employee No\" = k.emp");
  Drop(temp, "export_keys");
  for (const Part& part : parts) Drop(temp, part.name);
}

}  // namespace ExportStaging
