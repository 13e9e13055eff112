#pragma once

#include <QFile>
#include <QString>

#include "platform/winenv/FileAtName.h"

namespace winenv {

// A file written under a temporary name beside its target and put in place
// of the target only once it is complete. Putting it in place keeps the file
// it replaces aside (a second name of it, or a copy) until the change is
// kept, so that the change can still be undone: the new file taken away and
// the old one put back. The target's name holds the earlier file or the new
// one at every moment; a run stopped on the way leaves at most its
// temporary or aside file, which ClearStoppedRuns deals with. A file never
// put in place is removed when the object goes. While the object holds its
// temporary or aside file it holds a lock on it, so that another run takes
// neither for a stopped run's.
//
// Only a file the clerk agreed to replace is replaced (AgreeToReplace, taken
// when the file is put in place): a file that came to the name after the clerk was
// asked, or one the clerk was never asked about, is refused when the file
// would be put in place. Putting in place and undoing hold a lock on the
// folder, so that two runs putting files of one name in place go one after
// the other and the second sees the first's file; a folder another program
// holds for longer than a few seconds refuses the step (FolderLock).
class PendingFile {
 public:
  // How an undo ended.
  enum class Undone {
    Fully,         // the new file is gone, the one it replaced (if any) is back
    NewFileStays,  // the new file could not be taken away: it stays in place
    NameTaken,     // another file holds the name by now: it is left, the replaced one stays aside
  };

  explicit PendingFile(const QString& target);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Creates the temporary file; false when it cannot be, and when a folder,
  // a pipe or a device, or a file this user may not write stands at the
  // target, which is not replaced (Refusal).
  bool Open();
  // Where the content is written.
  QFile& File() { return file_; }
  // What was written is on the disk, flushed and synced; false when not.
  bool Sync();
  // Closes the file and renames it over the target in one step, the
  // target's own file (if any) kept aside first. False when it cannot be,
  // or when the target holds a file the clerk did not agree to replace or
  // one no file may replace, or another program holds the folder
  // (Refused()): then the target is as it was.
  bool PutInPlace();
  // The file put in place stays; the one it replaced goes.
  void Keep();
  // The file put in place goes and the one it replaced comes back, in one
  // step when there was one; only while the name still holds the file put
  // in place. A replaced file that does not come back is kept under a name
  // of its own beside the target (Aside()), which no clearing of stopped
  // runs takes.
  Undone Undo();

  // Why what stands at the target may not be replaced, as a save over it
  // would not be (a folder, a pipe or a device, a read-only file, another
  // user's file this user may not write); empty when it may, and when
  // nothing or a link that leads nowhere stands there. Looks only: nothing
  // at the name is opened.
  static QString Refusal(const QString& target);
  // The part of the refusal that no file opened at the path could escape,
  // read as well as written: a folder, a pipe or a device stands there.
  static QString NotAFile(const QString& path);

  const QString& Target() const { return target_; }
  // Whether putting the file in place replaced a file.
  bool Replaced() const { return !aside_.isEmpty(); }
  // Where the replaced file is kept until Keep() or Undo(), and after an
  // Undo() that could not put it back, where it stays.
  const QString& Aside() const { return aside_; }
  // Why the last step failed, in the system's words.
  const QString& ErrorString() const { return error_; }
  // Whether PutInPlace refused the name: a file the clerk did not agree to
  // replace or that no file may replace, or a folder another program holds.
  bool Refused() const { return refused_; }

 private:
  bool KeepAside();
  void DropAside();
  void KeepReplaced();

  QString target_;
  FileAtName own_;     // the file put in place, as it was put there
  bool refused_ = false;
  QFile file_;
  int fileLock_ = -1;   // holds the lock on the temporary file
  QString aside_;
  int asideLock_ = -1;  // holds the lock on the aside file
  bool placed_ = false;
  QString error_;
};

}  // namespace winenv
