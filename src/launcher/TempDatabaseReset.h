#pragma once

#include <QString>

namespace Launcher {

// Replaces "Temp.mdb" in the temporary-data folder (a Windows path) with a
// copy of the template "TempDB.mdb" beside it. The copy is written under a
// scratch name and then renamed over the working copy, so a failed copy
// leaves the old file whole; stale journal files of the old copy go with it.
// Returns "" on success, else why it failed.
QString ResetTemporaryDatabase(const QString& tempDataPath);

}  // namespace Launcher
