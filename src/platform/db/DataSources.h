#pragma once

#include <QString>
#include <QStringList>

// Data source names looked up the way unixODBC does, so that the same
// odbc.ini serves this program and any other ODBC tool on the machine.
namespace db::DataSources {

// The odbc.ini files searched, first to last: $ODBCINI, ~/.odbc.ini, /etc/odbc.ini.
QStringList SearchedFiles();

// The database file of a data source: the first file that has a section
// [name] (case-insensitive, as unixODBC matches it) decides; its Driver must
// name SQLite 3 and its Database the file. Throws DbError with a clear text
// for an unknown name, another driver, or a section without a database.
QString DatabaseFile(const QString& dataSourceName);

}  // namespace db::DataSources
