/*
 * Resolves an ODBC data source name to a database file by scanning the candidate odbc.ini files in
 * order. ReadSection parses one file line by line, skipping blanks and comments, and collects
 * Driver and Database from the matching section. DatabaseFile stops at the first file that has the
 * section and throws DbError unless that section names SQLite 3 and a database.
 */
#include "platform/db/DataSources.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include "platform/db/DbError.h"

namespace db::DataSources {
namespace {

struct Section {
  bool found = false;
  QString driver;
  QString database;
};

// A file that cannot be opened yields an unfound section, so a missing odbc.ini is passed over.
// Only the first matching section is read, and a key repeated inside it keeps its last value.
Section ReadSection(const QString& iniFile, const QString& name) {
  Section section;
  QFile file(iniFile);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return section;
  QTextStream in(&file);
  bool inside = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    if (line.startsWith('[') && line.endsWith(']')) {
      if (section.found) break;
      inside = line.mid(1, line.size() - 2).trimmed().compare(name, Qt::CaseInsensitive) == 0;
      section.found = inside;
      continue;
    }
    if (!inside) continue;
    // The split is at the first '=', so "Database=a=b" gives the value "a=b"; a line without '='
    // is ignored.
    const qsizetype eq = line.indexOf('=');
    if (eq < 0) continue;
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (key.compare("Driver", Qt::CaseInsensitive) == 0) section.driver = value;
    if (key.compare("Database", Qt::CaseInsensitive) == 0) section.database = value;
  }
  return section;
}

// Case-insensitive substring test: "SQLite3 ODBC Driver" passes, a driver named just "SQLite" does
// not.
bool NamesSqlite3(const QString& driver) {
  const QString d = driver.toLower();
  return d.contains("sqlite3") || d.contains("sqlite 3");
}

}  // namespace

QStringList SearchedFiles() {
  QStringList files;
  const QString configured = qEnvironmentVariable("ODBCINI");
  if (!configured.isEmpty()) files << configured;
  files << QDir::homePath() + "/.odbc.ini" << "/etc/odbc.ini";
  return files;
}

QString DatabaseFile(const QString& dataSourceName) {
  if (dataSourceName.trimmed().isEmpty())
    throw DbError("[ODBC Driver Manager] Data source name not found and no default driver specified");
  for (const QString& iniFile : SearchedFiles()) {
    const Section section = ReadSection(iniFile, dataSourceName);
    // The first file holding the section decides, so an invalid section throws here instead of
    // falling back to later files.
    if (!section.found) continue;
    if (!NamesSqlite3(section.driver))
      throw DbError(QString("[ODBC Driver Manager] Data source \"%1\" uses the driver \"%2\", not SQLite 3 (%3)")
                        .arg(dataSourceName, section.driver, iniFile));
    if (section.database.isEmpty())
      throw DbError(QString("[ODBC Driver Manager] Data source \"%1\" names no Database (%2)")
                        .arg(dataSourceName, iniFile));
    return section.database;
  }
  throw DbError(QString("[ODBC Driver Manager] Data source name \"%1\" not found (searched %2)")
                    .arg(dataSourceName, SearchedFiles().join(", ")));
}

}  // namespace db::DataSources
