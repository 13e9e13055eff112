// Whether another connection has a database file open: the test the
// temporary database's reset makes before it replaces the file.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "TempFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseInUse.h"

namespace {

// A database in WAL mode, as every connection of the program leaves it, with
// a row in it.
QString Database(const TempFolder& folder) {
  const QString path = folder.File("Temp.mdb");
  db::Connection connection;
  connection.OpenFile(path, true);
  connection.ExecuteNative("CREATE TABLE Work (x INTEGER); INSERT INTO Work VALUES (7)");
  return path;
}

int Rows(const QString& path) {
  db::Connection connection;
  connection.OpenFile(path);
  return connection.OpenNative("SELECT COUNT(*) FROM Work").Fields(0).toInt();
}

TEST(DatabaseInUseTest, AConnectionOfThisProgramHoldsTheFileUntilItCloses) {
  TempFolder folder;
  const QString path = Database(folder);
  EXPECT_FALSE(db::IsOpenElsewhere(path));

  db::Connection other;
  other.OpenFile(path);
  other.ExecuteNative("INSERT INTO Work VALUES (8)");
  EXPECT_TRUE(db::IsOpenElsewhere(path));
  // The test took nothing from the holder: its rows and its journal stay.
  EXPECT_TRUE(QFile::exists(path + "-wal"));
  EXPECT_EQ(other.OpenNative("SELECT SUM(x) FROM Work").Fields(0).toInt(), 15);
  other.ExecuteNative("INSERT INTO Work VALUES (9)");

  other.Close();
  EXPECT_FALSE(db::IsOpenElsewhere(path));
  EXPECT_EQ(Rows(path), 3);
}

// Another program (the engine's own shell) that has read the file and sits
// idle holds it as well.
TEST(DatabaseInUseTest, AnIdleConnectionOfAnotherProgramHoldsTheFile) {
  TempFolder folder;
  const QString path = Database(folder);
  QProcess shell;
  shell.start("sqlite3", {path});
  ASSERT_TRUE(shell.waitForStarted());
  shell.write("PRAGMA busy_timeout = 5000;\nINSERT INTO Work VALUES (8);\n");
  ASSERT_TRUE(shell.waitForBytesWritten());
  // Until the shell's row is there (a poll of 20 ms that also sees the shell end).
  while (Rows(path) < 2 && !shell.waitForFinished(20)) {
  }
  ASSERT_EQ(Rows(path), 2);

  EXPECT_TRUE(db::IsOpenElsewhere(path));

  shell.closeWriteChannel();
  ASSERT_TRUE(shell.waitForFinished(-1));
  EXPECT_FALSE(db::IsOpenElsewhere(path));
  EXPECT_EQ(Rows(path), 2);
}

TEST(DatabaseInUseTest, AMissingFileOrOneThatIsNoDatabaseIsHeldByNobody) {
  TempFolder folder;
  EXPECT_FALSE(db::IsOpenElsewhere(folder.File("missing.mdb")));
  const QString text = folder.File("text.mdb");
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("Standard Jet DB").repeated(300));
  file.close();
  EXPECT_FALSE(db::IsOpenElsewhere(text));
  EXPECT_FALSE(QFile::exists(folder.File("missing.mdb")));
}

}  // namespace
