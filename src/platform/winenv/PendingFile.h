#pragma once

#include <QFile>
#include <QString>

namespace winenv {

// A file written under a temporary name beside its target and put in place
// of the target only once it is complete. Putting it in place keeps the file
// it replaces aside until the change is kept, so that the change can still
// be undone: the new file taken away and the old one put back. A file never
// put in place is removed when the object goes.
class PendingFile {
 public:
  // How an undo ended.
  enum class Undone {
    Fully,              // the new file is gone, the one it replaced (if any) is back
    NewFileStays,       // the new file could not be removed: it stays in place
    ReplacedLeftAside,  // the new file is gone, but the old one stays under Aside()
  };

  explicit PendingFile(const QString& target);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // Creates the temporary file; false when it cannot be.
  bool Open();
  // Where the content is written.
  QFile& File() { return file_; }
  // What was written is on the disk, flushed and synced; false when not.
  bool Sync();
  // Closes the file and renames it to the target, the target's own file
  // (if any) renamed aside first. False when it cannot be: then nothing
  // was moved.
  bool PutInPlace();
  // The file put in place stays; the one it replaced goes.
  void Keep();
  // The file put in place goes and the one it replaced comes back.
  Undone Undo();

  const QString& Target() const { return target_; }
  // Whether putting the file in place replaced a file.
  bool Replaced() const { return !aside_.isEmpty(); }
  // Where the replaced file is kept until Keep() or Undo().
  const QString& Aside() const { return aside_; }
  // Why the last step failed, in the system's words.
  const QString& ErrorString() const { return error_; }

 private:
  QString target_;
  QFile file_;
  QString aside_;
  bool placed_ = false;
  QString error_;
};

}  // namespace winenv
