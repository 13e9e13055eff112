// Len, Left, Right, Mid, the trims, UCase, LCase, Space, StrReverse, Escape
// and Unescape. Given
// Null text they return Null, except StrReverse (ScriptError 94); lengths and
// positions must be numbers (Null is ScriptError 94) and not negative.
#include <algorithm>

#include "platform/script/BuiltinSupport.h"
#include "platform/script/Conversions.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/script/TextLimit.h"

namespace script::builtins {
namespace {

qint32 CountArgument(const Value& value) {
  const qint32 count = LongArgument(value);
  if (count < 0) throw RuntimeError(errors::kInvalidCall);
  return count;
}

Value Len(Arguments& args) {
  if (HoldsNull(args[0])) return Value::Null();
  return Value::Long(static_cast<qint32>(ToText(args[0]).size()));
}

Value Left(Arguments& args) {
  const qint32 length = CountArgument(args[1]);
  if (HoldsNull(args[0])) return Value::Null();
  return Value::String(ToText(args[0]).left(length));
}

Value Right(Arguments& args) {
  const qint32 length = CountArgument(args[1]);
  if (HoldsNull(args[0])) return Value::Null();
  return Value::String(ToText(args[0]).right(length));
}

// Mid counts from 1; without a length it takes the rest of the text.
Value Mid(Arguments& args) {
  const qint32 start = LongArgument(args[1]);
  if (start < 1) throw RuntimeError(errors::kInvalidCall);
  const qint32 length = Given(args, 2) ? CountArgument(args[2]) : -1;
  if (HoldsNull(args[0])) return Value::Null();
  return Value::String(ToText(args[0]).mid(start - 1, length));
}

// VBScript's trims remove spaces only, not tabs or line breaks.
qsizetype LeadingSpaces(const QString& text) {
  qsizetype count = 0;
  while (count < text.size() && text[count] == QLatin1Char(' ')) ++count;
  return count;
}

qsizetype TrailingSpaces(const QString& text) {
  qsizetype count = 0;
  while (count < text.size() && text[text.size() - 1 - count] == QLatin1Char(' ')) ++count;
  return count;
}

template <bool FromStart, bool FromEnd>
Value TrimSpaces(Arguments& args) {
  if (HoldsNull(args[0])) return Value::Null();
  QString text = ToText(args[0]);
  if (FromEnd) text.chop(TrailingSpaces(text));
  if (FromStart) text.remove(0, LeadingSpaces(text));
  return Value::String(text);
}

Value UCase(Arguments& args) {
  if (HoldsNull(args[0])) return Value::Null();
  return Value::String(ToText(args[0]).toUpper());
}

Value LCase(Arguments& args) {
  if (HoldsNull(args[0])) return Value::Null();
  return Value::String(ToText(args[0]).toLower());
}

Value Space(Arguments& args) {
  const qint32 count = CountArgument(args[0]);
  CheckTextLength(count);
  return Value::String(QString(count, QLatin1Char(' ')));
}

Value StrReverse(Arguments& args) {
  QString text = TextArgument(args[0]);
  std::reverse(text.begin(), text.end());
  return Value::String(text);
}

// Escape keeps letters, digits and @*_+-./ and writes every other character
// as %XX, or %uXXXX beyond code 255; Unescape reads both forms back and
// leaves a % that starts neither as it is. Null stays Null.
bool KeptByEscape(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         QStringView(u"@*_+-./").contains(c);
}

QString HexCode(QChar c, int digits) {
  return QString::number(c.unicode(), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

Value Escape(Arguments& args) {
  constexpr char16_t kHighestByte = 0xFF;
  constexpr qsizetype kByteEscape = 3;     // %XX
  constexpr qsizetype kUnicodeEscape = 6;  // %uXXXX
  if (HoldsNull(args[0])) return Value::Null();
  const QString text = ToText(args[0]);
  qint64 length = 0;
  for (QChar c : text) length += KeptByEscape(c) ? 1 : c.unicode() > kHighestByte ? kUnicodeEscape : kByteEscape;
  CheckTextLength(length);
  QString escaped;
  escaped.reserve(length);
  for (QChar c : text) {
    if (KeptByEscape(c)) escaped += c;
    else if (c.unicode() > kHighestByte) escaped += QStringLiteral("%u") + HexCode(c, kUnicodeEscape - 2);
    else escaped += QStringLiteral("%") + HexCode(c, kByteEscape - 1);
  }
  return Value::String(escaped);
}

// The code the hexadecimal digits at from..from+count-1 write, or -1 when
// the text does not hold that many digits there.
int HexDigitsAt(const QString& text, qsizetype from, qsizetype count) {
  constexpr int kHexBase = 16;
  if (from + count > text.size()) return -1;
  int code = 0;
  for (qsizetype i = from; i < from + count; ++i) {
    const char16_t c = text[i].unicode();
    const int digit = c >= u'0' && c <= u'9'   ? c - u'0'
                      : c >= u'a' && c <= u'f' ? c - u'a' + 10
                      : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                               : -1;
    if (digit < 0) return -1;
    code = code * kHexBase + digit;
  }
  return code;
}

Value Unescape(Arguments& args) {
  constexpr qsizetype kUnicodeDigits = 4;
  constexpr qsizetype kByteDigits = 2;
  if (HoldsNull(args[0])) return Value::Null();
  const QString text = ToText(args[0]);
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'%') {
      const bool unicode = i + 1 < text.size() && (text[i + 1] == u'u' || text[i + 1] == u'U');
      const int code = unicode ? HexDigitsAt(text, i + 2, kUnicodeDigits) : HexDigitsAt(text, i + 1, kByteDigits);
      if (code >= 0) {
        plain += QChar(static_cast<char16_t>(code));
        i += unicode ? 1 + kUnicodeDigits : kByteDigits;
        continue;
      }
    }
    plain += text[i];
  }
  return Value::String(plain);
}

constexpr BuiltinFunction kFunctions[] = {
    {"Len", 1, 1, Len},
    {"Left", 2, 2, Left},
    {"Right", 2, 2, Right},
    {"Mid", 2, 3, Mid},
    {"Trim", 1, 1, TrimSpaces<true, true>},
    {"LTrim", 1, 1, TrimSpaces<true, false>},
    {"RTrim", 1, 1, TrimSpaces<false, true>},
    {"UCase", 1, 1, UCase},
    {"LCase", 1, 1, LCase},
    {"Space", 1, 1, Space},
    {"StrReverse", 1, 1, StrReverse},
    {"Escape", 1, 1, Escape},
    {"Unescape", 1, 1, Unescape},
};

}  // namespace

std::span<const BuiltinFunction> StringFunctions() { return kFunctions; }

}  // namespace script::builtins
