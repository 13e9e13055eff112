/*
 * Clears what stopped runs left beside the proposed path's files, then shows the dialog until it
 * is cancelled or MayReplace allows every file of the chosen path. The CommonDialog overload
 * adapts a screen's dialog to this, proposing a refused path again.
 */
#include "diskfiles/SavePath.h"

#include <QFileInfo>

#include "diskfiles/WrittenFile.h"
#include "platform/forms/CommonDialog.h"
#include "platform/winenv/WinEnv.h"

namespace diskfiles {

QString ChooseSavePath(const SaveDialog& dialog, const QString& proposed, const QString& title,
                       const FilesOfPath& files) {
  const auto filesOf = [&files](const QString& path) { return files ? files(path) : QStringList{path}; };
  ClearStoppedRuns(filesOf(proposed), title);
  QString path;
  do {
    // An empty path on the first show leaves the dialog its own proposal.
    path = dialog(path);
    if (path.isEmpty()) return {};
  } while (!MayReplace(filesOf(path), title));
  return path;
}

QString ChooseSavePath(forms::CommonDialog& dialog, const QString& title) {
  const auto show = [&dialog](const QString& refused) {
    if (!refused.isEmpty()) {
      dialog.SetInitDir(QFileInfo(refused).absolutePath());
      dialog.SetFileName(refused);
    }
    dialog.ShowSave();
    return winenv::MapPath(dialog.FileName());
  };
  return ChooseSavePath(show, winenv::MapPath(dialog.FileName()), title);
}

}  // namespace diskfiles
