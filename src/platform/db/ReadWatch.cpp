/*
 * Tells whether a read may be stale. It takes SQLite's data_version when constructed and this
 * connection's total change count at End; Changed compares both with their current values.
 */
#include "platform/db/ReadWatch.h"

#include <sqlite3.h>

#include "platform/db/Connection.h"

namespace db {
namespace {

qint64 DataVersion(Connection& connection) {
  return connection.OpenNative(QStringLiteral("PRAGMA data_version")).Fields(0).toLongLong();
}

qint64 OwnChanges(const Connection& connection) { return sqlite3_total_changes64(connection.Handle()); }

}  // namespace

ReadWatch::ReadWatch(Connection& connection) : connection_(connection), version_(DataVersion(connection)) {}

void ReadWatch::End() { ownChanges_ = OwnChanges(connection_); }

bool ReadWatch::Changed() const {
  // ownChanges_ stays −1 until End, so a watch that was never ended always reports a change.
  return ownChanges_ < 0 || OwnChanges(connection_) != ownChanges_ || DataVersion(connection_) != version_;
}

}  // namespace db
