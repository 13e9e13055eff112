#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstring>

namespace sheet {

// Appends fixed-size integers and doubles in the little-endian order of the
// file formats written here.
inline void Put8(QByteArray& out, quint8 value) { out.append(static_cast<char>(value)); }

inline void Put16(QByteArray& out, quint16 value) {
  const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
  out.append(bytes, 2);
}

inline void Put32(QByteArray& out, quint32 value) {
  const char bytes[4] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF),
                         static_cast<char>((value >> 16) & 0xFF), static_cast<char>(value >> 24)};
  out.append(bytes, 4);
}

inline void PutDouble(QByteArray& out, double value) {
  quint64 bits;
  std::memcpy(&bits, &value, sizeof bits);
  Put32(out, static_cast<quint32>(bits));
  Put32(out, static_cast<quint32>(bits >> 32));
}

// The same written in place, for records of a few fields built on the
// stack; each returns where the next field goes.
inline char* Store16(char* at, quint16 value) {
  at[0] = static_cast<char>(value & 0xFF);
  at[1] = static_cast<char>(value >> 8);
  return at + 2;
}

inline char* Store32(char* at, quint32 value) {
  return Store16(Store16(at, static_cast<quint16>(value & 0xFFFF)), static_cast<quint16>(value >> 16));
}

inline char* StoreDouble(char* at, double value) {
  quint64 bits;
  std::memcpy(&bits, &value, sizeof bits);
  return Store32(Store32(at, static_cast<quint32>(bits)), static_cast<quint32>(bits >> 32));
}

inline void Set32(QByteArray& out, qsizetype at, quint32 value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Whether every character fits in one byte, so the text can be stored in the
// compressed (Latin-1) form rather than as UTF-16.
inline bool FitsInOneByte(QStringView text) {
  for (QChar c : text) {
    if (c.unicode() > 0xFF) return false;
  }
  return true;
}

// The characters of text, compressed or UTF-16LE as the flag says, written
// in place after growing out once.
inline void PutCharacters(QByteArray& out, QStringView text, bool wide) {
  const qsizetype at = out.size();
  out.resize(at + text.size() * (wide ? 2 : 1));
  char* to = out.data() + at;
  for (QChar c : text) {
    *to++ = static_cast<char>(c.unicode() & 0xFF);
    if (wide) *to++ = static_cast<char>(c.unicode() >> 8);
  }
}

// A string with an 8-bit length (sheet and font names).
inline void PutShortString(QByteArray& out, const QString& text) {
  const bool wide = !FitsInOneByte(text);
  Put8(out, static_cast<quint8>(text.size()));
  Put8(out, wide ? 1 : 0);
  PutCharacters(out, text, wide);
}

// A string with a 16-bit length (number formats).
inline void PutLongString(QByteArray& out, const QString& text) {
  const bool wide = !FitsInOneByte(text);
  Put16(out, static_cast<quint16>(text.size()));
  Put8(out, wide ? 1 : 0);
  PutCharacters(out, text, wide);
}

}  // namespace sheet
