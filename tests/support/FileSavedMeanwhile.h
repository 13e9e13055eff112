#pragma once

#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <utility>

#include "platform/db/Connection.h"

// Another clerk's file saved at a name while the object lives, at the moment
// the connection first writes a row: for a writer, after the clerk was asked
// about the name and while what goes with the file is being stored, before
// the file is put in place.
class FileSavedMeanwhile {
 public:
  FileSavedMeanwhile(db::Connection& connection, QString path, QByteArray bytes)
      : handle_(connection.Handle()), path_(std::move(path)), bytes_(std::move(bytes)) {
    sqlite3_update_hook(handle_, &FileSavedMeanwhile::Save, this);
  }
  ~FileSavedMeanwhile() { sqlite3_update_hook(handle_, nullptr, nullptr); }
  FileSavedMeanwhile(const FileSavedMeanwhile&) = delete;
  FileSavedMeanwhile& operator=(const FileSavedMeanwhile&) = delete;

 private:
  static void Save(void* context, int, const char*, const char*, sqlite3_int64) {
    auto* self = static_cast<FileSavedMeanwhile*>(context);
    QFile file(self->path_);
    if (!file.exists() && file.open(QIODevice::WriteOnly)) file.write(self->bytes_);
  }

  sqlite3* handle_;
  QString path_;
  QByteArray bytes_;
};
