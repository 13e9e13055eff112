#include "platform/sheet/BiffStream.h"

#include <algorithm>

#include "platform/sheet/LittleEndian.h"

namespace sheet {

void BiffStream::Add(BiffRecordType type, const QByteArray& body) {
  qsizetype at = 0;
  do {
    const qsizetype length = std::min<qsizetype>(kMaxBody, body.size() - at);
    Put16(bytes_, static_cast<quint16>(at == 0 ? type : BiffRecordType::Continue));
    Put16(bytes_, static_cast<quint16>(length));
    bytes_.append(body.constData() + at, length);
    at += length;
  } while (at < body.size());
}

}  // namespace sheet
