#pragma once

#include <QString>

namespace SystemFunction {

// Replaces "Temp.mdb" in the temporary-data folder (a Windows path) with a
// copy of the template "TempDB.mdb" beside it. Running programs share that
// file, so the reset first takes the lock "Temp.mdb.lock" beside it and keeps
// it for the rest of the run: another program that holds it is using
// "Temp.mdb", which is then left alone. So is a working copy that another
// connection has open (another tool reading the data source "Temp"). The
// copy is written under a scratch name of this process and renamed over the
// working copy, so a failed copy leaves the old file whole; the old copy's
// journal files go with it.
// Returns "" on success, else why it failed.
QString ResetTemporaryDatabase(const QString& tempDataPath);

}  // namespace Launcher
