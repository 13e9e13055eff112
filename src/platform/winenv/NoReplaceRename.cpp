#include "platform/winenv/NoReplaceRename.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>

namespace winenv {
namespace {

// The answers of a disk that does not do what was asked at all, as opposed
// to one that refused it for this file.
bool NotDoneByTheDisk(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// A disk that takes no second names answers EPERM (or does not know the call).
bool NoSecondNames(int error) { return error == EPERM || NotDoneByTheDisk(error); }

}  // namespace

int RenameWithoutReplacing(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) return 0;
  if (!NotDoneByTheDisk(errno)) return errno;
  if (::link(source.constData(), target.constData()) == 0) {
    // The file is at `to` whatever becomes of its first name.
    ::unlink(source.constData());
    return 0;
  }
  if (!NoSecondNames(errno)) return errno;
  struct stat held {};
  if (::lstat(target.constData(), &held) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return std::rename(source.constData(), target.constData()) == 0 ? 0 : errno;
}

}  // namespace winenv
