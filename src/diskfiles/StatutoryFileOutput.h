#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/winenv/PendingFile.h"

namespace db {
class Connection;
}

namespace diskfiles {

class FixedWidthRecord;

// A statutory or bank file being written: its records go to a temporary file
// beside the target, which replaces the target only at Commit. Until then the
// target is untouched; an output dropped without Commit (an error on the way)
// removes its temporary file and leaves nothing. Failures are DiskFileErrors
// that name the file; a write that fails is told once every record is given,
// so that the message states the size of the whole file.
class StatutoryFileOutput {
 public:
  // path: a path of this machine, whose stopped runs were dealt with
  // before the clerk was asked about it (MayReplace, ChooseSavePath). A
  // folder, a pipe or a device, or a read-only file at the path is refused
  // before anything is written. Only a file the clerk agreed to replace is
  // replaced: putting the file in place over any other, or in a folder
  // another program holds, is a FileNotReplaced, and nothing is stored.
  explicit StatutoryFileOutput(const QString& path);
  StatutoryFileOutput(const StatutoryFileOutput&) = delete;
  StatutoryFileOutput& operator=(const StatutoryFileOutput&) = delete;

  // Writes the record as one line, ended by CR LF.
  void Write(const FixedWidthRecord& record);
  // Writes the record with no line end: a file whose last line is left open.
  void WriteUnended(const FixedWidthRecord& record);
  // Writes bytes as they are: a file of another kind than records (a
  // workbook).
  void WriteBytes(const QByteArray& bytes);
  // The records so far start on their way to the disk while the caller
  // goes on (storing what goes with the file): the sync then waits less.
  void BeginWriteBack();
  // Puts the complete file in place of the target.
  void Commit();
  // Puts the complete file in place together with what `store` writes on
  // the connection (marks, payment dates, a running number): both or
  // neither. `store` runs in a transaction, the file is synced and put in
  // place (the file it replaces kept aside), then the transaction is
  // committed and the file kept aside removed. A failure before the commit reaches the caller as it is, with
  // neither the file nor the stored values left. A commit that fails takes
  // the new file away again and puts back the one it replaced: that is a
  // CommitFailure, whose text says what is on the disk (where the replaced
  // file is kept when it could not be put back) and ends with
  // `notStored`, the sentence that says what was not stored ("No employee
  // was marked as sent.").
  void CommitWith(db::Connection& connection, const std::function<void()>& store, const QString& notStored);

 private:
  void Put(const QByteArray& bytes);
  // notStored ends the message of a file that is not put in place.
  void SyncAndPutInPlace(const QString& notStored);
  // what: the failed step with "%1" for the file ("Cannot write the file \"%1\"").
  [[noreturn]] void Fail(const QString& what, const QString& systemText);
  QString TakenBack(const QString& cause, const QString& notStored);

  winenv::PendingFile file_;
  qint64 bytes_ = 0;                       // what the records hold so far
  std::optional<QString> writeFailure_;    // the system's words for the first write that failed
};

}  // namespace diskfiles
