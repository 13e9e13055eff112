// InStr, InStrRev, Replace and StrComp. Positions count from 1; a compare
// argument of vbTextCompare ignores letter case.
#include "platform/script/BuiltinSupport.h"
#include "platform/script/Conversions.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/script/TextLimit.h"

namespace script::builtins {
namespace {

// InStr([start,] searched, sought[, compare]): Null when either text is Null;
// 0 for an empty searched text or a start past its end; start for an empty
// sought text.
Value InStr(Arguments& args) {
  const bool startGiven = args.size() >= 3;
  const qint32 start = startGiven ? LongArgument(args[0]) : 1;
  if (start < 1) throw RuntimeError(errors::kInvalidCall);
  const Value& searched = args[startGiven ? 1 : 0];
  const Value& sought = args[startGiven ? 2 : 1];
  const Qt::CaseSensitivity compare = CompareArgument(args, 3);
  if (HoldsNull(searched) || HoldsNull(sought)) return Value::Null();
  const QString text = ToText(searched);
  const QString part = ToText(sought);
  if (text.isEmpty() || start > text.size()) return Value::Long(0);
  if (part.isEmpty()) return Value::Long(start);
  return Value::Long(static_cast<qint32>(text.indexOf(part, start - 1, compare) + 1));
}

// InStrRev(searched, sought[, start[, compare]]): the last match that ends at
// or before start; start -1 (the default) is the end of the text.
Value InStrRev(Arguments& args) {
  qint32 start = Given(args, 2) ? LongArgument(args[2]) : -1;
  if (start == 0 || start < -1) throw RuntimeError(errors::kInvalidCall);
  const Qt::CaseSensitivity compare = CompareArgument(args, 3);
  if (HoldsNull(args[0]) || HoldsNull(args[1])) return Value::Null();
  const QString text = ToText(args[0]);
  const QString part = ToText(args[1]);
  if (text.isEmpty()) return Value::Long(0);
  if (start == -1) start = static_cast<qint32>(text.size());
  if (start > text.size()) return Value::Long(0);
  if (part.isEmpty()) return Value::Long(start);
  if (part.size() > start) return Value::Long(0);
  return Value::Long(static_cast<qint32>(text.lastIndexOf(part, start - part.size(), compare) + 1));
}

// Replace(text, find, with[, start[, count[, compare]]]): the text from start
// on, with up to count matches replaced (-1, the default, is all of them).
// Null in any of the three texts is ScriptError 94.
Value Replace(Arguments& args) {
  const QString whole = TextArgument(args[0]);
  const QString find = TextArgument(args[1]);
  const QString with = TextArgument(args[2]);
  const qint32 start = Given(args, 3) ? LongArgument(args[3]) : 1;
  const qint32 count = Given(args, 4) ? LongArgument(args[4]) : -1;
  if (start < 1 || count < -1) throw RuntimeError(errors::kInvalidCall);
  const Qt::CaseSensitivity compare = CompareArgument(args, 5);
  const QString text = whole.mid(start - 1);
  if (find.isEmpty() || count == 0) return Value::String(text);
  QString result;
  qsizetype from = 0;
  for (qint32 replaced = 0; count == -1 || replaced < count; ++replaced) {
    const qsizetype found = text.indexOf(find, from, compare);
    if (found < 0) break;
    CheckTextLength(result.size() + (found - from) + with.size());
    result += QStringView(text).mid(from, found - from);
    result += with;
    from = found + find.size();
  }
  CheckTextLength(result.size() + text.size() - from);
  result += QStringView(text).mid(from);
  return Value::String(result);
}

// StrComp: -1, 0 or 1 as the first text sorts before, with or after the
// second; Null when either is Null.
Value StrComp(Arguments& args) {
  const Qt::CaseSensitivity compare = CompareArgument(args, 2);
  if (HoldsNull(args[0]) || HoldsNull(args[1])) return Value::Null();
  const int order = QString::compare(ToText(args[0]), ToText(args[1]), compare);
  return Value::Integer(static_cast<qint16>(order < 0 ? -1 : order > 0 ? 1 : 0));
}

constexpr BuiltinFunction kFunctions[] = {
    {"InStr", 2, 4, InStr},
    {"InStrRev", 2, 4, InStrRev},
    {"Replace", 3, 6, Replace},
    {"StrComp", 2, 3, StrComp},
};

}  // namespace

std::span<const BuiltinFunction> SearchFunctions() { return kFunctions; }

}  // namespace script::builtins
