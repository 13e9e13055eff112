/*
 * Records what a name holds at the moment the clerk agrees to replace it, in one process-wide
 * table keyed by the cleaned absolute path and guarded by a mutex. Taking an agreement removes it
 * from the table, so each agreement is used once.
 */
#include "platform/winenv/FileAtName.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <mutex>

namespace winenv {
namespace {

// Different spellings of one path, such as "a/../b.txt" and its absolute form, give one key, so an
// agreement and its later take meet.
QString Key(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

struct Agreements {
  std::mutex lock;
  QHash<QString, FileAtName> byName;
};

Agreements& Kept() {
  static Agreements agreements;
  return agreements;
}

}  // namespace

FileAtName FileAtName::Of(const QString& path) {
  struct stat held {};
  // A failed lstat, for example when nothing is at the name, gives the default value with exists
  // false.
  if (::lstat(QFile::encodeName(path).constData(), &held) != 0) return {};
  return {true, static_cast<quint64>(held.st_dev), static_cast<quint64>(held.st_ino), static_cast<qint64>(held.st_size),
          static_cast<qint64>(held.st_mtim.tv_sec) * 1000000000 + held.st_mtim.tv_nsec};
}

void AgreeToReplace(const QString& path) {
  Agreements& agreements = Kept();
  const std::lock_guard hold(agreements.lock);
  agreements.byName.insert(Key(path), FileAtName::Of(path));
}

FileAtName TakeAgreement(const QString& path) {
  Agreements& agreements = Kept();
  const std::lock_guard hold(agreements.lock);
  // take on a missing key gives a default FileAtName, so a name never agreed to reads as no file;
  // a second agreement at one name overwrites the first.
  return agreements.byName.take(Key(path));
}

}  // namespace winenv
