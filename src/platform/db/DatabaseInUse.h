#pragma once

#include <QString>

namespace db {

// Whether another connection, of this program or of another, has the
// database file open: an exclusive lock on it is tried without waiting, as
// a file that another program holds refuses to be replaced on the suite's
// own platform. A connection in WAL mode holds the file from its opening to
// its closing, a connection of the older journal while it reads or writes.
// A missing file, or one that is no database, is held by nobody.
bool IsOpenElsewhere(const QString& databasePath);

}  // namespace db
