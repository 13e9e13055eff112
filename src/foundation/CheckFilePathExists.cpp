/*
 * Tells whether a path, after winenv mapping, names an existing file rather than a folder.
 */
#include "foundation/CheckFilePathExists.h"

#include <QFileInfo>

#include "platform/winenv/WinEnv.h"

namespace CheckFilePathExists {

bool FilePathExists(QString path) {
  const QFileInfo target(winenv::MapPath(path));
  return target.exists() && !target.isDir();
}

}  // namespace CheckFilePathExists
