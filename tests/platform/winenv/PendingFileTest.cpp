#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <latch>
#include <map>
#include <optional>
#include <thread>

#include "TempFolder.h"
#include "platform/winenv/FileAtName.h"
#include "platform/winenv/FileSteps.h"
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

// Opens the pending file and writes the content to it, synced.
void Written(PendingFile& file, const QByteArray& content) {
  ASSERT_TRUE(file.Open());
  file.File().write(content);
  ASSERT_TRUE(file.Sync());
}

// Puts "NEW" in place of the file's target, agreed, then has another run's
// file take the name.
void PlacedThenNameTaken(PendingFile& file, const TempFolder& folder) {
  winenv::AgreeToReplace(file.Target());
  Written(file, "NEW\r\n");
  ASSERT_TRUE(file.PutInPlace());
  WriteFile(folder.File("other"), "ANOTHER RUN'S\r\n");
  ASSERT_TRUE(QFile::remove(file.Target()) && QFile::rename(folder.File("other"), file.Target()));
}

// Runs `run` in a child process as the user "nobody", to whom the files
// this test (run as root) made are another user's; its result (0 to 127).
// Nothing when the test does not run as root and so cannot be another user.
std::optional<int> AsNobody(const std::function<int()>& run) {
  constexpr uid_t kNobody = 65534;
  if (::geteuid() != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(255);
    ::_exit(run() & 0x7f);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 255)
    return -1;
  return WEXITSTATUS(status);
}

// Installs the filter of system calls on the calling thread (and the
// processes it starts); false when the system would not have it.
template <size_t kLength>
bool Filtered(sock_filter (&filter)[kLength]) {
  const sock_fprog program{static_cast<unsigned short>(kLength), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// From here on this process can give no file a second name (a hard link),
// as on a disk that takes none; false when the system would not have it.
bool WithoutSecondNames() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef __NR_link
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 2, 0),
#else
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 2, 0),
#endif
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
  };
  return Filtered(filter);
}

// From here on the calling thread's disk refuses to rename without
// replacing: a rename with any flag fails with EINVAL, as on NFS and some
// FUSE disks; false when the system would not have it.
bool WithoutTheNoReplaceFlag() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  return Filtered(filter);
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
  WriteFile(folder.File("ADV_13122026.TXT.~breltpay-0a1b2c.replaced"), "earlier of the 13th\r\n");
  WriteFile(folder.File("ADV_12122026.TXT"), "new of the 12th\r\n");
  WriteFile(folder.File("ADV_12122026.TXT.~breltpay-abcdef.replaced"), "earlier of the 12th\r\n");
  WriteFile(folder.File("ADV_14122026.TXT.~breltpay-00ff00"), "unfin");
  WriteFile(folder.File("ADV_14122026.TXT.~breltpay-99aa99.replaced"), "");  // its name holds a folder
  QDir(folder.Path()).mkdir("ADV_14122026.TXT");
  // Not a stopped run's of this file: another file's, a clerk's copies, a
  // name that only looks like one.
  WriteFile(folder.File("CP39_13122026.TXT.~breltpay-123456"), "cp39");
  WriteFile(folder.File("ADV_13122026.TXT.bak"), "copy");
  WriteFile(folder.File("ADV_13122026.TXT.~breltpay-12345g"), "look-alike");
  WriteFile(folder.File("ADV_13122026.TXT.~breltpay-1234567"), "look-alike");

  const std::vector<StoppedRunFile> found = winenv::ClearStoppedRuns(folder.File("ADV_15122026.TXT"));

  EXPECT_EQ(Found(found), (QStringList{
                              "ADV_12122026.TXT.~breltpay-abcdef.replaced beside ADV_12122026.TXT: earlier, removed",
                              "ADV_13122026.TXT.~breltpay-0a1b2c.replaced beside ADV_13122026.TXT: earlier, put back",
                              "ADV_14122026.TXT.~breltpay-00ff00 beside ADV_14122026.TXT: unfinished, removed",
                              "ADV_14122026.TXT.~breltpay-99aa99.replaced beside ADV_14122026.TXT: earlier, removed",
                          }));
  EXPECT_EQ(FilesIn(folder.Path()),
            (QStringList{"ADV_12122026.TXT", "ADV_13122026.TXT", "ADV_13122026.TXT.bak",
                         "ADV_13122026.TXT.~breltpay-1234567", "ADV_13122026.TXT.~breltpay-12345g", "ADV_14122026.TXT",
                         "CP39_13122026.TXT.~breltpay-123456"}));
  EXPECT_EQ(Read(folder.File("ADV_12122026.TXT")), "new of the 12th\r\n");
  EXPECT_EQ(Read(folder.File("ADV_13122026.TXT")), "earlier of the 13th\r\n");
  EXPECT_TRUE(winenv::ClearStoppedRuns(folder.File("ADV_15122026.TXT")).empty());
}

// A clerk dates copies with six digits, and names a file without an
// extension: none of these is a stopped run's, however near its name comes
// to the written file's; neither is a pipe or a link that bears the mark.
TEST(StoppedRuns, LeavesTheClerksCopiesPipesAndLinksAlone) {
  TempFolder folder;
  const QStringList clerks{"ADV_13112026.TXT.131126",       "ADV_13112026.TXT.00ff00",
                           "ADV_13122026.TXT.261212",       "ADV_13112026.TXT.261212.replaced",
                           "ADV_13112026.TXT.123456.replaced", "EPFFORM.102026",
                           "EPFFORM.112026"};
  for (const QString& name : clerks) WriteFile(folder.File(name), name.toUtf8() + " of the clerk\r\n");
  WriteFile(folder.File("elsewhere"), "a file elsewhere\r\n");
  ASSERT_EQ(::mkfifo(QFile::encodeName(folder.File("ADV_13112026.TXT.~breltpay-0a0a0a")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(folder.File("elsewhere"), folder.File("ADV_13112026.TXT.~breltpay-0b0b0b.replaced")));

  for (const char* target : {"ADV_13112026.TXT", "EPFFORM"})
    EXPECT_TRUE(winenv::ClearStoppedRuns(folder.File(target)).empty()) << target;

  EXPECT_EQ(QDir(folder.Path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(),
            clerks.size() + 3);
  for (const QString& name : clerks) EXPECT_EQ(Read(folder.File(name)), name.toUtf8() + " of the clerk\r\n") << name.toStdString();
  EXPECT_EQ(Read(folder.File("elsewhere")), "a file elsewhere\r\n");
  EXPECT_TRUE(QFileInfo(folder.File("ADV_13112026.TXT.~breltpay-0b0b0b.replaced")).isSymLink());
  EXPECT_FALSE(QFile::exists(folder.File("ADV_13112026.TXT")));
}

// Another user's temporary file that this user may not open may be a write
// of theirs still running: it is left alone, byte for byte. Run as root,
// the clearing runs in a child that is the user "nobody".
TEST(StoppedRuns, LeavesAFileItMayNotOpen) {
  TempFolder folder;
  const QString target = folder.File("SOCSO_June_2026_1.txt");
  const QString theirs = target + ".~breltpay-5e5e5e";
  WriteFile(theirs, "their file, still being written\r\n");
  ASSERT_TRUE(QFile::setPermissions(theirs, QFile::Permissions()));
  ASSERT_TRUE(QFile::setPermissions(folder.Path(), QFile::Permissions(0x7777)));
  // Not run as root, this user may not open a file of no rights either.
  const auto clear = [&] { return static_cast<int>(winenv::ClearStoppedRuns(target).size()); };
  const std::optional<int> asNobody = AsNobody(clear);
  const int found = asNobody ? *asNobody : clear();
  ASSERT_GE(found, 0) << "could not become the user nobody";
  EXPECT_EQ(found, 0);
  ASSERT_TRUE(QFile::setPermissions(theirs, QFile::ReadOwner | QFile::WriteOwner));
  EXPECT_EQ(Read(theirs), "their file, still being written\r\n");
}

// On a disk that takes no second names, the file replaced is copied aside.
// A run killed while it copies leaves a part of a copy that is made as every
// file a run leaves, so that the same user's next run deals with it. Run as
// root, both runs are the user nobody's, to whom a file only root may read
// would be lost for good.
TEST(StoppedRuns, APartOfACopyAsideIsDealtWithByTheNextRun) {
  TempFolder folder;
  const QString target = folder.File("CP39.TXT");
  WriteFile(target, "OLD\r\n");
  ASSERT_TRUE(QFile::setPermissions(target, QFile::Permissions(0x6666)));
  ASSERT_TRUE(QFile::setPermissions(folder.Path(), QFile::Permissions(0x7777)));
  // 0: done; 1: no run stopped while it copied; 2: the system keeps second names;
  // 3: the leftovers were not all removed.
  const auto runs = [&] {
    const pid_t stopped = ::fork();
    if (stopped == 0) {
      if (!WithoutSecondNames()) ::_exit(2);
      winenv::WatchFileSteps([](const QString& step) {
        if (step == "copy begun") ::_exit(0);
      });
      winenv::AgreeToReplace(target);
      PendingFile file(target);
      if (file.Open() && file.File().write("NEW\r\n") == 5 && file.Sync()) file.PutInPlace();
      ::_exit(1);
    }
    int status = 0;
    if (::waitpid(stopped, &status, 0) != stopped || !WIFEXITED(status)) return 1;
    if (WEXITSTATUS(status) != 0) return WEXITSTATUS(status);
    const std::vector<StoppedRunFile> found = winenv::ClearStoppedRuns(target);
    for (const StoppedRunFile& file : found)
      if (file.done != StoppedRunFile::Done::Removed) return 3;
    return found.size() == 2 && FilesIn(folder.Path()) == QStringList{"CP39.TXT"} ? 0 : 3;
  };
  const std::optional<int> asNobody = AsNobody(runs);
  const int result = asNobody ? *asNobody : runs();
  if (result == 2) GTEST_SKIP() << "this system will not take second names away from a process";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Read(target), "OLD\r\n");
}

// Two writes of one file at once: the temporary and aside files of the one
// still running are not a stopped run's, and the other leaves them be.
TEST(StoppedRuns, LeavesTheFilesOfAWriteStillRunning) {
  TempFolder folder;
  const QString target = folder.File("RHB.csv");
  WriteFile(target, "OLD\r\n");
  winenv::AgreeToReplace(target);
  PendingFile running(target);
  Written(running, "NEW\r\n");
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
    winenv::AgreeToReplace(target);
    PendingFile file(target);
    Written(file, "NEW\r\n");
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
    if (!c.folder) { EXPECT_EQ(Read(target), "OLD\r\n"); }
  }
}

// ------------------------------------------- only what the clerk agreed to

// The file at the name when the file is put in place is replaced only when
// it is the one the clerk agreed to replace, unchanged; anything else that
// came to the name is refused and left as it stands, and the new file goes.
TEST(PendingFile, ReplacesOnlyTheFileTheClerkAgreedToReplace) {
  struct Case {
    const char* what;
    const char* before;      // at the name when the clerk is asked; nullptr: none
    bool agreed;             // the clerk was asked and agreed
    const char* meanwhile;   // saved at the name after that; nullptr: nothing
    const char* refusal;     // nullptr: put in place
  };
  const char* kAppeared = "a file of that name was saved there after the name was chosen, and it is not replaced";
  const Case cases[] = {
      {"no file, none saved meanwhile", nullptr, false, nullptr, nullptr},
      {"the file agreed to", "OLD\r\n", true, nullptr, nullptr},
      {"a file saved where there was none", nullptr, false, "ANOTHER CLERK'S\r\n", kAppeared},
      {"a file saved where there was none, the clerk asked", nullptr, true, "ANOTHER CLERK'S\r\n", kAppeared},
      {"a file never asked about", "OLD\r\n", false, nullptr, kAppeared},
      {"the file agreed to, replaced by another", "OLD\r\n", true, "ANOTHER CLERK'S\r\n",
       "the file of that name changed after it was agreed to replace it, and it is not replaced"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const QString target = folder.File("SOCSO_June_2026_1.txt");
    if (c.before) WriteFile(target, c.before);
    if (c.agreed) winenv::AgreeToReplace(target);
    {
      PendingFile file(target);
      Written(file, "NEW\r\n");
      if (c.meanwhile) {
        const QString other = folder.File("other");
        WriteFile(other, c.meanwhile);
        ASSERT_TRUE(QFile::rename(other, target) || (QFile::remove(target) && QFile::rename(other, target)));
      }
      EXPECT_EQ(file.PutInPlace(), c.refusal == nullptr);
      EXPECT_EQ(file.Refused(), c.refusal != nullptr);
      if (c.refusal) {
        EXPECT_EQ(file.ErrorString(), c.refusal);
      } else {
        file.Keep();
      }
    }
    const QByteArray expected = c.refusal ? QByteArray(c.meanwhile ? c.meanwhile : c.before) : "NEW\r\n";
    EXPECT_EQ(Read(target), expected);
    EXPECT_EQ(FilesIn(folder.Path()), QStringList{"SOCSO_June_2026_1.txt"});
  }
}

// A file of another user that this user may not write is refused as a
// read-only one is, though the folder lets anyone rename over it.
TEST(PendingFile, RefusesAnotherUsersFileThisUserMayNotWrite) {
  TempFolder folder;
  const QString target = folder.File("Payroll_ORG123_31122022_.csv");
  WriteFile(target, "another user's file\r\n");
  ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::ReadOther));
  ASSERT_TRUE(QFile::setPermissions(folder.Path(), QFile::Permissions(0x7777)));
  const std::optional<int> refused = AsNobody([&] {
    winenv::AgreeToReplace(target);
    PendingFile file(target);
    if (PendingFile::Refusal(target) != "the file of that name is read-only") return 1;
    if (file.Open()) return 2;
    return file.ErrorString() == "the file of that name is read-only" ? 0 : 3;
  });
  if (!refused) GTEST_SKIP() << "only root can make a file of another user for this test";
  EXPECT_EQ(*refused, 0);
  EXPECT_EQ(Read(target), "another user's file\r\n");
  EXPECT_EQ(FilesIn(folder.Path()), QStringList{"Payroll_ORG123_31122022_.csv"});
}

// A change undone after another file took the name: that file stays as it
// is, and the file replaced stays aside, not put over it.
TEST(PendingFile, UndoesOnlyWhileTheNameHoldsItsOwnFile) {
  for (const bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "a file replaced" : "a first file");
    TempFolder folder;
    const QString target = folder.File("CP39.TXT");
    if (replaced) WriteFile(target, "OLD\r\n");
    PendingFile file(target);
    PlacedThenNameTaken(file, folder);

    EXPECT_EQ(file.Undo(), PendingFile::Undone::NameTaken);
    EXPECT_EQ(file.ErrorString(), "another file holds its name by now");
    EXPECT_EQ(Read(target), "ANOTHER RUN'S\r\n");
    if (replaced) {
      EXPECT_EQ(Read(file.Aside()), "OLD\r\n");
    }
  }
}

// On a disk that refuses to rename without replacing, and on one that takes
// no second names either: a replaced file whose name another file took is
// still kept under a name of its own, and a stopped run's earlier file is
// still put back where its name holds no file, and removed where it holds
// one. The disk's refusal is that of a thread of this test alone.
TEST(PendingFile, KeepsAndPutsBackOnADiskThatRefusesToRenameWithoutReplacing) {
  struct Disk {
    const char* what;
    bool secondNames;
  };
  for (const Disk disk : {Disk{"second names taken", true}, Disk{"no second names", false}}) {
    SCOPED_TRACE(disk.what);
    TempFolder folder;
    const QString replaced = folder.File("CP39.TXT");
    const QString empty = folder.File("EPFORMA");
    const QString taken = folder.File("RHB.csv");
    WriteFile(replaced, "OLD\r\n");
    WriteFile(empty + ".~breltpay-0a1b2c.replaced", "EARLIER\r\n");
    WriteFile(taken + ".~breltpay-3d4e5f.replaced", "EARLIER\r\n");
    WriteFile(taken, "THE CLERK'S\r\n");
    bool refusing = true;
    std::optional<PendingFile::Undone> undone;
    QString keptAs;
    QStringList cleared;
    std::thread([&] {
      if (!WithoutTheNoReplaceFlag() || (!disk.secondNames && !WithoutSecondNames())) {
        refusing = false;
        return;
      }
      const QByteArray scratch = QFile::encodeName(folder.File("scratch"));
      ASSERT_EQ(::renameat2(AT_FDCWD, scratch.constData(), AT_FDCWD, scratch.constData(), RENAME_NOREPLACE), -1);
      ASSERT_EQ(errno, EINVAL);
      PendingFile file(replaced);
      PlacedThenNameTaken(file, folder);
      undone = file.Undo();
      keptAs = file.Aside();
      cleared = Found(winenv::ClearStoppedRuns(empty)) + Found(winenv::ClearStoppedRuns(taken));
    }).join();
    if (!refusing) GTEST_SKIP() << "this system will not refuse a thread's renames";

    EXPECT_EQ(undone, PendingFile::Undone::NameTaken);
    EXPECT_TRUE(QFileInfo(keptAs).fileName().startsWith("CP39.TXT.kept-")) << keptAs.toStdString();
    EXPECT_EQ(Read(keptAs), "OLD\r\n");
    EXPECT_EQ(Read(replaced), "ANOTHER RUN'S\r\n");
    EXPECT_EQ(cleared, (QStringList{"EPFORMA.~breltpay-0a1b2c.replaced beside EPFORMA: earlier, put back",
                                    "RHB.csv.~breltpay-3d4e5f.replaced beside RHB.csv: earlier, removed"}));
    EXPECT_EQ(Read(empty), "EARLIER\r\n");
    EXPECT_EQ(Read(taken), "THE CLERK'S\r\n");
    EXPECT_EQ(FilesIn(folder.Path()),
              (QStringList{"CP39.TXT", QFileInfo(keptAs).fileName(), "EPFORMA", "RHB.csv"}));
  }
}

// Two runs put files of one name in place at once, neither asked about a
// file (there was none): one is put in place whole, the other refused.
TEST(PendingFile, OfTwoRunsOnANewNameOnlyOneIsPutInPlace) {
  for (int round = 0; round < 20; ++round) {
    TempFolder folder;
    const QString target = folder.File("RHB.csv");
    std::latch written(2);
    std::atomic<int> placed = 0;
    std::atomic<int> refused = 0;
    const auto run = [&](const QByteArray& content) {
      PendingFile file(target);
      if (!file.Open()) return;
      file.File().write(content);
      file.Sync();
      written.arrive_and_wait();
      if (file.PutInPlace()) {
        file.Keep();
        ++placed;
      } else if (file.Refused()) {
        ++refused;
      }
    };
    const QByteArray first(100000, 'A');
    const QByteArray second(100000, 'B');
    std::thread one(run, first);
    std::thread two(run, second);
    one.join();
    two.join();
    ASSERT_EQ(placed.load(), 1) << "round " << round;
    ASSERT_EQ(refused.load(), 1) << "round " << round;
    const QByteArray held = Read(target);
    EXPECT_TRUE(held == first || held == second);
    EXPECT_EQ(FilesIn(folder.Path()), QStringList{"RHB.csv"});
  }
}

}  // namespace
