// Len, Left, Right, Mid, the trims, UCase, LCase, Space and StrReverse. Given
// Null text they return Null, except StrReverse (ScriptError 94); lengths and
// positions must be numbers (Null is ScriptError 94) and not negative.
#include <algorithm>

#include "platform/script/BuiltinSupport.h"
#include "platform/script/Conversions.h"
#include "platform/script/RuntimeErrors.h"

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

Value Space(Arguments& args) { return Value::String(QString(CountArgument(args[0]), QLatin1Char(' '))); }

Value StrReverse(Arguments& args) {
  QString text = TextArgument(args[0]);
  std::reverse(text.begin(), text.end());
  return Value::String(text);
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
};

}  // namespace

std::span<const BuiltinFunction> StringFunctions() { return kFunctions; }

}  // namespace script::builtins
