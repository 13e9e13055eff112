#include "diskfiles/WrittenFile.h"

#include <QDir>
#include <QFileInfo>

#include "platform/forms/Ui.h"

namespace diskfiles {
namespace {

QString FullPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

}  // namespace

QString WrittenTo(const QString& message, const QString& path) {
  return message + QStringLiteral("\n\nThe file was written to:\n") + FullPath(path);
}

QString WrittenTo(const QString& message, const QStringList& paths) {
  if (paths.size() == 1) return WrittenTo(message, paths.front());
  QStringList lines;
  for (const QString& path : paths) lines << FullPath(path);
  return message + QStringLiteral("\n\nThe files were written to:\n") + lines.join('\n');
}

bool MayReplace(const QString& path, const QString& title) {
  if (!QFileInfo::exists(path)) return true;
  return forms::Ui::Current().MsgBox(QStringLiteral("The file %1 already exists. Replace it?").arg(FullPath(path)),
                                     forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2,
                                     title) == forms::vbYes;
}

}  // namespace diskfiles
