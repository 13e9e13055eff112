#include "platform/sheet/BiffStream.h"

#include <algorithm>
#include <cstring>

#include "platform/sheet/LittleEndian.h"

namespace sheet {

// A sheet adds records by the hundred thousand: each record's header and
// body are written into room made for them at once.
void BiffStream::Add(BiffRecordType type, const char* body, qsizetype size) {
  constexpr qsizetype kHeader = 4;
  qsizetype at = 0;
  do {
    const qsizetype length = std::min<qsizetype>(kMaxBody, size - at);
    const qsizetype end = bytes_.size();
    bytes_.resize(end + kHeader + length);
    char* const header = bytes_.data() + end;
    Store16(Store16(header, static_cast<quint16>(at == 0 ? type : BiffRecordType::Continue)),
            static_cast<quint16>(length));
    if (length > 0) std::memcpy(header + kHeader, body + at, static_cast<size_t>(length));
    at += length;
  } while (at < size);
}

}  // namespace sheet
