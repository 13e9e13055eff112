#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "TempFolder.h"
#include "platform/winenv/PendingFile.h"
#include "platform/winenv/StoppedRuns.h"

namespace {

using winenv::PendingFile;
using winenv::StoppedRunFile;

QByteArray Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// What was found, one line a file: its name, its kind, what became of it.
QStringList Found(const std::vector<StoppedRunFile>& files) {
  static const std::map<StoppedRunFile::Done, QString> kDone = {
      {StoppedRunFile::Done::Removed, "removed"},
      {StoppedRunFile::Done::PutBack, "put back"},
      {StoppedRunFile::Done::Failed, "failed"}};
  QStringList lines;
  for (const StoppedRunFile& file : files)
    lines << QFileInfo(file.path).fileName() + " beside " + QFileInfo(file.name).fileName() + ": " +
                 (file.kind == StoppedRunFile::Kind::Earlier ? "earlier, " : "unfinished, ") + kDone.at(file.done);
  return lines;
}

// What stopped runs of the day's diskette file left, beside files that are
// not theirs: an earlier file whose name holds none is put back, every other
// file of the same name but for its digits goes, the rest stays.
TEST(StoppedRuns, PutsBackAnEarlierFileWhoseNameHoldsNoneAndRemovesTheRest) {
  TempFolder folder;
  WriteFile(folder.File("ADV_13122026.TXT.0a1b2c.replaced"), "earlier of the 13th\r\n");
  WriteFile(folder.File("ADV_12122026.TXT"), "new of the 12th\r\n");
  WriteFile(folder.File("ADV_12122026.TXT.abcdef.replaced"), "earlier of the 12th\r\n");
  WriteFile(folder.File("ADV_14122026.TXT.00ff00"), "unfin");
  WriteFile(folder.File("ADV_14122026.TXT.99aa99.replaced"), "");  // its name holds a folder
  QDir(folder.Path()).mkdir("ADV_14122026.TXT");
  // Not a stopped run's of this file: another file's, a clerk's copy, a name
  // that only looks like one.
  WriteFile(folder.File("CP39_13122026.TXT.123456"), "cp39");
  WriteFile(folder.File("ADV_13122026.TXT.bak"), "copy");
  WriteFile(folder.File("ADV_13122026.TXT.12345g"), "look-alike");
  WriteFile(folder.File("ADV_13122026.TXT.1234567"), "look-alike");

  const std::vector<StoppedRunFile> found = winenv::ClearStoppedRuns(folder.File("ADV_15122026.TXT"));

  EXPECT_EQ(Found(found), (QStringList{
                              "ADV_12122026.TXT.abcdef.replaced beside ADV_12122026.TXT: earlier, removed",
                              "ADV_13122026.TXT.0a1b2c.replaced beside ADV_13122026.TXT: earlier, put back",
                              "ADV_14122026.TXT.00ff00 beside ADV_14122026.TXT: unfinished, removed",
                              "ADV_14122026.TXT.99aa99.replaced beside ADV_14122026.TXT: earlier, removed",
                          }));
  EXPECT_EQ(FilesIn(folder.Path()), (QStringList{"ADV_12122026.TXT", "ADV_13122026.TXT", "ADV_13122026.TXT.1234567",
                                                 "ADV_13122026.TXT.12345g", "ADV_13122026.TXT.bak",
                                                 "ADV_14122026.TXT", "CP39_13122026.TXT.123456"}));
  EXPECT_EQ(Read(folder.File("ADV_12122026.TXT")), "new of the 12th\r\n");
  EXPECT_EQ(Read(folder.File("ADV_13122026.TXT")), "earlier of the 13th\r\n");
  EXPECT_TRUE(winenv::ClearStoppedRuns(folder.File("ADV_15122026.TXT")).empty());
}

// Two writes of one file at once: the temporary and aside files of the one
// still running are not a stopped run's, and the other leaves them be.
TEST(StoppedRuns, LeavesTheFilesOfAWriteStillRunning) {
  TempFolder folder;
  const QString target = folder.File("RHB.csv");
  WriteFile(target, "OLD\r\n");
  PendingFile running(target);
  ASSERT_TRUE(running.Open());
  running.File().write("NEW\r\n");
  ASSERT_TRUE(running.Sync());
  EXPECT_TRUE(winenv::ClearStoppedRuns(target).empty());
  ASSERT_TRUE(running.PutInPlace());
  ASSERT_TRUE(running.Replaced());
  EXPECT_TRUE(winenv::ClearStoppedRuns(target).empty());
  EXPECT_EQ(Read(running.Aside()), "OLD\r\n");
  EXPECT_EQ(running.Undo(), PendingFile::Undone::Fully);
  EXPECT_EQ(Read(target), "OLD\r\n");
  EXPECT_EQ(FilesIn(folder.Path()), QStringList{"RHB.csv"});
}

// Replacing a file keeps it under a second name beside the new one until
// the change is kept or undone; the new file keeps the old one's mode.
TEST(PendingFile, KeepsTheReplacedFileAsideUntilKeptOrUndone) {
  TempFolder folder;
  const QString target = folder.File("CP39.TXT");
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "kept" : "undone");
    WriteFile(target, "OLD\r\n");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    PendingFile file(target);
    ASSERT_TRUE(file.Open());
    file.File().write("NEW\r\n");
    ASSERT_TRUE(file.Sync());
    ASSERT_TRUE(file.PutInPlace());
    EXPECT_EQ(Read(target), "NEW\r\n");
    EXPECT_EQ(Read(file.Aside()), "OLD\r\n");
    EXPECT_EQ(QFile::permissions(target), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    if (keep)
      file.Keep();
    else
      EXPECT_EQ(file.Undo(), PendingFile::Undone::Fully);
    EXPECT_EQ(Read(target), keep ? "NEW\r\n" : "OLD\r\n");
    EXPECT_EQ(FilesIn(folder.Path()), QStringList{"CP39.TXT"});
  }
}

// A folder or a read-only file at the name is not replaced, as a save over
// it would not be: nothing is created, and what stands there is untouched.
TEST(PendingFile, RefusesAFolderOrAReadOnlyFileAtTheName) {
  struct Case {
    const char* what;
    bool folder;
    QFile::Permissions mode;
    const char* told;
  };
  const Case cases[] = {
      {"an empty folder", true, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, "a folder has that name"},
      {"a read-only file", false, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther,
       "the file of that name is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const QString target = folder.File("ZAKAT.TXT");
    if (c.folder)
      ASSERT_TRUE(QDir(folder.Path()).mkdir("ZAKAT.TXT"));
    else
      WriteFile(target, "OLD\r\n");
    QFile::setPermissions(target, c.mode);
    {
      PendingFile file(target);
      EXPECT_FALSE(file.Open());
      EXPECT_EQ(file.ErrorString(), c.told);
      EXPECT_EQ(PendingFile::Refusal(target), c.told);
    }
    EXPECT_EQ(FilesIn(folder.Path()), QStringList{"ZAKAT.TXT"});
    EXPECT_EQ(QFileInfo(target).isDir(), c.folder);
    EXPECT_EQ(QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), c.mode);
    if (!c.folder) EXPECT_EQ(Read(target), "OLD\r\n");
  }
}

}  // namespace
