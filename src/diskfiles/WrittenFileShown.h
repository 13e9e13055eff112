#pragma once

#include <QString>

// The end of a run that writes a file the clerk looks at next: the file is
// opened in the program the desktop uses for it, and the message that ends
// the run names the file (WrittenTo) and says what kept it from being
// opened, so that the clerk knows to open it by hand rather than wait for
// it. The file is opened first, so that the one message can
// say how that went.
namespace diskfiles {

void ShowWrittenFile(const QString& message, const QString& path, int style, const QString& title = {});

}  // namespace diskfiles
