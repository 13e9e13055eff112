#include "platform/winenv/PendingFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/winenv/FileSteps.h"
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

// Holds the lock of the target's folder for as long as it lives, so that
// runs putting files of one folder in place go one at a time. A folder this
// run cannot open is not locked: the steps then go unguarded, as before.
class FolderLock {
 public:
  explicit FolderLock(const QString& target)
      : descriptor_(::open(Native(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor_ >= 0) ::flock(descriptor_, LOCK_EX);
  }
  ~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

void Release(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

// A second name of the file, or a copy under it where the disk takes no
// second names; the system's words when neither could be made.
QString SecondName(const QString& path, const QString& second) {
  if (::link(Native(path).constData(), Native(second).constData()) == 0) return {};
  std::error_code error;
  std::filesystem::copy_file(Native(path).toStdString(), Native(second).toStdString(), error);
  if (!error) return {};
  if (error != std::errc::file_exists) ::unlink(Native(second).constData());  // a part of a copy
  return QString::fromStdString(error.message());
}

}  // namespace

PendingFile::PendingFile(const QString& target) : target_(target) {}

QString PendingFile::Refusal(const QString& target) {
  const QFileInfo info(target);
  if (info.isDir()) return QStringLiteral("a folder has that name");
  // A file of another user that this one may not write is read-only to
  // this user, though the folder would let it be renamed over.
  if (info.exists() &&
      (!(info.permissions() & QFileDevice::WriteOwner) || ::access(Native(target).constData(), W_OK) != 0))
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
    asideLock_ = ::open(Native(aside).constData(), O_RDONLY | O_CLOEXEC);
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
  const FolderLock folder(target_);
  if (FileAtName::Of(target_) != own_) {
    error_ = QStringLiteral("another file holds its name by now");
    return Undone::NameTaken;
  }
  if (Replaced()) {
    if (std::rename(Native(aside_).constData(), Native(target_).constData()) != 0) {
      error_ = SystemText(errno);
      return Undone::NewFileStays;
    }
    FileStepDone(QStringLiteral("put back"));
    Release(asideLock_);
    aside_.clear();
  } else {
    if (::unlink(Native(target_).constData()) != 0) {
      error_ = SystemText(errno);
      return Undone::NewFileStays;
    }
    FileStepDone(QStringLiteral("taken away"));
  }
  placed_ = false;
  file_.setFileName(QString());
  return Undone::Fully;
}

}  // namespace winenv
