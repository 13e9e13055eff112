#include "diskfiles/MaybankHashTotal.h"

#include "diskfiles/FileProcedures.h"

namespace diskfiles {

void MaybankHashTotal::Add(qint64 sen, const QString& account) {
  QString lastSix = account;
  AddDigitSum(sen, OutputEPFSOCSOTAXToDisk::SumLastSixDigits(lastSix).toLongLong());
}

void MaybankHashTotal::AddDigitSum(qint64 sen, qint64 digitSum) {
  const qint64 n = lines_ + 1;
  const qint64 term = (sen % 2000 + n) + (2 * digitSum + n);
  // The bank's total is a 32-bit sum: it wraps as one would.
  total_ = static_cast<qint32>(static_cast<quint32>(total_) + static_cast<quint32>(static_cast<qint32>(term)));
  lines_ = static_cast<int>(n);
}

}  // namespace diskfiles
