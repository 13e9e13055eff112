#pragma once

#include <QString>

namespace forms {

// Opening a written file in the program the desktop uses for it, judged by
// what the desktop's opener program reports rather than by its start alone:
// an opener that finds no program for the file starts, then ends saying so.
namespace FileOpener {

// The desktop's opener program on the search path ("xdg-open"); empty when
// this machine has none.
QString DesktopOpener();

// Runs opener on path and waits up to waitMilliseconds for its report. ""
// when it ended saying it opened the file (exit code 0) or still runs then
// (an opener that waits for the program it started); otherwise what
// happened, as the clerk is told it after "It could not be opened: ": no
// opener, an opener that could not be started, that stopped, or the failure
// it reported. An opener still running is left to run on, its output
// discarded.
QString Open(const QString& opener, const QString& path, int waitMilliseconds);

}  // namespace FileOpener
}  // namespace forms
