// Database files that are not what they should be, or that another program
// holds: every error names the file and its cause, and nothing is written
// into a file that is no database.
#include <gtest/gtest.h>

#include <QFile>

#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace {

// Returns an empty string when the file opens and the error's text when it does not. The
// connection goes out of scope on both paths.
QString OpenError(const QString& path) {
  db::Connection connection;
  try {
    connection.OpenFile(path);
    return {};
  } catch (const db::DbError& error) {
    return error.Text();
  }
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(DatabaseFileFaultsTest, FilesThatAreNoDatabaseAreRefusedUntouched) {
  TempFolder folder;
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* cause;
  };
  // The three files are zero bytes, a few bytes shorter than any database header, and 4500 bytes
  // of text, each with the cause its error must end with.
  const Case cases[] = {
      {"empty.mdb", QByteArray(), "is an empty file, not a database."},
      {"short.mdb", QByteArray("SQLite"), "is not a database."},
      {"text.mdb", QByteArray("Standard Jet DB").repeated(300), "is not a database."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = folder.File(c.name);
    WriteFile(path, c.bytes);
    const QString error = OpenError(path);
    EXPECT_TRUE(error.contains(path) && error.endsWith(c.cause)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes must read back unchanged and no -wal journal may appear, so opening a file that is
    // no database wrote nothing.
    EXPECT_EQ(file.readAll(), c.bytes);
    EXPECT_FALSE(QFile::exists(path + "-wal"));
  }
}

TEST(DatabaseFileFaultsTest, DamagedFileIsNamedWithTheEngineText) {
  TempFolder folder;
  const QString path = folder.File("damaged.mdb");
  int rootPage = 0;
  {
    db::Connection connection;
    connection.OpenFile(path, true);
    // The 500 rows fill more than one page, so Payslip's root page points at other pages and
    // damaging it spoils the sum.
    connection.ExecuteNative(
        "CREATE TABLE Filler (x TEXT); CREATE TABLE Payslip (Employee_No TEXT, Amount REAL);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
        "INSERT INTO Payslip SELECT 'E' || i, i FROM n;");
    rootPage = connection.OpenNative("SELECT rootpage FROM sqlite_master WHERE name = 'Payslip'").Fields(0).toInt();
  }
  // No journal is left, so every page is in the main file and the overwrite below reaches the page
  // the query reads.
  ASSERT_FALSE(QFile::exists(path + "-wal"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Pages are counted from 1 and taken as 4096 bytes long: root page 3 starts at byte 8192.
    file.seek(static_cast<qint64>(rootPage - 1) * 4096);
    file.write(QByteArray(64, '\xff'));
  }
  db::Connection connection;
  // Opening still works; the damage only shows when the query reads the overwritten page.
  connection.OpenFile(path);
  try {
    connection.OpenRecordset("SELECT SUM(Amount) FROM Payslip");
    FAIL() << "no error";
  } catch (const db::DbError& error) {
    EXPECT_TRUE(error.Text().startsWith("The database \"" + path + "\" is damaged or is not a database ("))
        << error.Text().toStdString();
  }
}

TEST(DatabaseFileFaultsTest, DatabaseHeldByAnotherProgramIsNamedAfterABoundedWait) {
  TempFolder folder;
  const QString path = folder.File("held.mdb");
  db::Connection connection;
  connection.OpenFile(path, true);
  connection.ExecuteNative("CREATE TABLE Marks (Employee_No TEXT)");
  db::Connection other;
  other.OpenFile(path);
  // Keeps other's transaction open until the test ends, so its uncommitted row holds the file
  // against connection.
  db::Transaction holding(other);
  other.ExecuteNative("INSERT INTO Marks VALUES ('E9')");
  try {
    // Goes through Execute rather than ExecuteNative; it must give up and throw an error that
    // reports Locked.
    connection.Execute("INSERT INTO Marks VALUES ('E1')");
    FAIL() << "no error";
  } catch (const db::DbError& error) {
    EXPECT_TRUE(error.Locked());
    EXPECT_EQ(error.Text(), "The database \"" + path + "\" is locked by another program (database is locked).");
  }
  // 0 rows: E1 was refused and E9 is not committed, so connection sees neither.
  EXPECT_EQ(connection.OpenRecordset("SELECT COUNT(*) FROM Marks").Fields(0).toInt(), 0);
}

}  // namespace
