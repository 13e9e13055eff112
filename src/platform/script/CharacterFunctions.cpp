// Chr, Asc and String: characters by their codes in the Windows code page of
// an English machine (1252), which differs from Latin-1 in 128 to 159; ChrW
// and AscW by their Unicode codes.
#include "platform/script/BuiltinSupport.h"
#include "platform/script/Conversions.h"
#include "platform/script/DefaultValue.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/script/TextLimit.h"

namespace script::builtins {
namespace {

constexpr int kFirstWindowsCode = 0x80;
constexpr int kWindowsCount = 32;
constexpr char16_t kWindowsCharacters[kWindowsCount] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr int kHighestCode = 255;
// What a character outside the code page becomes: "?".
constexpr int kUnmappedCode = 63;

QChar CharacterOfCode(int code) {
  const int windowsIndex = code - kFirstWindowsCode;
  if (windowsIndex >= 0 && windowsIndex < kWindowsCount) return QChar(kWindowsCharacters[windowsIndex]);
  return QChar(static_cast<char16_t>(code));
}

int CodeOfCharacter(QChar character) {
  const char16_t unicode = character.unicode();
  if (unicode < kFirstWindowsCode || (unicode >= kFirstWindowsCode + kWindowsCount && unicode <= kHighestCode)) return unicode;
  for (int i = 0; i < kWindowsCount; ++i)
    if (kWindowsCharacters[i] == unicode) return kFirstWindowsCode + i;
  return kUnmappedCode;
}

Value Chr(Arguments& args) {
  const qint32 code = LongArgument(args[0]);
  if (code < 0 || code > kHighestCode) throw RuntimeError(errors::kInvalidCall);
  return Value::String(QString(CharacterOfCode(code)));
}

Value Asc(Arguments& args) {
  const QString text = TextArgument(args[0]);
  if (text.isEmpty()) throw RuntimeError(errors::kInvalidCall);
  return Value::Integer(static_cast<qint16>(CodeOfCharacter(text[0])));
}

// String(count, character): the character is the first of a text, or a code
// taken modulo 256.
Value Repeat(Arguments& args) {
  if (HoldsNull(args[0]) || HoldsNull(args[1])) return Value::Null();
  const qint32 count = LongArgument(args[0]);
  if (count < 0) throw RuntimeError(errors::kInvalidCall);
  const Value character = DefaultValueOf(args[1]);
  QChar repeated;
  if (character.IsString()) {
    if (character.StringRef().isEmpty()) throw RuntimeError(errors::kInvalidCall);
    repeated = character.StringRef()[0];
  } else {
    const qint32 code = ToLong(character) % (kHighestCode + 1);
    if (code < 0) throw RuntimeError(errors::kInvalidCall);
    repeated = CharacterOfCode(code);
  }
  CheckTextLength(count);
  return Value::String(QString(count, repeated));
}

// ChrW and AscW: characters by their Unicode code, -32768 to 65535 (a
// negative code counts from 65536, as AscW gives codes above 32767).
Value ChrW(Arguments& args) {
  constexpr qint32 kLowest = -32768;
  constexpr qint32 kHighest = 65535;
  constexpr qint32 kCodes = 65536;
  const qint32 code = LongArgument(args[0]);
  if (code < kLowest || code > kHighest) throw RuntimeError(errors::kInvalidCall);
  return Value::String(QString(QChar(static_cast<char16_t>(code < 0 ? code + kCodes : code))));
}

Value AscW(Arguments& args) {
  const QString text = TextArgument(args[0]);
  if (text.isEmpty()) throw RuntimeError(errors::kInvalidCall);
  return Value::Integer(static_cast<qint16>(text[0].unicode()));
}

constexpr BuiltinFunction kFunctions[] = {
    {"Chr", 1, 1, Chr},
    {"Asc", 1, 1, Asc},
    {"ChrW", 1, 1, ChrW},
    {"AscW", 1, 1, AscW},
    {"String", 2, 2, Repeat},
};

}  // namespace

std::span<const BuiltinFunction> CharacterFunctions() { return kFunctions; }

}  // namespace script::builtins
