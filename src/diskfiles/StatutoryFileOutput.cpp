#include "diskfiles/StatutoryFileOutput.h"

#include <QDir>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/FixedWidthRecord.h"
#include "diskfiles/FailureText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/winenv/FileSteps.h"
#include "platform/winenv/WriteBack.h"
#include "platform/winenv/WriteFailure.h"

namespace diskfiles {
namespace {

const QString kCannotWrite = QStringLiteral("Cannot write the file \"%1\"");

// Where the replaced file is kept, on a line of its own: the message names
// the file written too, and two long paths in one run of text read as one.
QString KeptAs(const QString& words, const QString& kept) {
  return words + QStringLiteral("\n\"%1\".\n").arg(kept);
}

}  // namespace

StatutoryFileOutput::StatutoryFileOutput(const QString& path) : file_(path) {
  if (!file_.Open()) Fail(QStringLiteral("Cannot create the file \"%1\""), file_.ErrorString());
}

// The line end follows the record rather than being joined to a copy of
// it: wide records are then never copied.
void StatutoryFileOutput::Write(const FixedWidthRecord& record) {
  Put(record.Bytes());
  Put(QByteArrayLiteral("\r\n"));
}

void StatutoryFileOutput::WriteUnended(const FixedWidthRecord& record) { Put(record.Bytes()); }

void StatutoryFileOutput::WriteBytes(const QByteArray& bytes) { Put(bytes); }

// After a write fails the records are only counted: the failure is told
// with the size the whole file needs, not the part that fitted.
void StatutoryFileOutput::Put(const QByteArray& bytes) {
  bytes_ += bytes.size();
  if (writeFailure_) return;
  QFile& file = file_.File();
  if (file.write(bytes) != bytes.size()) writeFailure_ = file.errorString();
}

void StatutoryFileOutput::BeginWriteBack() {
  if (writeFailure_) Fail(kCannotWrite, *writeFailure_);
  if (!winenv::BeginWriteBack(file_.File())) Fail(kCannotWrite, file_.File().errorString());
}

void StatutoryFileOutput::SyncAndPutInPlace(const QString& notStored) {
  if (writeFailure_) Fail(kCannotWrite, *writeFailure_);
  // The last records may still wait in the buffer, and a file put in place
  // would not show that they never reached the disk.
  if (!file_.Sync()) Fail(kCannotWrite, file_.ErrorString());
  // A failure leaves the target as it was.
  if (file_.PutInPlace()) return;
  if (file_.Refused())
    throw FileNotReplaced(QStringLiteral("The file \"%1\" was not written: %2 %3")
                              .arg(QDir::toNativeSeparators(file_.Target()), Sentence(file_.ErrorString()), notStored)
                              .trimmed());
  Fail(QStringLiteral("Cannot put the file \"%1\" in place"), file_.ErrorString());
}

void StatutoryFileOutput::Commit() {
  SyncAndPutInPlace({});
  file_.Keep();
}

void StatutoryFileOutput::CommitWith(db::Connection& connection, const std::function<void()>& store,
                                     const QString& notStored) {
  if (writeFailure_) Fail(kCannotWrite, *writeFailure_);
  db::Transaction transaction(connection);
  store();
  SyncAndPutInPlace(notStored);
  try {
    transaction.Commit();
  } catch (const db::DbError& error) {
    throw CommitFailure(TakenBack(error.Text(), notStored));
  }
  winenv::FileStepDone(QStringLiteral("stored"));
  file_.Keep();
}

// The new file goes and the one it replaced comes back; what could not be
// done of that is said, with where each file is.
QString StatutoryFileOutput::TakenBack(const QString& cause, const QString& notStored) {
  const QString target = QDir::toNativeSeparators(file_.Target());
  const bool replaced = file_.Replaced();
  const QString start =
      QStringLiteral("What goes with the file \"%1\" could not be stored: %2").arg(target, Sentence(cause));
  const winenv::PendingFile::Undone undone = file_.Undo();
  // Where the replaced file stays when it could not be put back.
  const QString kept = QDir::toNativeSeparators(file_.Aside());
  switch (undone) {
    case winenv::PendingFile::Undone::Fully:
      return start +
             (replaced ? QStringLiteral(" The file was taken away again and the file it replaced put back. ")
                       : QStringLiteral(" The file was taken away again. ")) +
             notStored;
    case winenv::PendingFile::Undone::NameTaken:
      return start + QStringLiteral(" Another file holds its name by now and was left as it is") +
             (replaced ? KeptAs(QStringLiteral("; the file it replaced is kept as"), kept) : QStringLiteral(". ")) +
             notStored;
    case winenv::PendingFile::Undone::NewFileStays:
      break;
  }
  return start +
         QStringLiteral(" The file could not be taken away again (%1): it stands complete in its place")
             .arg(file_.ErrorString()) +
         (replaced ? KeptAs(QStringLiteral(", and the file it replaced is kept as"), kept) : QStringLiteral(". ")) +
         notStored;
}

void StatutoryFileOutput::Fail(const QString& what, const QString& systemText) {
  throw DiskFileError(what.arg(QDir::toNativeSeparators(file_.Target())) + ": " +
                      Sentence(winenv::WriteFailure(file_.Target(), bytes_, systemText)));
}

}  // namespace diskfiles
