/*
 * Checks that WriteDataSources puts the DEMO and Temp data sources into an odbc.ini file while
 * keeping everything else in it. Written seeds a temporary file with the given text, runs the
 * writer, and reads the whole file back, so each case compares full text. The cases show three
 * behaviours. New sections are appended after a blank line. Existing sections and keys are matched
 * without regard to case and rewritten in place as "Key = value". Other keys, sections and
 * comments stay as they were.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "OdbcIni.h"
#include "TempFolder.h"

namespace {

QString Written(const QString& before) {
  TempFolder folder;
  const QString path = folder.File("odbc.ini");
  // A null string means no file is written before the call, so the writer must create it; an empty
  // but non-null string would create an empty file instead.
  if (!before.isNull()) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(before.toUtf8());
  }
  demo::odbcini::WriteDataSources(path, {{"DEMO", "/data/DEMO.mdb"}, {"Temp", "/data/Temp.mdb"}});
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  return QString::fromUtf8(file.readAll());
}

struct IniCase {
  const char* name;
  QString before;
  QString after;
};

TEST(DemoOdbcIni, WritesTheSectionsAndKeepsTheRest) {
  const IniCase cases[] = {
      {"no file yet", QString(),
       "[DEMO]\nDriver = SQLite3\nDatabase = /data/DEMO.mdb\n\n[Temp]\nDriver = SQLite3\nDatabase = /data/Temp.mdb\n"},
      {"an unrelated section is kept", "; mine\n[Other]\nDriver=Other\nDatabase=/x\n",
       "; mine\n[Other]\nDriver=Other\nDatabase=/x\n\n[DEMO]\nDriver = SQLite3\nDatabase = /data/DEMO.mdb\n\n"
       "[Temp]\nDriver = SQLite3\nDatabase = /data/Temp.mdb\n"},
      {"existing sections are updated in place, other keys kept",
       "[demo]\nDescription = old\nDriver=SQLite\nDATABASE=/old/DEMO.mdb\n[Other]\nDatabase=/x\n[TEMP]\n",
       "[demo]\nDescription = old\nDriver = SQLite3\nDatabase = /data/DEMO.mdb\n[Other]\nDatabase=/x\n[TEMP]\n"
       "Driver = SQLite3\nDatabase = /data/Temp.mdb\n"},
  };
  // The case name is streamed into the failure message so a mismatch says which starting text
  // broke.
  for (const IniCase& c : cases) EXPECT_EQ(Written(c.before), c.after) << c.name;
}

}  // namespace
