#include "diskfiles/MaybankHashTotal.h"

#include "diskfiles/FileProcedures.h"

namespace diskfiles {

void MaybankHashTotal::Add(qint64 sen, const QString& account) {
  QString lastSix = account;
  const qint64 digitSum = OutputEPFSOCSOTAXToDisk::SumLastSixDigits(lastSix).toLongLong();
  const int line = lines_ + 1;
  total_ += (sen % 2000 + line) + (2 * digitSum + line);
  lines_ = line;
}

}  // namespace diskfiles
