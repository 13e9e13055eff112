/*
 * Helpers the built-in functions use to read their arguments and shape their results. LongArgument
 * and TextArgument refuse Null before converting, including an object whose default value is Null.
 * The compare and first-day readers give a missing or Empty argument its default and turn other
 * out-of-range numbers into ScriptError 5.
 */
#include "platform/script/BuiltinSupport.h"

#include "platform/script/Conversions.h"
#include "platform/script/DefaultValue.h"
#include "platform/script/RuntimeErrors.h"

namespace script::builtins {

// An index past the end counts as not given, so a call with fewer arguments than maxArgs needs no
// separate check.
bool Given(const Arguments& args, size_t index) { return index < args.size() && !args[index].IsEmpty(); }

bool HoldsNull(const Value& value) {
  // A live object is judged by its default value; anything else, Nothing included, by its own Null
  // test.
  return value.IsObject() && !value.IsNothing() ? DefaultValueOf(value).IsNull() : value.IsNull();
}

qint32 LongArgument(const Value& value) {
  if (HoldsNull(value)) throw RuntimeError(errors::kInvalidUseOfNull);
  return ToLong(value);
}

QString TextArgument(const Value& value) {
  if (HoldsNull(value)) throw RuntimeError(errors::kInvalidUseOfNull);
  return ToText(value);
}

Qt::CaseSensitivity CompareArgument(const Arguments& args, size_t index) {
  if (!Given(args, index)) return Qt::CaseSensitive;
  switch (LongArgument(args[index])) {
    case 0: return Qt::CaseSensitive;
    case 1: return Qt::CaseInsensitive;
    default: throw RuntimeError(errors::kInvalidCall);
  }
}

int FirstDayOfWeekArgument(const Arguments& args, size_t index) {
  constexpr int kSunday = 1;
  constexpr int kSaturday = 7;
  if (!Given(args, index)) return kSunday;
  const qint32 day = LongArgument(args[index]);
  if (day < 0 || day > kSaturday) throw RuntimeError(errors::kInvalidCall);
  // For example, 0 and 1 give 1 (Sunday), 7 gives 7, and 8 or -1 are refused.
  return day == 0 ? kSunday : day;
}

db::JetDate DateArgument(const Value& value) {
  const auto date = db::DateFromSerial(ToDate(value));
  if (!date) throw RuntimeError(errors::kOverflow);
  return *date;
}

Value DateResult(const db::JetDate& date) {
  if (!db::InJetRange(date.day)) throw RuntimeError(errors::kInvalidCall);
  return Value::Date(db::SerialOf(date));
}

Value NewArray(std::vector<Value> elements) {
  // The single bound is the upper one, size - 1, so no elements give an array whose upper bound is
  // -1.
  auto array = std::make_shared<Array>(std::vector<int>{static_cast<int>(elements.size()) - 1});
  for (size_t i = 0; i < elements.size(); ++i) array->At({static_cast<int>(i)}) = std::move(elements[i]);
  return Value::FromArray(std::move(array));
}

}  // namespace script::builtins
