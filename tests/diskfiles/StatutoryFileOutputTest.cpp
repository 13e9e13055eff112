#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "FailingCommit.h"
#include "FullDisk.h"
#include "ScriptedUiAccess.h"
#include "TempFolder.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/SavePath.h"
#include "diskfiles/StatutoryFileOutput.h"
#include "diskfiles/WrittenFile.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/sheet/Workbook.h"
#include "platform/winenv/FileAtName.h"
#include "platform/winenv/FileSteps.h"
#include "platform/winenv/StoppedRuns.h"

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
  winenv::AgreeToReplace(target);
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

// A folder or a read-only file at the name is refused before anything is
// written, and is not asked about: the clerk's answer could not change it.
TEST_F(StatutoryFileOutputTest, AFolderOrAReadOnlyFileAtTheNameIsRefusedUntouched) {
  struct Case {
    const char* what;
    bool folder;
    const char* told;
  };
  const Case cases[] = {
      {"an empty folder", true, "a folder has that name."},
      {"a read-only file", false, "the file of that name is read-only."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder here;
    const QString path = here.File("EPFORMA");
    if (c.folder) {
      ASSERT_TRUE(QDir(here.Path()).mkdir("EPFORMA"));
    } else {
      WriteFile(path, "OLD\r\n");
      QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    forms::ScriptedUi& ui = FreshScriptedUi();
    EXPECT_TRUE(diskfiles::MayReplace(path, "Disk"));
    EXPECT_TRUE(ui.Prompts().empty());
    try {
      StatutoryFileOutput output(path);
      ADD_FAILURE() << "the file was opened over " << c.what;
    } catch (const DiskFileError& error) {
      EXPECT_EQ(error.Text(), "Cannot create the file \"" + path + "\": " + c.told);
    }
    EXPECT_EQ(QDir(here.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{"EPFORMA"});
    EXPECT_EQ(QFileInfo(path).isDir(), c.folder);
    if (!c.folder) { EXPECT_EQ(Read(path), QByteArray("OLD\r\n")); }
  }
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
  // The clerk agreed to replace what the path holds.
  void WriteWithMark(const QString& path) {
    winenv::AgreeToReplace(path);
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

// ----------------------------------------------- a write stopped on the way

// Runs `run` in a child process that ends at once, as a kill ends it, after
// its stop-th file step (from 1). The step it ended after; "" when it ran to
// its end first.
QString KilledAfter(int stop, const std::function<void()>& run) {
  int channel[2];
  if (::pipe(channel) != 0) return "<no pipe>";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    int steps = 0;
    winenv::WatchFileSteps([&](const QString& step) {
      if (++steps < stop) return;
      const QByteArray name = step.toUtf8();
      if (::write(channel[1], name.constData(), name.size()) != name.size()) ::_exit(2);
      ::_exit(0);
    });
    try {
      run();
    } catch (...) {
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  QByteArray told;
  char buffer[64];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) told.append(buffer, got);
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return QString::fromUtf8(told);
}

// What a stopped write left beside the target, a word for each file, in
// the order of the words (the files' names are drawn at random).
QStringList LeftBeside(const QStringList& files) {
  static const QRegularExpression kUnfinished("^EPFORMA\\.~breltpay-[0-9a-f]{6}$");
  static const QRegularExpression kEarlier("^EPFORMA\\.~breltpay-[0-9a-f]{6}\\.replaced$");
  QStringList left;
  for (const QString& file : files) {
    if (kUnfinished.match(file).hasMatch()) left << "unfinished";
    if (kEarlier.match(file).hasMatch()) left << "earlier";
  }
  left.sort();
  return left;
}

// A write of a file and its mark is stopped after each of its file steps in
// turn (and after the commit), as a kill would stop it. At every stop the
// name holds the complete earlier file or the complete new one (or none,
// when there was none and the new one is not yet in place), and the mark is
// stored only once the new file is in place. The next write deals with what
// was left, tells the clerk each file it found and what became of it, and
// leaves the name's file as it stood.
TEST_F(FileWithMarksTest, AWriteKilledAfterAnyStepLeavesTheEarlierOrTheNewFileAndTheNextClearsUp) {
  struct Stop {
    const char* step;
    const char* held;  // nullptr: no file at the name
    QStringList left;
    bool marked;
  };
  struct Case {
    const char* what;
    const char* before;  // nullptr: no file there
    bool commitFails;
    std::vector<Stop> stops;
  };
  const char* kOld = "OLD\r\n";
  const char* kNew = "NEW\r\n";
  const Case cases[] = {
      {"replacing a file",
       kOld,
       false,
       {{"created", kOld, {"unfinished"}, false},
        {"kept aside", kOld, {"earlier", "unfinished"}, false},
        {"put in place", kNew, {"earlier"}, false},
        {"stored", kNew, {"earlier"}, true},
        {"dropped aside", kNew, {}, true}}},
      {"a first file",
       nullptr,
       false,
       {{"created", nullptr, {"unfinished"}, false},
        {"put in place", kNew, {}, false},
        {"stored", kNew, {}, true}}},
      {"replacing a file, the commit refused",
       kOld,
       true,
       {{"created", kOld, {"unfinished"}, false},
        {"kept aside", kOld, {"earlier", "unfinished"}, false},
        {"put in place", kNew, {"earlier"}, false},
        {"put back", kOld, {}, false}}},
      {"a first file, the commit refused",
       nullptr,
       true,
       {{"created", nullptr, {"unfinished"}, false},
        {"put in place", kNew, {}, false},
        {"taken away", nullptr, {}, false}}},
  };
  const QString missing = "<missing " + target + ">";
  for (const Case& c : cases) {
    for (int stop = 1; stop <= static_cast<int>(c.stops.size()) + 1; ++stop) {
      SCOPED_TRACE(QStringLiteral("%1, stopped after step %2").arg(c.what).arg(stop).toStdString());
      QFile::remove(target);
      company.ExecuteNative("DELETE FROM Marks");
      if (c.before) WriteFile(target, c.before);
      const QString stoppedAfter = KilledAfter(stop, [&] {
        db::Connection own;
        own.OpenFile(folder.File("company.db"));
        std::optional<FailingCommit> failing;
        if (c.commitFails) failing.emplace(own);
        winenv::AgreeToReplace(target);
        StatutoryFileOutput output(target);
        output.Write(FixedWidthRecord().Literal("NEW"));
        output.CommitWith(own, [&own] { own.ExecuteNative("INSERT INTO Marks VALUES ('E1')"); },
                          "No employee was marked as sent.");
      });
      if (stop > static_cast<int>(c.stops.size())) {
        EXPECT_EQ(stoppedAfter, "") << "a step more than those listed";
        continue;
      }
      const Stop& expected = c.stops[stop - 1];
      EXPECT_EQ(stoppedAfter, expected.step);
      const QByteArray held = expected.held ? QByteArray(expected.held) : missing.toUtf8();
      EXPECT_EQ(Read(target), held);
      EXPECT_EQ(Marks(), expected.marked ? QStringList{"E1"} : QStringList{});
      const QStringList files = Folder();
      EXPECT_EQ(LeftBeside(files), expected.left);

      forms::ScriptedUi& ui = FreshScriptedUi();
      diskfiles::ClearStoppedRuns({target}, "Disk");
      QStringList told;
      for (const QString& file : files) {
        if (file == "EPFORMA") continue;
        told << (file.endsWith(".replaced")
                     ? "\"" + folder.File(file) + "\"\nthe earlier file of\n\"" + target +
                           "\"\nremoved, as that name holds a file."
                     : "\"" + folder.File(file) + "\"\nan unfinished file for\n\"" + target + "\"\nremoved.");
      }
      const QString lead = told.size() == 1 ? QStringLiteral("a file:") : QString::number(told.size()) + " files:";
      if (expected.left.isEmpty()) {
        EXPECT_TRUE(ui.Prompts().empty());
      } else if (ui.Prompts().size() == 1) {
        EXPECT_EQ(ui.Prompts()[0].text,
                  "A run that was stopped before it ended had left " + lead + "\n" + told.join("\n\n"));
        EXPECT_EQ(ui.Prompts()[0].style, forms::vbOKOnly + forms::vbInformation);
        EXPECT_EQ(ui.Prompts()[0].title, "Disk");
      } else {
        ADD_FAILURE() << ui.Prompts().size() << " prompts";
      }
      EXPECT_EQ(Read(target), held);
      EXPECT_EQ(Folder(), expected.held ? QStringList{"EPFORMA"} : QStringList{});
    }
  }
}

// A run of the earlier way of replacing, stopped between its two renames,
// left the earlier file aside and nothing at its name: the next write puts
// it back before asking whether to replace it.
TEST_F(StatutoryFileOutputTest, AnEarlierFileLeftAsideWithNothingAtItsNameIsPutBackBeforeTheQuestion) {
  const QString aside = folder.File("EPFORMA.~breltpay-0a1b2c.replaced");
  const QString unfinished = folder.File("EPFORMA.~breltpay-3d4e5f");
  WriteFile(aside, "OLD\r\n");
  WriteFile(unfinished, "NE");
  forms::ScriptedUi& ui = FreshScriptedUi();
  ui.Answer(forms::vbOK);
  ui.Answer(forms::vbNo);
  EXPECT_FALSE(diskfiles::MayReplace(target, "Disk"));
  ASSERT_EQ(ui.Prompts().size(), 2u);
  EXPECT_EQ(ui.Prompts()[0].text, "A run that was stopped before it ended had left 2 files:\n\"" + aside +
                                       "\"\nthe earlier file of\n\"" + target + "\"\nput back in its place.\n\n\"" +
                                       unfinished + "\"\nan unfinished file for\n\"" + target + "\"\nremoved.");
  EXPECT_EQ(ui.Prompts()[0].title, "Disk");
  EXPECT_EQ(ui.Prompts()[1].text, "The file " + target + " already exists. Replace it?");
  EXPECT_EQ(Read(target), QByteArray("OLD\r\n"));
  EXPECT_EQ(FilesIn(folder.Path()), QStringList{"EPFORMA"});
}

// A file and its listing of another day that a stopped run left unfinished
// and aside: before the save dialog proposes the day's file, they are dealt
// with and told in one message, each named with the file it belonged to,
// not with the file proposed.
TEST_F(StatutoryFileOutputTest, TheLeftoversOfAFileAndItsListingAreToldOnceEachWithItsOwnFile) {
  const QString earlierDay = folder.File("RHB_13122026.csv");
  const QString unfinished = earlierDay + ".~breltpay-0a1b2c";
  const QString aside = earlierDay + ".pdf.~breltpay-3d4e5f.replaced";
  WriteFile(unfinished, "NE");
  WriteFile(aside, "LISTING\r\n");
  forms::ScriptedUi& ui = FreshScriptedUi();
  const auto cancelled = [](const QString&) { return QString(); };
  const auto withListing = [](const QString& path) { return QStringList{path, path + ".pdf"}; };
  EXPECT_EQ(diskfiles::ChooseSavePath(cancelled, folder.File("RHB_14122026.csv"), "RHB", withListing), "");
  ASSERT_EQ(ui.Prompts().size(), 1u);
  EXPECT_EQ(ui.Prompts()[0].text, "A run that was stopped before it ended had left 2 files:\n\"" + unfinished +
                                       "\"\nan unfinished file for\n\"" + earlierDay + "\"\nremoved.\n\n\"" + aside +
                                       "\"\nthe earlier file of\n\"" + earlierDay + ".pdf\"\nput back in its place.");
  EXPECT_EQ(ui.Prompts()[0].title, "RHB");
  EXPECT_EQ(Read(earlierDay + ".pdf"), QByteArray("LISTING\r\n"));
  EXPECT_EQ(FilesIn(folder.Path()), QStringList{"RHB_13122026.csv.pdf"});
}

// ------------------------------------------ files that are not the writer's

// The clerk's copies beside the file, dated by six digits or named as the
// file of another day, a pipe and a link that bear the program's mark: a
// write of the file (asked, written, put in place) and of a workbook tells
// of none of them and leaves each as it was, byte for byte.
TEST_F(StatutoryFileOutputTest, TheClerksFilesBesideTheFileSurviveItsWrite) {
  const QStringList clerks{"EPFORMA.131126", "EPFORMA.00ff00", "EPFORMA.261212.replaced", "EPFORMA.102026",
                           "EPFORMB.261212", "book.xls.131126"};
  for (const QString& name : clerks) WriteFile(folder.File(name), name.toUtf8() + " of the clerk\r\n");
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder.File("EPFORMA.~breltpay-0a0a0a")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(folder.File("EPFORMA.131126"), folder.File("EPFORMA.~breltpay-0b0b0b.replaced")));
  WriteFile(target, "OLD\r\n");
  forms::ScriptedUi& ui = FreshScriptedUi();
  ui.Answer(forms::vbYes);
  ASSERT_TRUE(diskfiles::MayReplace(target, "Disk"));
  {
    StatutoryFileOutput output(target);
    output.Write(FixedWidthRecord().Literal("NEW"));
    output.Commit();
  }
  sheet::Workbook book;
  book.AddSheet("Sheet1").SetText(0, 0, "x");
  ASSERT_TRUE(diskfiles::MayReplace(folder.File("book.xls"), "Disk"));
  book.Save(folder.File("book.xls"));

  ASSERT_EQ(ui.Prompts().size(), 1u);
  EXPECT_EQ(ui.Prompts()[0].text, "The file " + target + " already exists. Replace it?");
  EXPECT_EQ(Read(target), QByteArray("NEW\r\n"));
  for (const QString& name : clerks) EXPECT_EQ(Read(folder.File(name)), name.toUtf8() + " of the clerk\r\n") << name.toStdString();
  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            clerks.size() + 4);
  EXPECT_TRUE(QFileInfo(folder.File("EPFORMA.~breltpay-0b0b0b.replaced")).isSymLink());
}

// A file saved at the name after the clerk was asked (here: when there was
// none, so nothing was asked) is not replaced: the clerk is told so, and
// nothing that goes with the file is stored.
TEST_F(FileWithMarksTest, AFileSavedAtTheNameAfterTheQuestionIsNotReplacedAndNothingIsStored) {
  forms::ScriptedUi& ui = FreshScriptedUi();
  ASSERT_TRUE(diskfiles::MayReplace(target, "Disk"));
  StatutoryFileOutput output(target);
  output.Write(FixedWidthRecord().Literal("NEW"));
  WriteFile(target, "ANOTHER CLERK'S\r\n");
  try {
    output.CommitWith(company, [this] { company.ExecuteNative("INSERT INTO Marks VALUES ('E1')"); },
                      "No employee was marked as sent.");
    ADD_FAILURE() << "the other clerk's file was replaced";
  } catch (const diskfiles::FileNotReplaced& error) {
    EXPECT_EQ(error.Text(), "The file \"" + target +
                                "\" was not written: a file of that name was saved there after the name was chosen, "
                                "and it is not replaced. No employee was marked as sent.");
  }
  EXPECT_TRUE(ui.Prompts().empty());
  EXPECT_EQ(Read(target), QByteArray("ANOTHER CLERK'S\r\n"));
  EXPECT_TRUE(Marks().isEmpty());
}

// ------------------------------------------------- what may wait or be lost

// A link that leads nowhere stands at the name as much as a file does: the
// clerk is asked before it is replaced, and No leaves it.
TEST_F(StatutoryFileOutputTest, ALinkThatLeadsNowhereIsAskedAbout) {
  ASSERT_TRUE(QFile::link(folder.File("gone"), target));
  forms::ScriptedUi& ui = FreshScriptedUi();
  ui.Answer(forms::vbNo);
  EXPECT_FALSE(diskfiles::MayReplace(target, "Disk"));
  ui.Answer(forms::vbYes);
  ASSERT_TRUE(diskfiles::MayReplace(target, "Disk"));
  {
    StatutoryFileOutput output(target);
    output.Write(FixedWidthRecord().Literal("NEW"));
    output.Commit();
  }
  ASSERT_EQ(ui.Prompts().size(), 2u);
  for (const auto& prompt : ui.Prompts()) {
    EXPECT_EQ(prompt.text, "The file " + target + " already exists. Replace it?");
    EXPECT_EQ(prompt.style, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2);
  }
  EXPECT_FALSE(QFileInfo(target).isSymLink());
  EXPECT_EQ(Read(target), QByteArray("NEW\r\n"));
}

// The commit fails after another run's file took the name: the file the
// write replaced is kept under the name the clerk is told, and the next
// write of that name, which clears what stopped runs left, keeps it too.
TEST_F(FileWithMarksTest, AFileKeptAfterAFailedCommitOutlivesTheNextWrite) {
  WriteFile(target, "OLD\r\n");
  // At the commit another run's file takes the name, and the commit fails.
  struct NameTaken {
    static int Refuse(void* name) {
      const QString& path = *static_cast<const QString*>(name);
      WriteFile(path + ".other", "ANOTHER RUN'S\r\n");
      QFile::remove(path);
      QFile::rename(path + ".other", path);
      return 1;
    }
  };
  sqlite3_commit_hook(company.Handle(), &NameTaken::Refuse, &target);
  QString told;
  try {
    WriteWithMark(target);
    ADD_FAILURE() << "a refused commit was not told";
  } catch (const diskfiles::CommitFailure& error) {
    told = error.Text();
  }
  sqlite3_commit_hook(company.Handle(), nullptr, nullptr);
  static const QRegularExpression kTold(
      "^What goes with the file \"(.+)\" could not be stored: constraint failed\\. Another file holds its name by now "
      "and was left as it is; the file it replaced is kept as\n\"(.+)\"\\.\nNo employee was marked as sent\\.$");
  const QRegularExpressionMatch match = kTold.match(told);
  ASSERT_TRUE(match.hasMatch()) << told.toStdString();
  EXPECT_EQ(match.captured(1), target);
  const QString kept = match.captured(2);
  EXPECT_EQ(Read(kept), QByteArray("OLD\r\n"));
  EXPECT_EQ(Read(target), QByteArray("ANOTHER RUN'S\r\n"));

  forms::ScriptedUi& ui = FreshScriptedUi();
  ui.Answer(forms::vbYes);
  ASSERT_TRUE(diskfiles::MayReplace(target, "Disk"));
  WriteWithMark(target);
  ASSERT_EQ(ui.Prompts().size(), 1u) << ui.Prompts()[0].text.toStdString();
  EXPECT_EQ(ui.Prompts()[0].text, "The file " + target + " already exists. Replace it?");
  EXPECT_EQ(Read(target), QByteArray("NEW\r\n"));
  EXPECT_EQ(Marks(), QStringList{"E1"});
  EXPECT_EQ(Read(kept), QByteArray("OLD\r\n"));
  EXPECT_EQ(Folder(), (QStringList{"EPFORMA", QFileInfo(kept).fileName()}));
  EXPECT_TRUE(winenv::ClearStoppedRuns(target).empty());
}

// Another program holds the folder (a run hung while it puts a file in
// place there): the write waits a moment at most, then is refused, naming
// that program, and nothing is stored. The other program here lets go only
// after a minute, far past the wait set.
TEST_F(FileWithMarksTest, AFolderAnotherProgramHoldsIsRefusedNamingItAndNothingIsStored) {
  const TempFolder settings;
  WriteFile(settings.File("breltpay.ini"), "[Files]\nFolderWaitSeconds=0.2\n");
  const QByteArray previousConfig = qgetenv("BRELTPAY_CONFIG");
  qputenv("BRELTPAY_CONFIG", settings.File("breltpay.ini").toUtf8());
  WriteFile(target, "OLD\r\n");
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    const int descriptor = ::open(QFile::encodeName(folder.Path()).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0 || ::flock(descriptor, LOCK_EX) != 0 || ::write(held[1], "!", 1) != 1) ::_exit(1);
    ::sleep(60);
    ::_exit(0);
  }
  ::close(held[1]);
  char got = 0;
  ASSERT_EQ(::read(held[0], &got, 1), 1);
  ::close(held[0]);
  QFile command("/proc/self/comm");
  ASSERT_TRUE(command.open(QIODevice::ReadOnly));
  const QString name = QString::fromLocal8Bit(command.readAll()).trimmed();

  QString told;
  try {
    WriteWithMark(target);
    ADD_FAILURE() << "the file was put in place in a folder another program holds";
  } catch (const diskfiles::FileNotReplaced& error) {
    told = error.Text();
  }
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  qputenv("BRELTPAY_CONFIG", previousConfig);

  EXPECT_EQ(told, QStringLiteral("The file \"%1\" was not written: the folder \"%2\" is held by another program "
                                 "(process %3, %4) that is putting a file in place there; try again once it has "
                                 "ended. No employee was marked as sent.")
                      .arg(target, folder.Path())
                      .arg(holder)
                      .arg(name));
  EXPECT_EQ(Read(target), QByteArray("OLD\r\n"));
  EXPECT_TRUE(Marks().isEmpty());
  EXPECT_EQ(Folder(), QStringList{"EPFORMA"});
}

}  // namespace
