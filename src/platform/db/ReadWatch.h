#pragma once

#include <QtGlobal>

namespace db {

class Connection;

// Whether a database may hold other rows than a read of it found, told
// without reading them again: begun before the read and ended after it, it
// finds the database changed once a transaction was committed on it since
// the read began by another connection (another station, another program:
// SQLite's data version), or once this connection changed a row since the
// read ended (what the read wrote itself, into tables of its own, counts
// for nothing).
class ReadWatch {
 public:
  explicit ReadWatch(Connection& connection);
  void End();
  bool Changed() const;

 private:
  Connection& connection_;
  qint64 version_;
  qint64 ownChanges_ = -1;
};

}  // namespace db
