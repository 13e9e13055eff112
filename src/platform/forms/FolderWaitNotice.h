#pragma once

// While a write waits for a folder another program holds, the program says
// so: the hourglass over every window and a small notice, "Waiting for the
// folder ...", over the active window, both gone when the wait ends. The
// windows are repainted all the while (nothing the clerk types or clicks is
// taken meanwhile), so that a message box closed just before shows closed.
namespace forms {

// Has every folder wait of this program shown so.
void ShowFolderWaitsInTheWindows();

}  // namespace forms
