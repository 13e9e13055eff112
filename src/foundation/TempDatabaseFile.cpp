#include "foundation/TempDatabaseFile.h"

#include <QCoreApplication>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "platform/db/DatabaseInUse.h"
#include "platform/winenv/FileLock.h"
#include "platform/winenv/WinEnv.h"

namespace SystemFunction {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const QString& windowsPath) { return fs::path(winenv::MapPath(windowsPath).toStdString()); }

fs::path WithSuffix(fs::path path, const std::string& suffix) {
  path += suffix;
  return path;
}

// The lock this run holds on the working copy it reset, kept until the
// program ends.
std::optional<winenv::FileLock>& HeldLock() {
  static std::optional<winenv::FileLock> lock;
  return lock;
}

// Takes the working copy's lock for this run; "" when it holds it, else why not.
QString TakeLock(const fs::path& target) {
  const QString lockPath = QString::fromStdString(WithSuffix(target, ".lock").string());
  std::optional<winenv::FileLock>& held = HeldLock();
  if (held && held->Path() == lockPath) return {};
  held.reset();
  try {
    held = winenv::FileLock::TryExclusive(lockPath);
  } catch (const std::runtime_error& error) {
    return QString::fromStdString(error.what());
  }
  if (held) return {};
  return QStringLiteral("another running report uses %1 (it holds %2).")
      .arg(QString::fromStdString(target.string()), lockPath);
}

}  // namespace

QString ResetTemporaryDatabase(const QString& tempDataPath) {
  const fs::path source = PathOf(tempDataPath + "TempDB.mdb");
  const fs::path target = PathOf(tempDataPath + "Temp.mdb");
  // A scratch name of this process: programs started together never write
  // the same scratch file.
  const fs::path scratch = WithSuffix(target, "." + std::to_string(QCoreApplication::applicationPid()) + ".new");
  std::error_code error;
  if (!fs::is_regular_file(source, error))
    return QStringLiteral("The template %1 does not exist.").arg(QString::fromStdString(source.string()));
  if (const QString locked = TakeLock(target); !locked.isEmpty()) return locked;
  fs::copy_file(source, scratch, fs::copy_options::overwrite_existing, error);
  // Another tool with the old copy open would go on reading it (and its
  // journal) after the rename, and what it wrote there would be lost: the
  // old copy stays while anyone holds it. It is tested just before the
  // rename, so that little can happen between the two.
  const bool held = !error && db::IsOpenElsewhere(QString::fromStdString(target.string()));
  if (!error && !held) fs::rename(scratch, target, error);
  if (error || held) {
    std::error_code ignored;
    fs::remove(scratch, ignored);
    return held ? QStringLiteral("%1 is in use by another program.").arg(QString::fromStdString(target.string()))
                : QString::fromStdString(error.message());
  }
  // No other run uses the old copy (this run holds the lock), so its
  // journal files are stale and would be read into the new copy.
  for (const char* journal : {"-wal", "-shm", "-journal"}) fs::remove(WithSuffix(target, journal), error);
  return {};
}

}  // namespace SystemFunction
