/*
 * Checks how db::DataSources::DatabaseFile turns a data source name into its database path. SetUp
 * points HOME and ODBCINI into a fresh folder, so only the files a test writes there are read. The
 * tests expect an entry in the ODBCINI file to win over the same name in the user's .odbc.ini,
 * with names matched regardless of case. They also expect a DbError with text for a name that is
 * unknown, has another driver, has no Database key, or is empty.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "TempFolder.h"
#include "platform/db/DataSources.h"
#include "platform/db/DbError.h"

namespace {

void WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

class DataSourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // HOME decides where the user file .odbc.ini is looked for, so it is pointed at the folder the
    // tests write into.
    qputenv("HOME", folder.Path().toUtf8());
    qputenv("ODBCINI", folder.File("site.ini").toUtf8());
  }
  void TearDown() override { qunsetenv("ODBCINI"); }
  TempFolder folder;
};

TEST_F(DataSourcesTest, ODBCINIComesBeforeTheUserFile) {
  // Spaces around '=' are written here and not in the user file below, so both forms must be read.
  WriteFile(folder.File("site.ini"), "[DEMO]\nDriver = SQLite3\nDatabase = /data/site.db\n");
  WriteFile(folder.File(".odbc.ini"), "[DEMO]\nDriver=SQLite3\nDatabase=/data/user.db\n[Temp]\nDriver=SQLite3\nDatabase=/t.db\n");
  EXPECT_EQ(db::DataSources::DatabaseFile("DEMO"), "/data/site.db");
  // Only the user file has [Temp], and it is asked for as "temp": the lookup falls back to the
  // user file and ignores case.
  EXPECT_EQ(db::DataSources::DatabaseFile("temp"), "/t.db");
}

TEST_F(DataSourcesTest, RefusesUnknownNamesOtherDriversAndMissingDatabase) {
  WriteFile(folder.File("site.ini"),
            "; site data sources\n[PG]\nDriver=PostgreSQL\nDatabase=x\n[NODB]\nDriver=/usr/lib/libsqlite3odbc.so\n");
  // NOPE is in no file, PG names another driver, NODB lacks a Database key, and the last name is
  // empty.
  const char* names[] = {"NOPE", "PG", "NODB", ""};
  for (const char* name : names) {
    try {
      db::DataSources::DatabaseFile(name);
      ADD_FAILURE() << name;
    } catch (const db::DbError& e) {
      EXPECT_FALSE(e.Text().isEmpty());
    }
  }
}

}  // namespace
