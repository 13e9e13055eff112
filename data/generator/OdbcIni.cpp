/*
 * Merges data-source sections into an INI file the ODBC driver manager reads, keeping every other
 * line as it was. WriteDataSources reads the whole file into lines, runs Update once per source to
 * rewrite its section or append a new one, then writes all lines back through QSaveFile, so the
 * old file is replaced only when commit succeeds. IsSection, SectionName and KeyOf each parse a
 * single line. A section runs from its header to the next header or to the end of the file.
 */
#include "OdbcIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include "platform/db/DbError.h"

namespace demo::odbcini {
namespace {

const QString kDriver = "SQLite3";

bool IsSection(const QString& line) {
  const QString trimmed = line.trimmed();
  return trimmed.startsWith('[') && trimmed.endsWith(']');
}

QString SectionName(const QString& line) {
  const QString trimmed = line.trimmed();
  return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

QString KeyOf(const QString& line) {
  const QString trimmed = line.trimmed();
  // Commented-out lines yield an empty key, so a disabled "Driver = x" is never rewritten as if it
  // were live.
  if (trimmed.startsWith(';') || trimmed.startsWith('#')) return QString();
  const qsizetype eq = trimmed.indexOf('=');
  // A line without '=' also yields an empty key, and an empty key never matches "Driver" or
  // "Database".
  return eq < 0 ? QString() : trimmed.left(eq).trimmed();
}

QStringList ReadLines(const QString& iniFile) {
  QStringList lines;
  QFile file(iniFile);
  // A missing or unreadable file gives no lines, so every source becomes a new section.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
  QTextStream in(&file);
  while (!in.atEnd()) lines << in.readLine();
  return lines;
}

void Update(QStringList& lines, const DataSource& source) {
  const QString values[] = {kDriver, source.databasePath};
  const QString keys[] = {"Driver", "Database"};
  qsizetype header = -1;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Only the first section with a matching name is updated; a later duplicate section is left as
    // it is.
    if (IsSection(lines[i]) && SectionName(lines[i]).compare(source.name, Qt::CaseInsensitive) == 0) {
      header = i;
      break;
    }
  }
  if (header < 0) {
    // Adds a blank separator line unless the file is empty or already ends in a blank line.
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
    lines << "[" + source.name + "]";
    for (int k = 0; k < 2; ++k) lines << keys[k] + " = " + values[k];
    return;
  }
  bool found[] = {false, false};
  qsizetype end = header + 1;
  // Every occurrence of a key within the section is rewritten, so duplicate keys all receive the
  // new value.
  for (; end < lines.size() && !IsSection(lines[end]); ++end) {
    const QString key = KeyOf(lines[end]);
    for (int k = 0; k < 2; ++k) {
      if (key.compare(keys[k], Qt::CaseInsensitive) != 0) continue;
      lines[end] = keys[k] + " = " + values[k];
      found[k] = true;
    }
  }
  // Inserting at header + 1 in reverse order, Database first and then Driver, leaves Driver
  // directly under the header when both keys were missing.
  for (int k = 1; k >= 0; --k)
    if (!found[k]) lines.insert(header + 1, keys[k] + " = " + values[k]);
}

}  // namespace

QString DefaultFile() {
  const QString configured = qEnvironmentVariable("ODBCINI");
  return configured.isEmpty() ? QDir::homePath() + "/.odbc.ini" : configured;
}

void WriteDataSources(const QString& iniFile, const std::vector<DataSource>& sources) {
  QStringList lines = ReadLines(iniFile);
  for (const DataSource& source : sources) Update(lines, source);
  // Creates the directory so that a first file under a new $ODBCINI directory can be written.
  QDir().mkpath(QFileInfo(iniFile).absolutePath());
  QSaveFile file(iniFile);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    throw db::DbError(QString("Could not write '%1': %2").arg(iniFile, file.errorString()));
  QTextStream out(&file);
  for (const QString& line : lines) out << line << '\n';
  out.flush();
  if (!file.commit()) throw db::DbError(QString("Could not write '%1': %2").arg(iniFile, file.errorString()));
}

}  // namespace demo::odbcini
