#pragma once

#include <QSaveFile>
#include <QString>

namespace diskfiles {

class FixedWidthRecord;

// A statutory or bank file being written: its records go to a temporary file
// beside the target, which replaces the target only at Commit. Until then the
// target is untouched; an output dropped without Commit (an error on the way)
// removes its temporary file and leaves nothing. Failures are DiskFileErrors
// that name the file.
class StatutoryFileOutput {
 public:
  // path: a path of this machine.
  explicit StatutoryFileOutput(const QString& path);
  StatutoryFileOutput(const StatutoryFileOutput&) = delete;
  StatutoryFileOutput& operator=(const StatutoryFileOutput&) = delete;

  // Writes the record as one line, ended by CR LF.
  void Write(const FixedWidthRecord& record);
  // Writes the record with no line end: a file whose last line is left open.
  void WriteUnended(const FixedWidthRecord& record);
  // The records so far start on their way to the disk while the caller
  // goes on (storing what goes with the file): Commit's sync then waits less.
  void BeginWriteBack();
  // Puts the complete file in place of the target.
  void Commit();

 private:
  void Put(const QByteArray& bytes);
  [[noreturn]] void Fail(const QString& what);

  QSaveFile file_;
  qint64 bytes_ = 0;  // what the records hold so far
};

}  // namespace diskfiles
