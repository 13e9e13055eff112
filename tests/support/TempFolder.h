#pragma once

#include <QDir>
#include <QTemporaryDir>

// A folder that lives as long as the test, for databases and files it writes.
class TempFolder {
 public:
  QString Path() const { return dir_.path(); }
  QString File(const QString& name) const { return QDir(dir_.path()).filePath(name); }

 private:
  QTemporaryDir dir_;
};
