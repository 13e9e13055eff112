#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "FullDisk.h"
#include "TempFolder.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/StatutoryFileOutput.h"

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

TEST_F(StatutoryFileOutputTest, AFileThatCannotBeCreatedIsAnErrorNamingIt) {
  const QString path = folder.File("no such folder/EPFORMA");
  try {
    StatutoryFileOutput output(path);
    ADD_FAILURE() << "a file was opened in a missing folder";
  } catch (const DiskFileError& error) {
    EXPECT_TRUE(error.Text().contains("EPFORMA")) << error.Text().toStdString();
  }
  EXPECT_TRUE(FilesIn(folder.Path()).isEmpty());
}

}  // namespace
