#pragma once

#include <QByteArray>

#include "platform/sheet/BiffRecordType.h"

namespace sheet {

// A sequence of records: a 16-bit type, a 16-bit length, then the body.
// A body longer than one record holds goes on in CONTINUE records.
class BiffStream {
 public:
  static constexpr int kMaxBody = 8224;

  void Add(BiffRecordType type, const QByteArray& body) { Add(type, body.constData(), body.size()); }
  void Add(BiffRecordType type, const char* body, qsizetype size);
  // Room for `size` bytes in all, so that a stream of many records is not
  // copied as it grows.
  void Reserve(qsizetype size) { bytes_.reserve(size); }
  qsizetype Size() const { return bytes_.size(); }
  QByteArray& Bytes() { return bytes_; }
  const QByteArray& Bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

}  // namespace sheet
