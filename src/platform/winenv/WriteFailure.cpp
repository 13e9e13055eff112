/*
 * Turns a failed write into words for the user. The disk counts as full when the system text says
 * so, or when the file's disk has fewer free bytes than needed.
 */
#include "platform/winenv/WriteFailure.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace winenv {

QString WriteFailure(const QString& path, qint64 bytes, const QString& systemText) {
  const QStorageInfo disk(QFileInfo(path).absolutePath());
  // For example, 4096 bytes needed with 1000 free counts as full even when the system text is
  // "Unknown error".
  const bool full = systemText.contains(QLatin1String("No space left"), Qt::CaseInsensitive) ||
                    (disk.isValid() && disk.bytesAvailable() < bytes);
  if (full)
    return QStringLiteral("the disk is full (the file needs %1 bytes, %2 bytes are free on %3)")
        .arg(bytes)
        .arg(disk.isValid() ? disk.bytesAvailable() : 0)
        .arg(disk.isValid() ? disk.rootPath() : QFileInfo(path).absolutePath());
  if (systemText.isEmpty() || systemText == QLatin1String("Unknown error"))
    return QStringLiteral("the system gave no reason");
  return systemText;
}

}  // namespace winenv
