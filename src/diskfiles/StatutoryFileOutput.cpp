#include "diskfiles/StatutoryFileOutput.h"

#include <QDir>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/FixedWidthRecord.h"
#include "platform/winenv/WriteBack.h"
#include "platform/winenv/WriteFailure.h"

namespace diskfiles {

StatutoryFileOutput::StatutoryFileOutput(const QString& path) : file_(path) {
  if (!file_.open(QIODevice::WriteOnly)) Fail(QStringLiteral("Cannot create"));
}

// The line end follows the record rather than being joined to a copy of
// it: wide records are then never copied.
void StatutoryFileOutput::Write(const FixedWidthRecord& record) {
  Put(record.Bytes());
  Put(QByteArrayLiteral("\r\n"));
}

void StatutoryFileOutput::WriteUnended(const FixedWidthRecord& record) { Put(record.Bytes()); }

void StatutoryFileOutput::Put(const QByteArray& bytes) {
  bytes_ += bytes.size();
  if (file_.write(bytes) != bytes.size()) Fail(QStringLiteral("Cannot write"));
}

void StatutoryFileOutput::BeginWriteBack() {
  if (!winenv::BeginWriteBack(file_)) Fail(QStringLiteral("Cannot write"));
}

void StatutoryFileOutput::Commit() {
  // The last records may still wait in the buffer, and a commit would not
  // notice that they never reached the disk.
  if (!file_.flush() || !file_.commit()) Fail(QStringLiteral("Cannot write"));
}

void StatutoryFileOutput::Fail(const QString& what) {
  const QString message =
      QStringLiteral("%1 the file \"%2\": %3")
          .arg(what, QDir::toNativeSeparators(file_.fileName()),
               winenv::WriteFailure(file_.fileName(), bytes_, file_.errorString()));
  file_.cancelWriting();
  throw DiskFileError(message);
}

}  // namespace diskfiles
