// The conversions CStr, CInt, CLng, CDbl, CDate, CBool, CByte, CCur and CSng
// (Null is ScriptError 94), and the tests IsNull, IsEmpty, IsNumeric, IsDate,
// IsArray, IsObject, TypeName and VarType.
#include <cmath>
#include <limits>

#include "platform/script/BuiltinSupport.h"
#include "platform/script/Conversions.h"
#include "platform/script/DefaultValue.h"
#include "platform/script/RuntimeErrors.h"

namespace script::builtins {
namespace {

const Value& NotNull(const Value& value) {
  if (HoldsNull(value)) throw RuntimeError(errors::kInvalidUseOfNull);
  return value;
}

Value CStr(Arguments& args) { return Value::String(ToText(NotNull(args[0]))); }
Value CInt(Arguments& args) { return Value::Integer(ToInteger(NotNull(args[0]))); }
Value CLng(Arguments& args) { return Value::Long(ToLong(NotNull(args[0]))); }
Value CDbl(Arguments& args) { return Value::Double(ToDouble(NotNull(args[0]))); }
Value CDate(Arguments& args) { return Value::Date(ToDate(NotNull(args[0]))); }
Value CBool(Arguments& args) { return Value::Boolean(ToBoolean(NotNull(args[0]))); }

// CByte: a whole number from 0 to 255 (half to even); held as an Integer.
Value CByte(Arguments& args) {
  constexpr qint16 kLargestByte = 255;
  const qint16 number = ToInteger(NotNull(args[0]));
  if (number < 0 || number > kLargestByte) throw RuntimeError(errors::kOverflow);
  return Value::Integer(number);
}

// CCur: the number at four decimals (half to even), within the Currency
// range; held as a Double.
Value CCur(Arguments& args) {
  constexpr double kLargestCurrency = 922337203685477.5807;
  constexpr double kScale = 10000.0;
  const double number = ToDouble(NotNull(args[0]));
  if (!(std::fabs(number) <= kLargestCurrency)) throw RuntimeError(errors::kOverflow);
  return Value::Double(std::nearbyint(number * kScale) / kScale);
}

// CSng: the number at a Single's seven significant digits, within its
// range; held as a Double, so that it shows as a Single does (CSng(1.1) is
// 1.1).
Value CSng(Arguments& args) {
  constexpr int kSingleDigits = 7;
  const double number = ToDouble(NotNull(args[0]));
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) throw RuntimeError(errors::kOverflow);
  return Value::Double(QString::number(number, 'g', kSingleDigits).toDouble());
}

// The value the tests look at: an object's default value where it has one
// (a field object stands for its value), else the object itself.
Value Examined(const Value& value) {
  if (!value.IsObject() || value.IsNothing()) return value;
  try {
    return DefaultValueOf(value);
  } catch (const ScriptError&) {
    return value;
  }
}

Value IsNullFunction(Arguments& args) { return Value::Boolean(Examined(args[0]).IsNull()); }
Value IsEmptyFunction(Arguments& args) { return Value::Boolean(Examined(args[0]).IsEmpty()); }
Value IsNumericFunction(Arguments& args) { return Value::Boolean(IsNumeric(args[0])); }
Value IsDateFunction(Arguments& args) { return Value::Boolean(IsDate(args[0])); }
Value IsArrayFunction(Arguments& args) { return Value::Boolean(args[0].IsArray()); }
Value IsObjectFunction(Arguments& args) { return Value::Boolean(args[0].IsObject()); }
Value TypeNameFunction(Arguments& args) { return Value::String(TypeName(args[0])); }
Value VarTypeFunction(Arguments& args) {
  return Value::Integer(static_cast<qint16>(Examined(args[0]).Type()));
}

constexpr BuiltinFunction kFunctions[] = {
    {"CStr", 1, 1, CStr},
    {"CInt", 1, 1, CInt},
    {"CLng", 1, 1, CLng},
    {"CDbl", 1, 1, CDbl},
    {"CDate", 1, 1, CDate},
    {"CBool", 1, 1, CBool},
    {"CByte", 1, 1, CByte},
    {"CCur", 1, 1, CCur},
    {"CSng", 1, 1, CSng},
    {"IsNull", 1, 1, IsNullFunction},
    {"IsEmpty", 1, 1, IsEmptyFunction},
    {"IsNumeric", 1, 1, IsNumericFunction},
    {"IsDate", 1, 1, IsDateFunction},
    {"IsArray", 1, 1, IsArrayFunction},
    {"IsObject", 1, 1, IsObjectFunction},
    {"TypeName", 1, 1, TypeNameFunction},
    {"VarType", 1, 1, VarTypeFunction},
};

}  // namespace

std::span<const BuiltinFunction> ConversionFunctions() { return kFunctions; }

}  // namespace script::builtins
