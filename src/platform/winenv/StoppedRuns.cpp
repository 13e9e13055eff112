#include "platform/winenv/StoppedRuns.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>

#include "platform/winenv/FolderLock.h"
#include "platform/winenv/NoReplaceRename.h"
#include "platform/winenv/PendingNames.h"

namespace winenv {
namespace {

QString SystemText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// The name with each run of digits as one mark: "ADV_13122026.TXT" and
// "ADV_14122026.TXT" are the same file of two days.
QString Shape(const QString& name) {
  static const QRegularExpression kDigits(QStringLiteral("[0-9]+"));
  return QString(name).replace(kDigits, QStringLiteral("#"));
}

// Holds the file's lock while it is dealt with. Only a regular file that
// this run can open and lock is a stopped run's: a running write holds its
// file's lock, another user's file this run may not open may be a write of
// theirs still running, and a pipe or a link of that name is none of ours.
// The file is opened without waiting, so that a pipe never holds this run.
class Claim {
 public:
  explicit Claim(const QString& path)
      : descriptor_(::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)) {}
  ~Claim() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Claim(const Claim&) = delete;
  Claim& operator=(const Claim&) = delete;

  bool Held() const {
    struct stat held {};
    return descriptor_ >= 0 && ::fstat(descriptor_, &held) == 0 && S_ISREG(held.st_mode) &&
           ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
  }

 private:
  int descriptor_;
};

void Remove(StoppedRunFile& found) {
  if (::unlink(Native(found.path).constData()) == 0) return;
  found.done = StoppedRunFile::Done::Failed;
  found.failure = SystemText(errno);
}

// Renames the earlier file back unless its name holds a file by then. The
// folder's lock keeps a run putting a file of that name in place from
// coming between, as renaming back may have to look before it renames.
void PutBack(StoppedRunFile& found) {
  const FolderLock folder(found.name);
  if (!folder.MayGoOn()) {
    found.done = StoppedRunFile::Done::Failed;
    found.failure = folder.Refusal();
    return;
  }
  const int error = RenameWithoutReplacing(found.path, found.name);
  if (error == 0) {
    found.done = StoppedRunFile::Done::PutBack;
    return;
  }
  if (error == EEXIST) return Remove(found);
  found.done = StoppedRunFile::Done::Failed;
  found.failure = SystemText(error);
}

}  // namespace

std::vector<StoppedRunFile> ClearStoppedRuns(const QString& target) {
  const QFileInfo targetInfo(target);
  const QDir folder = targetInfo.absoluteDir();
  const QString shape = Shape(targetInfo.fileName());
  std::vector<StoppedRunFile> found;
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name)) {
    const std::optional<pending::ParsedName> parsed = pending::Parse(entry.fileName());
    if (!parsed || Shape(parsed->target) != shape) continue;
    const Claim claim(entry.filePath());
    if (!claim.Held()) continue;
    StoppedRunFile file;
    file.path = entry.filePath();
    file.name = folder.filePath(parsed->target);
    file.kind = parsed->aside ? StoppedRunFile::Kind::Earlier : StoppedRunFile::Kind::Unfinished;
    if (file.kind == StoppedRunFile::Kind::Earlier && !QFileInfo::exists(file.name))
      PutBack(file);
    else
      Remove(file);
    found.push_back(file);
  }
  return found;
}

}  // namespace winenv
