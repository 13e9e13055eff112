// Array, UBound, LBound, Split, Join and Filter. Script arrays count from 0, so
// LBound is always 0; an array without elements has the upper bound -1.
#include <limits>

#include "platform/script/BuiltinSupport.h"
#include "platform/script/Conversions.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/script/TextLimit.h"

namespace script::builtins {
namespace {

const Array& ArrayArgument(const Value& value) {
  if (!value.IsArray()) throw RuntimeError(errors::kTypeMismatch);
  return *value.ArrayRef();
}

Value MakeArray(Arguments& args) { return NewArray(args); }

// The upper bound of a dimension counted from 1; ScriptError 9 for a
// dimension the array lacks.
Value UBound(Arguments& args) {
  const Array& array = ArrayArgument(args[0]);
  return Value::Long(array.UBound(Given(args, 1) ? LongArgument(args[1]) : 1));
}

Value LBound(Arguments& args) {
  const Array& array = ArrayArgument(args[0]);
  array.UBound(Given(args, 1) ? LongArgument(args[1]) : 1);
  return Value::Long(0);
}

// Split(text[, delimiter[, limit[, compare]]]): the pieces between the
// delimiters (a blank by default); with a limit the last piece holds the
// rest. An empty text gives an array without elements, an empty delimiter
// the whole text as one piece.
Value Split(Arguments& args) {
  const QString text = TextArgument(args[0]);
  const QString delimiter = Given(args, 1) ? TextArgument(args[1]) : QStringLiteral(" ");
  const qint32 limit = Given(args, 2) ? LongArgument(args[2]) : -1;
  if (limit < -1) throw RuntimeError(errors::kInvalidCall);
  const Qt::CaseSensitivity compare = CompareArgument(args, 3);
  std::vector<Value> pieces;
  if (text.isEmpty() || limit == 0) return NewArray(std::move(pieces));
  qsizetype from = 0;
  while (!delimiter.isEmpty() && (limit == -1 || static_cast<qint32>(pieces.size()) + 1 < limit)) {
    const qsizetype found = text.indexOf(delimiter, from, compare);
    if (found < 0) break;
    pieces.push_back(Value::String(text.mid(from, found - from)));
    from = found + delimiter.size();
  }
  pieces.push_back(Value::String(text.mid(from)));
  return NewArray(std::move(pieces));
}

// Join(array[, delimiter]): the elements of a one-dimensional array as text,
// a blank between them by default.
Value Join(Arguments& args) {
  const Array& array = ArrayArgument(args[0]);
  if (array.Dimensions() != 1) throw RuntimeError(errors::kTypeMismatch);
  const QString delimiter = Given(args, 1) ? TextArgument(args[1]) : QStringLiteral(" ");
  QString joined;
  bool first = true;
  for (const Value& element : array.Elements()) {
    const QString text = ToText(element);
    CheckTextLength(joined.size() + (first ? 0 : delimiter.size()) + text.size());
    if (!first) joined += delimiter;
    joined += text;
    first = false;
  }
  return Value::String(joined);
}

// Filter(texts, sought[, include[, compare]]): the elements of a
// one-dimensional array that hold the sought text (or, with include False,
// that do not), as a new array; an empty one (upper bound -1) when none.
Value Filter(Arguments& args) {
  if (HoldsNull(args[0]) || HoldsNull(args[1])) throw RuntimeError(errors::kInvalidUseOfNull);
  const Array& array = ArrayArgument(args[0]);
  if (array.Dimensions() != 1) throw RuntimeError(errors::kTypeMismatch);
  const QString sought = TextArgument(args[1]);
  const bool include = !Given(args, 2) || ToBoolean(args[2]);
  const Qt::CaseSensitivity compare = CompareArgument(args, 3);
  std::vector<Value> kept;
  for (const Value& element : array.Elements()) {
    const QString text = ToText(element);
    if (text.contains(sought, compare) == include) kept.push_back(Value::String(text));
  }
  return NewArray(std::move(kept));
}

constexpr BuiltinFunction kFunctions[] = {
    {"Array", 0, std::numeric_limits<int>::max(), MakeArray},
    {"UBound", 1, 2, UBound},
    {"LBound", 1, 2, LBound},
    {"Split", 1, 4, Split},
    {"Filter", 2, 4, Filter},
    {"Join", 1, 2, Join},
};

}  // namespace

std::span<const BuiltinFunction> ArrayFunctions() { return kFunctions; }

}  // namespace script::builtins
