#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>

// The file an output writes to the desktop under a name that starts with
// the prefix (CP39 and zakat), or else to the path the clerk is asked for
// (the chooser's files): its lines, none when it writes none. Earlier files
// of the prefix and the path are removed first, so a refusal reads as none.
inline QStringList WrittenLines(const QString& desktopPath, const QString& prefix, const QString& path,
                                const std::function<void()>& output) {
  const QDir desktop(desktopPath);
  for (const QString& old : desktop.entryList({prefix + "*"}, QDir::Files)) QFile::remove(desktop.filePath(old));
  QFile::remove(path);
  output();
  const QStringList files = desktop.entryList({prefix + "*"}, QDir::Files);
  QFile file(files.size() == 1 ? desktop.filePath(files.first()) : path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
}
