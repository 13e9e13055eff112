#include "platform/winenv/Cp1252Text.h"

#include <optional>

namespace winenv {
namespace {

// The characters that Windows-1252 places at 0x80 to 0x9F instead of the C1
// control characters; the five positions it leaves unassigned are absent.
struct HighByte {
  char32_t character;
  unsigned char byte;
};

constexpr HighByte kHighBytes[] = {
    {U'\u20AC', 0x80}, {U'\u201A', 0x82}, {U'\u0192', 0x83}, {U'\u201E', 0x84}, {U'\u2026', 0x85},
    {U'\u2020', 0x86}, {U'\u2021', 0x87}, {U'\u02C6', 0x88}, {U'\u2030', 0x89}, {U'\u0160', 0x8A},
    {U'\u2039', 0x8B}, {U'\u0152', 0x8C}, {U'\u017D', 0x8E}, {U'\u2018', 0x91}, {U'\u2019', 0x92},
    {U'\u201C', 0x93}, {U'\u201D', 0x94}, {U'\u2022', 0x95}, {U'\u2013', 0x96}, {U'\u2014', 0x97},
    {U'\u02DC', 0x98}, {U'\u2122', 0x99}, {U'\u0161', 0x9A}, {U'\u203A', 0x9B}, {U'\u0153', 0x9C},
    {U'\u017E', 0x9E}, {U'\u0178', 0x9F},
};

constexpr char kUnknown = '?';

std::optional<char> KnownByteOf(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<char>(character);
  for (const HighByte& high : kHighBytes)
    if (high.character == character) return static_cast<char>(high.byte);
  return std::nullopt;
}

char ByteOf(char32_t character) { return KnownByteOf(character).value_or(kUnknown); }

}  // namespace

bool InCp1252(char32_t character) { return KnownByteOf(character).has_value(); }

void AppendCp1252(QByteArray& bytes, QStringView text) {
  const qsizetype start = bytes.size();
  bytes.resize(start + text.size());
  char* out = bytes.data() + start;
  const QChar* in = text.data();
  const QChar* const end = in + text.size();
  // By code point, so that a character outside the basic plane is one "?".
  for (; in != end; ++in) {
    if (in->unicode() < 0x80) {
      *out++ = static_cast<char>(in->unicode());
    } else if (in->isHighSurrogate() && in + 1 != end && in[1].isLowSurrogate()) {
      *out++ = kUnknown;
      ++in;
    } else {
      *out++ = ByteOf(in->unicode());
    }
  }
  bytes.truncate(out - bytes.constData());
}

QByteArray ToCp1252(const QString& text) {
  QByteArray bytes;
  AppendCp1252(bytes, text);
  return bytes;
}

}  // namespace winenv
