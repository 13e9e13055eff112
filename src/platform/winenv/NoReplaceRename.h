#pragma once

#include <QString>

namespace winenv {

// Gives the file at `from` the name `to` only while `to` names nothing: a
// file that came to `to` is never replaced. 0 when done, else the system's
// error (EEXIST when `to` is taken).
//
// Where the disk refuses the system's no-replace rename (NFS and some FUSE
// disks answer EINVAL, ENOSYS or EOPNOTSUPP), the file gets `to` as a second
// name, which the system refuses with EEXIST when `to` is taken, and then
// loses `from`; a run stopped between the two leaves the file under both
// names, and the clearing of stopped runs removes the marked one, the name
// beside it holding the same file. Where the disk takes no second names
// either, `to` is looked at and the file renamed there when free: the
// callers rename either to a name just drawn at random or under the
// folder's lock (FolderLock), so that no run of this program comes between
// the look and the rename; only another program saving a file of that very
// name in that instant could lose it.
int RenameWithoutReplacing(const QString& from, const QString& to);

}  // namespace winenv
