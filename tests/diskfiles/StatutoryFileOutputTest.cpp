#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "FailingCommit.h"
#include "FullDisk.h"
#include "TempFolder.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace {

using diskfiles::DiskFileError;
using diskfiles::FixedWidthRecord;
using diskfiles::StatutoryFileOutput;

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing " + path.toUtf8() + ">";
}

void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

class StatutoryFileOutputTest : public ::testing::Test {
 protected:
  TempFolder folder;
  QString target = folder.File("EPFORMA");
};

TEST_F(StatutoryFileOutputTest, WritesEachRecordAsALineEndedByCrLfOnlyAtCommit) {
  {
    StatutoryFileOutput output(target);
    output.Write(FixedWidthRecord().Literal("00").Text("A", 3));
    output.BeginWriteBack();
    output.Write(FixedWidthRecord().ZeroFilled(5, 4));
    EXPECT_FALSE(QFile::exists(target));
    output.Commit();
  }
  EXPECT_EQ(Read(target), QByteArray("00A  \r\n0005\r\n"));
  EXPECT_EQ(FilesIn(folder.Path()), QStringList{"EPFORMA"});
}

TEST_F(StatutoryFileOutputTest, ReplacesAnExistingFileWhole) {
  WriteFile(target, "an older file with more lines\r\nthan the new one\r\n");
  {
    StatutoryFileOutput output(target);
    output.Write(FixedWidthRecord().Literal("99"));
    EXPECT_EQ(Read(target), QByteArray("an older file with more lines\r\nthan the new one\r\n"));
    output.Commit();
  }
  EXPECT_EQ(Read(target), QByteArray("99\r\n"));
}

// An error on the way leaves nothing: no new file, no temporary file, and an
// existing file as it was.
TEST_F(StatutoryFileOutputTest, AFailureOnTheWayLeavesNothing) {
  const QString existing = folder.File("EXISTING");
  WriteFile(existing, "kept\r\n");
  for (const QString& path : {target, existing}) {
    try {
      StatutoryFileOutput output(path);
      output.Write(FixedWidthRecord().Literal("00"));
      output.Write(FixedWidthRecord().ZeroFilled(123456, 3));
      output.Commit();
      ADD_FAILURE() << "the record that does not fit was written";
    } catch (const DiskFileError&) {
    }
  }
  EXPECT_EQ(FilesIn(folder.Path()), QStringList{"EXISTING"});
  EXPECT_EQ(Read(existing), QByteArray("kept\r\n"));
}

// The records start on their way to the disk before the commit; where they
// cannot be written, that is the error, named, and nothing is left.
TEST_F(StatutoryFileOutputTest, RecordsSentAheadToAFullDiskAreAnErrorNamingTheFile) {
  FullDisk disk(folder.File("full"));
  if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small disk here";
  try {
    StatutoryFileOutput output(disk.File("ADV_01062025.TXT"));
    output.Write(FixedWidthRecord().Repeated(' ', 4000));
    output.BeginWriteBack();
    ADD_FAILURE() << "records were sent to a full disk without a word";
  } catch (const DiskFileError& error) {
    EXPECT_TRUE(error.Text().contains("ADV_01062025.TXT")) << error.Text().toStdString();
  }
  EXPECT_EQ(FilesIn(folder.File("full")), QStringList{"filler"});
}

// A file far larger than what the system buffers: the full disk is told
// with the size of the whole file, not of the part written before the
// first write failed.
TEST_F(StatutoryFileOutputTest, AFullDiskIsToldWithTheWholeFilesSize) {
  FullDisk disk(folder.File("full"));
  if (!disk.Mounted()) GTEST_SKIP() << "no right to mount a small disk here";
  const QString path = disk.File("EPFORMA");
  try {
    StatutoryFileOutput output(path);
    for (int line = 0; line < 1000; ++line) output.Write(FixedWidthRecord().Repeated('0', 127));
    output.Commit();
    ADD_FAILURE() << "a file was written to a full disk";
  } catch (const DiskFileError& error) {
    EXPECT_TRUE(error.Text().startsWith("Cannot write the file \"" + path +
                                        "\": the disk is full (the file needs 129000 bytes, "))
        << error.Text().toStdString();
    EXPECT_TRUE(error.Text().endsWith(").")) << error.Text().toStdString();
  }
  EXPECT_EQ(FilesIn(folder.File("full")), QStringList{"filler"});
}

TEST_F(StatutoryFileOutputTest, AFileThatCannotBeCreatedIsAnErrorNamingIt) {
  const QString path = folder.File("no such folder/EPFORMA");
  try {
    StatutoryFileOutput output(path);
    ADD_FAILURE() << "a file was opened in a missing folder";
  } catch (const DiskFileError& error) {
    EXPECT_EQ(error.Text(), "Cannot create the file \"" + path + "\": No such file or directory.");
  }
  EXPECT_TRUE(FilesIn(folder.Path()).isEmpty());
}

// ------------------------------------------------- a file and what it stores

// A company database of one table, for what a file stores with it.
class FileWithMarksTest : public StatutoryFileOutputTest {
 protected:
  void SetUp() override {
    company.OpenFile(folder.File("company.db"), true);
    company.ExecuteNative("CREATE TABLE Marks (Employee_No TEXT)");
  }

  QStringList Marks() {
    QStringList marks;
    const db::Recordset rows = company.OpenNative("SELECT Employee_No FROM Marks");
    for (const auto& row : rows.Rows()) marks << row[0].toString();
    return marks;
  }

  // A file of one record and the mark that goes with it.
  void WriteWithMark(const QString& path) {
    StatutoryFileOutput output(path);
    output.Write(FixedWidthRecord().Literal("NEW"));
    output.CommitWith(company, [this] { company.ExecuteNative("INSERT INTO Marks VALUES ('E1')"); },
                      "No employee was marked as sent.");
  }

  QStringList Folder() const {
    QStringList files = FilesIn(folder.Path());
    files.removeAll("company.db");
    files.removeAll("company.db-wal");
    files.removeAll("company.db-shm");
    return files;
  }

  db::Connection company;
};

TEST_F(FileWithMarksTest, TheFileIsInPlaceAndItsMarksStored) {
  WriteFile(target, "OLD\r\n");
  WriteWithMark(target);
  EXPECT_EQ(Read(target), QByteArray("NEW\r\n"));
  EXPECT_EQ(Marks(), QStringList{"E1"});
  EXPECT_EQ(Folder(), QStringList{"EPFORMA"});
}

// A mark the database refuses comes before the file is put in place:
// neither is left, and the refusal reaches the caller as it is.
TEST_F(FileWithMarksTest, AMarkThatCannotBeStoredLeavesNoFile) {
  WriteFile(target, "OLD\r\n");
  company.ExecuteNative("CREATE TRIGGER Refuse BEFORE INSERT ON Marks BEGIN SELECT RAISE(ABORT, 'E1 is refused'); END");
  EXPECT_THROW(WriteWithMark(target), db::DbError);
  EXPECT_EQ(Read(target), QByteArray("OLD\r\n"));
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(Folder(), QStringList{"EPFORMA"});
}

// The commit fails once the file is complete and in place: the new file is
// taken away again, the one it replaced is back, and the message says so.
TEST_F(FileWithMarksTest, AFailedCommitTakesTheFileAwayAndPutsTheOldOneBack) {
  struct Case {
    const char* before;  // nullptr: no file there
    const char* told;
  };
  const Case cases[] = {
      {"OLD\r\n", " The file was taken away again and the file it replaced put back. "},
      {nullptr, " The file was taken away again. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    QFile::remove(target);
    if (c.before) WriteFile(target, c.before);
    const FailingCommit failing(company, target);
    try {
      WriteWithMark(target);
      ADD_FAILURE() << "a refused commit was not told";
    } catch (const diskfiles::CommitFailure& error) {
      EXPECT_EQ(error.Text(), "What goes with the file \"" + target + "\" could not be stored: constraint failed." +
                                  c.told + "No employee was marked as sent.");
    }
    EXPECT_EQ(failing.AtCommit(), QByteArray("NEW\r\n"));
    EXPECT_EQ(Read(target), c.before ? QByteArray(c.before) : "<missing " + target.toUtf8() + ">");
    EXPECT_TRUE(Marks().isEmpty());
    EXPECT_EQ(Folder(), c.before ? QStringList{"EPFORMA"} : QStringList{});
  }
}

}  // namespace
