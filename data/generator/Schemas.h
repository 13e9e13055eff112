#pragma once

#include <QString>

// The company schema and the temporary-database template, built into the
// program so that it runs from any folder.
namespace demo::schemas {

QString CompanySql();
// The template's script: its own tables and queries, then the copies of
// company tables and the tables that share a layout, each made from its one
// definition.
QString TempDatabaseSql();

// Creates a database file from a schema, replacing any file of that name.
void CreateDatabase(const QString& path, const QString& schemaSql);

// Removes a database file with its journal files.
void RemoveDatabase(const QString& path);

}  // namespace demo::schemas
