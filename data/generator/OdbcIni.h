#pragma once

#include <QString>
#include <utility>
#include <vector>

// The odbc.ini that names the demo databases, in the form unixODBC reads.
namespace demo::odbcini {

// $ODBCINI when set, else ~/.odbc.ini: the file unixODBC reads first.
QString DefaultFile();

struct DataSource {
  QString name;
  QString databasePath;
};

// Writes each data source as a section [name] with "Driver = SQLite3" and
// "Database = <path>": an existing section (its name matched without regard
// to case) has these two keys updated in place and keeps its other keys; a
// missing one is added at the end. Every other line of the file is kept.
void WriteDataSources(const QString& iniFile, const std::vector<DataSource>& sources);

}  // namespace demo::odbcini
