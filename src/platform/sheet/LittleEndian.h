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
  Put8(out, value & 0xFF);
  Put8(out, value >> 8);
}

inline void Put32(QByteArray& out, quint32 value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

inline void PutDouble(QByteArray& out, double value) {
  quint64 bits;
  std::memcpy(&bits, &value, sizeof bits);
  Put32(out, static_cast<quint32>(bits));
  Put32(out, static_cast<quint32>(bits >> 32));
}

inline void Set32(QByteArray& out, qsizetype at, quint32 value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Whether every character fits in one byte, so the text can be stored in the
// compressed (Latin-1) form rather than as UTF-16.
inline bool FitsInOneByte(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() > 0xFF) return false;
  }
  return true;
}

// The characters of text, compressed or UTF-16LE as the flag says.
inline void PutCharacters(QByteArray& out, const QString& text, bool wide) {
  for (QChar c : text) {
    if (wide) {
      Put16(out, c.unicode());
    } else {
      Put8(out, static_cast<quint8>(c.unicode()));
    }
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
