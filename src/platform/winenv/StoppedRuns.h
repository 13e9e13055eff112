#pragma once

#include <QString>
#include <vector>

namespace winenv {

// A file that a run stopped on the way (a kill, a power cut) left beside the
// file it wrote, and what was done with it.
struct StoppedRunFile {
  enum class Kind {
    Unfinished,  // the new file, not yet put in place
    Earlier,     // the file it was to replace, kept aside
  };
  enum class Done {
    Removed,
    PutBack,  // an earlier file whose name held no file, renamed back to it
    Failed,   // left as it is: `failure` says why
  };

  QString path;  // as it was found
  QString name;  // the path of the file it was beside
  Kind kind = Kind::Unfinished;
  Done done = Done::Removed;
  QString failure;
};

// Deals with what stopped writes of PendingFiles left in the target's
// folder, known by the pending files' mark (PendingNames), for the target and
// for the files named as it but for their digits (the same file of another
// day or running number): an earlier file kept aside whose name holds no
// file is put back (under the folder's lock, FolderLock: a folder another
// program holds leaves it as it is), every other such file is removed. Only regular files
// that this run can open and lock are dealt with: the files of a write
// still running, files this run may not open, pipes and links are left
// alone and not listed. In the order of their names.
std::vector<StoppedRunFile> ClearStoppedRuns(const QString& target);

}  // namespace winenv
