#pragma once

#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <utility>

#include "platform/db/Connection.h"

// A connection whose commits of writes fail while the object lives, as a
// full disk, an I/O error or a lock that outlasts the wait would make them
// fail: the engine's own commit hook turns each into a rollback. The file
// at `watched` is read at the moment of each refused commit, so that a test
// shows the commit came once that file was complete and in its place.
class FailingCommit {
 public:
  explicit FailingCommit(db::Connection& connection, QString watched = {})
      : handle_(connection.Handle()), watched_(std::move(watched)) {
    sqlite3_commit_hook(handle_, &FailingCommit::Refuse, this);
  }
  ~FailingCommit() { sqlite3_commit_hook(handle_, nullptr, nullptr); }
  FailingCommit(const FailingCommit&) = delete;
  FailingCommit& operator=(const FailingCommit&) = delete;

  int Refused() const { return refused_; }
  // What the watched file held at the last refused commit; empty when it
  // was not there.
  const QByteArray& AtCommit() const { return atCommit_; }

 private:
  static int Refuse(void* context) {
    auto* self = static_cast<FailingCommit*>(context);
    ++self->refused_;
    QFile file(self->watched_);
    self->atCommit_ = !self->watched_.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return 1;
  }

  sqlite3* handle_;
  QString watched_;
  int refused_ = 0;
  QByteArray atCommit_;
};
