#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace forms {
class CommonDialog;
}

// The path a clerk chooses in a save dialog, asked about what it would
// replace only once the stopped runs beside it are dealt with: the clearing
// never puts an earlier file back under a name the clerk has already
// chosen, and the clerk is asked about whatever stands there.
namespace diskfiles {

// Shows a save dialog that asks nothing before replacing, proposing the
// path refused last (its own proposal when none was); the path chosen, ""
// when cancelled.
using SaveDialog = std::function<QString(const QString& refused)>;

// The files written for a chosen path: the path and those beside it.
using FilesOfPath = std::function<QStringList(const QString& path)>;

// What stopped runs left beside the files of the path the dialog proposes
// is dealt with before the dialog shows; then the dialog is shown until it
// is cancelled ("") or the clerk may write the chosen path's files
// (MayReplace, one question under the title for all of them). No shows the
// dialog again, proposing the path refused. Without `files`, a path is its
// one file.
QString ChooseSavePath(const SaveDialog& dialog, const QString& proposed, const QString& title,
                       const FilesOfPath& files = {});

// The same through a screen's save dialog, proposing the path it holds as
// its file name; a cancel is the dialog's own (its cancel error, when set).
QString ChooseSavePath(forms::CommonDialog& dialog, const QString& title);

}  // namespace diskfiles
