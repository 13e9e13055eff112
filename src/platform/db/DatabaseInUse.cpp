#include "platform/db/DatabaseInUse.h"

#include <sqlite3.h>

#include <QFileInfo>

namespace db {

bool IsOpenElsewhere(const QString& databasePath) {
  if (!QFileInfo(databasePath).isFile()) return false;
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(databasePath.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(handle);
    return false;
  }
  // The exclusive locking mode makes the first access of a WAL database take
  // the whole file, which every other connection's shared hold refuses; with
  // no busy timeout the refusal comes at once.
  const int result =
      sqlite3_exec(handle, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(handle);
  const int primary = result & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace db
