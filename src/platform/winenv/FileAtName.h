#pragma once

#include <QString>
#include <QtGlobal>

namespace winenv {

// What a name holds: no file, or one file as the system knows it (its disk,
// its number there, its size and the time it was last written). Two looks at
// a name compare equal only while it holds the same file unchanged.
struct FileAtName {
  bool exists = false;
  quint64 device = 0;
  quint64 inode = 0;
  qint64 size = 0;
  qint64 writtenNs = 0;

  // What the name holds now; a link is the link itself.
  static FileAtName Of(const QString& path);

  bool operator==(const FileAtName&) const = default;
};

// The clerk agreed to replace what the name holds now: "Replace it?"
// answered Yes, or nothing stood there when the clerk chose the name. The
// agreement is kept until a pending file of that name takes it.
void AgreeToReplace(const QString& path);

// What the clerk last agreed to replace at the name, taken out: no file
// when the clerk was never asked about one.
FileAtName TakeAgreement(const QString& path);

}  // namespace winenv
