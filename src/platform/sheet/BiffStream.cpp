#include "platform/sheet/BiffStream.h"

#include <algorithm>

#include "platform/sheet/LittleEndian.h"

namespace sheet {

void BiffStream::Add(BiffRecordType type, const char* body, qsizetype size) {
  qsizetype at = 0;
  do {
    const qsizetype length = std::min<qsizetype>(kMaxBody, size - at);
    Put16(bytes_, static_cast<quint16>(at == 0 ? type : BiffRecordType::Continue));
    Put16(bytes_, static_cast<quint16>(length));
    bytes_.append(body + at, length);
    at += length;
  } while (at < size);
}

}  // namespace sheet
