#include "diskfiles/WrittenFile.h"

#include <QDir>
#include <QFileInfo>

#include "diskfiles/FailureText.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/FileAtName.h"
#include "platform/winenv/PendingFile.h"
#include "platform/winenv/StoppedRuns.h"

namespace diskfiles {
namespace {

QString FullPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// One line of what a stopped run left: the file, and what became of it.
QString Told(const winenv::StoppedRunFile& file) {
  using winenv::StoppedRunFile;
  const QString path = FullPath(file.path);
  const QString name = FullPath(file.name);
  if (file.done == StoppedRunFile::Done::Failed)
    return QStringLiteral("\"%1\": left as it is: %2").arg(path, Sentence(file.failure));
  if (file.kind == StoppedRunFile::Kind::Unfinished)
    return QStringLiteral("\"%1\": an unfinished file, removed.").arg(path);
  if (file.done == StoppedRunFile::Done::PutBack)
    return QStringLiteral("\"%1\": the earlier file of \"%2\", put back in its place.").arg(path, name);
  return QStringLiteral("\"%1\": the earlier file of \"%2\", removed, as \"%2\" holds a file.").arg(path, name);
}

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

void ClearStoppedRuns(const QString& path, const QString& title) {
  const std::vector<winenv::StoppedRunFile> found = winenv::ClearStoppedRuns(path);
  if (found.empty()) return;
  QStringList lines{QStringLiteral("A run that was stopped before it ended had left files beside \"%1\":")
                        .arg(FullPath(path))};
  bool failed = false;
  for (const winenv::StoppedRunFile& file : found) {
    lines << Told(file);
    failed = failed || file.done == winenv::StoppedRunFile::Done::Failed;
  }
  forms::Ui::Current().MsgBox(lines.join('\n'),
                              forms::vbOKOnly + (failed ? forms::vbExclamation : forms::vbInformation), title);
}

bool MayReplace(const QString& path, const QString& title) { return MayReplace(QStringList{path}, title); }

bool MayReplace(const QStringList& paths, const QString& title) {
  QStringList standing;
  QStringList replaceable;
  for (const QString& path : paths) {
    ClearStoppedRuns(path, title);
    // What no file may replace is refused by the write: the clerk's answer
    // could not change it.
    if (!winenv::PendingFile::Refusal(path).isEmpty()) continue;
    replaceable << path;
    // Anything at the name is asked about, a link that leads nowhere too.
    if (winenv::FileAtName::Of(path).exists) standing << FullPath(path);
  }
  const QString question =
      standing.size() == 1
          ? QStringLiteral("The file %1 already exists. Replace it?").arg(standing.front())
          : QStringLiteral("These files already exist:\n%1\nReplace them?").arg(standing.join('\n'));
  if (!standing.isEmpty() &&
      forms::Ui::Current().MsgBox(question, forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2, title) !=
          forms::vbYes)
    return false;
  for (const QString& path : replaceable) winenv::AgreeToReplace(path);
  return true;
}

}  // namespace diskfiles
