#include "diskfiles/StatutoryFileOutput.h"

#include <QDir>

#include "diskfiles/DiskFileError.h"
#include "diskfiles/FixedWidthRecord.h"

namespace diskfiles {

StatutoryFileOutput::StatutoryFileOutput(const QString& path) : file_(path) {
  if (!file_.open(QIODevice::WriteOnly)) Fail(QStringLiteral("Cannot create"));
}

void StatutoryFileOutput::Write(const FixedWidthRecord& record) {
  const QByteArray line = record.Bytes() + "\r\n";
  if (file_.write(line) != line.size()) Fail(QStringLiteral("Cannot write"));
}

void StatutoryFileOutput::Commit() {
  if (!file_.commit()) Fail(QStringLiteral("Cannot write"));
}

void StatutoryFileOutput::Fail(const QString& what) {
  const QString message =
      QStringLiteral("%1 the file \"%2\": %3").arg(what, QDir::toNativeSeparators(file_.fileName()), file_.errorString());
  file_.cancelWriting();
  throw DiskFileError(message);
}

}  // namespace diskfiles
