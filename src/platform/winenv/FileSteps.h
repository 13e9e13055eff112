#pragma once

#include <QString>
#include <functional>

namespace winenv {

// Each file-system call that creates, replaces or removes a file of a
// pending file (and the commit that goes with it) reports itself here once
// it is done. A test watches the steps to stop a replace after any one of
// them, as a kill would; the program watches none.
using FileStepWatch = std::function<void(const QString& step)>;

// Installs the watch; an empty one ends watching.
void WatchFileSteps(FileStepWatch watch);

// Tells the watch, if any, that the step is done.
void FileStepDone(const QString& step);

}  // namespace winenv
