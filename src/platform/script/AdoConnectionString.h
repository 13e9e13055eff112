#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace script {

// The data source a connection string names: the name alone ("DEMO") or the
// DSN key of "DSN=DEMO;UID=...;PWD=..." (other keys are ignored). A string
// without a DSN key (a provider or driver with a database file) throws
// ScriptError 3706: databases are reached through data source names only.
QString DataSourceNameOf(const QString& connectionString);

// Opens the data source the connection string names; ScriptErrors as above
// and for a data source that cannot be opened.
void OpenConnectionString(db::Connection& connection, const QString& connectionString);

}  // namespace script
