#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstdint>

namespace report {

// The big-endian numbers of a font's tables. A number that would run past
// the table's end reads 0: a damaged font gives wrong figures, never a read
// outside its table.
inline uint16_t TableU16(const QByteArray& table, qsizetype offset) {
  return offset + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + offset) : 0;
}

inline int16_t TableI16(const QByteArray& table, qsizetype offset) {
  return static_cast<int16_t>(TableU16(table, offset));
}

inline uint32_t TableU32(const QByteArray& table, qsizetype offset) {
  return offset + 4 <= table.size() ? qFromBigEndian<quint32>(table.constData() + offset) : 0;
}

}  // namespace report
