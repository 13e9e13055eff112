#include "platform/winenv/PendingFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/winenv/FileSteps.h"
#include "platform/winenv/FolderLock.h"
#include "platform/winenv/NoReplaceRename.h"
#include "platform/winenv/PendingNames.h"

namespace winenv {
namespace {

constexpr int kNameTries = 16;

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Another run that looks for a stopped run's files holds each one's lock only
// for a moment; another program may hold the lock of the file replaced for
// as long as it likes, and that file is then kept aside unlocked.
constexpr int kLockTries = 50;
constexpr useconds_t kLockPauseUs = 10000;

bool Lock(int descriptor) {
  for (int attempt = 0; attempt < kLockTries; ++attempt) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) return false;
    ::usleep(kLockPauseUs);
  }
  return false;
}

// Locks the file open as `descriptor` (as far as it can be had) and tells
// whether `path` still names that file: another run may have taken the file
// for a stopped run's and removed it before the lock was taken. The
// descriptor is closed when not.
bool LockAsNamed(int descriptor, const QString& path) {
  Lock(descriptor);
  struct stat held {};
  struct stat named {};
  if (::fstat(descriptor, &held) == 0 && ::stat(Native(path).constData(), &named) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino)
    return true;
  ::close(descriptor);
  return false;
}

void Release(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

// A copy of the file under a new name, made as every file of a pending
// file is made (readable and writable by its owner), so that a run stopped
// while it copies leaves a file that a later run can deal with. The copy
// takes the file's mode only once it is complete. The file is opened
// without waiting: a pipe at its name never holds the run.
QString CopyAs(const QString& path, const QString& second) {
  const int from = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (from < 0) return SystemText(errno);
  struct stat held {};
  if (::fstat(from, &held) != 0 || !S_ISREG(held.st_mode)) {
    ::close(from);
    return QStringLiteral("it is not a file");
  }
  const int to = ::open(Native(second).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (to < 0) {
    const int error = errno;
    ::close(from);
    return SystemText(error);
  }
  FileStepDone(QStringLiteral("copy begun"));
  char buffer[65536];
  ssize_t got = 0;
  int error = 0;
  while ((got = ::read(from, buffer, sizeof buffer)) > 0)
    if (::write(to, buffer, static_cast<size_t>(got)) != got) break;
  if (got != 0 || ::fchmod(to, held.st_mode & 07777) != 0 || ::fsync(to) != 0) error = errno ? errno : EIO;
  ::close(from);
  ::close(to);
  if (error == 0) return {};
  ::unlink(Native(second).constData());
  return SystemText(error);
}

// A second name of the file, or a copy under it where the disk takes no
// second names; the system's words when neither could be made.
QString SecondName(const QString& path, const QString& second) {
  if (::link(Native(path).constData(), Native(second).constData()) == 0) return {};
  if (errno == EEXIST) return SystemText(errno);
  return CopyAs(path, second);
}

}  // namespace

PendingFile::PendingFile(const QString& target) : target_(target) {}

QString PendingFile::NotAFile(const QString& path) {
  const QByteArray native = Native(path);
  struct stat held {};
  if (::lstat(native.constData(), &held) != 0) return {};
  // A link is judged by what it leads to; one that leads nowhere is only a
  // name, replaced as a file is.
  if (S_ISLNK(held.st_mode) && ::stat(native.constData(), &held) != 0) return {};
  if (S_ISDIR(held.st_mode)) return QStringLiteral("a folder has that name");
  // A pipe or a device would hold the run that opens it, for ever.
  if (!S_ISREG(held.st_mode)) return QStringLiteral("something that is not a file (a pipe or a device) has that name");
  return {};
}

QString PendingFile::Refusal(const QString& target) {
  if (QString refusal = NotAFile(target); !refusal.isEmpty()) return refusal;
  const QByteArray native = Native(target);
  struct stat held {};
  if (::stat(native.constData(), &held) != 0) return {};
  // A file of another user that this one may not write is read-only to
  // this user, though the folder would let it be renamed over.
  if (!(held.st_mode & S_IWUSR) || ::access(native.constData(), W_OK) != 0)
    return QStringLiteral("the file of that name is read-only");
  return {};
}

PendingFile::~PendingFile() {
  Release(asideLock_);
  if (!placed_) {
    file_.close();
    if (!file_.fileName().isEmpty()) ::unlink(Native(file_.fileName()).constData());
  }
  Release(fileLock_);
}

bool PendingFile::Open() {
  error_ = Refusal(target_);
  if (!error_.isEmpty()) return false;
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    file_.setFileName(pending::FreeName(target_, false));
    if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      FileStepDone(QStringLiteral("created"));
      fileLock_ = ::fcntl(file_.handle(), F_DUPFD_CLOEXEC, 0);
      if (fileLock_ < 0) {
        error_ = SystemText(errno);
        file_.remove();
        file_.setFileName(QString());
        return false;
      }
      if (LockAsNamed(fileLock_, file_.fileName())) {
        // The new file keeps what the old one allowed, as a save over it would.
        if (QFileInfo::exists(target_)) file_.setPermissions(QFile::permissions(target_));
        return true;
      }
      fileLock_ = -1;
      file_.close();
      continue;
    }
    if (!QFileInfo::exists(file_.fileName())) break;
  }
  error_ = file_.errorString();
  file_.setFileName(QString());
  return false;
}

bool PendingFile::Sync() {
  if (!file_.flush()) {
    error_ = file_.errorString();
    return false;
  }
  if (::fsync(file_.handle()) != 0) {
    error_ = SystemText(errno);
    return false;
  }
  return true;
}

// The target's file gets a second name beside it, locked as this run's.
bool PendingFile::KeepAside() {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const QString aside = pending::FreeName(target_, true);
    error_ = SecondName(target_, aside);
    if (!error_.isEmpty()) return false;
    FileStepDone(QStringLiteral("kept aside"));
    aside_ = aside;
    asideLock_ = ::open(Native(aside).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    // A file this run may not read is kept aside unlocked.
    if (asideLock_ < 0 || LockAsNamed(asideLock_, aside)) return true;
    asideLock_ = -1;
    aside_.clear();
  }
  error_ = QStringLiteral("the file could not be kept aside");
  return false;
}

void PendingFile::DropAside() {
  if (::unlink(Native(aside_).constData()) == 0) FileStepDone(QStringLiteral("dropped aside"));
  Release(asideLock_);
  aside_.clear();
}

bool PendingFile::PutInPlace() {
  refused_ = false;
  file_.close();
  own_ = FileAtName::Of(file_.fileName());
  const FileAtName agreed = TakeAgreement(target_);
  const FolderLock folder(target_);
  if (!folder.MayGoOn()) {
    error_ = folder.Refusal();
    refused_ = true;
    return false;
  }
  const FileAtName standing = FileAtName::Of(target_);
  if (standing.exists && standing != agreed) {
    error_ = agreed.exists
                 ? QStringLiteral("the file of that name changed after it was agreed to replace it, and it is "
                                  "not replaced")
                 : QStringLiteral("a file of that name was saved there after the name was chosen, and it is not "
                                  "replaced");
    refused_ = true;
    return false;
  }
  // What came to the name may be what no file may replace.
  if (const QString refusal = standing.exists ? Refusal(target_) : QString(); !refusal.isEmpty()) {
    error_ = refusal;
    refused_ = true;
    return false;
  }
  if (standing.exists && !KeepAside()) return false;
  // A rename over a name replaces what it held at once.
  if (std::rename(Native(file_.fileName()).constData(), Native(target_).constData()) != 0) {
    error_ = SystemText(errno);
    if (Replaced()) DropAside();
    return false;
  }
  FileStepDone(QStringLiteral("put in place"));
  placed_ = true;
  Release(fileLock_);
  return true;
}

void PendingFile::Keep() {
  // A replaced file that cannot be removed is only a file too many.
  if (Replaced()) DropAside();
}

PendingFile::Undone PendingFile::Undo() {
  Undone undone = Undone::NewFileStays;
  {
    const FolderLock folder(target_);
    if (!folder.MayGoOn()) {
      error_ = folder.Refusal();
    } else if (FileAtName::Of(target_) != own_) {
      error_ = QStringLiteral("another file holds its name by now");
      undone = Undone::NameTaken;
    } else if (Replaced()) {
      if (std::rename(Native(aside_).constData(), Native(target_).constData()) == 0) {
        FileStepDone(QStringLiteral("put back"));
        Release(asideLock_);
        aside_.clear();
        undone = Undone::Fully;
      } else {
        error_ = SystemText(errno);
      }
    } else if (::unlink(Native(target_).constData()) == 0) {
      FileStepDone(QStringLiteral("taken away"));
      undone = Undone::Fully;
    } else {
      error_ = SystemText(errno);
    }
  }
  if (undone == Undone::Fully) {
    placed_ = false;
    file_.setFileName(QString());
  } else if (Replaced()) {
    KeepReplaced();
  }
  return undone;
}

// The replaced file could not be put back: it goes to a name of its own,
// which no later clearing of stopped runs takes, and stays there. Where no
// such name can be had it stays aside.
void PendingFile::KeepReplaced() {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const QString kept = pending::KeptName(target_);
    const int error = RenameWithoutReplacing(aside_, kept);
    if (error == 0) {
      FileStepDone(QStringLiteral("kept"));
      Release(asideLock_);
      aside_ = kept;
      return;
    }
    if (error != EEXIST) return;
  }
}

}  // namespace winenv
