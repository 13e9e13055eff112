#include <cmath>
#include <limits>

#include "platform/script/Conversions.h"
#include "platform/script/Operators.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/script/TextLimit.h"
#include "platform/script/VariantNumbers.h"

namespace script {

namespace {

Value JoinTexts(const QString& left, const QString& right) {
  // The length is checked before joining, so an oversized result is refused without being built.
  CheckTextLength(left.size() + right.size());
  return Value::String(left + right);
}

// How wide a number is; a result takes the wider operand's width and grows
// past it when the value does not fit (Integer to Long to Double).
enum class Width { Integer, Long, Double };

struct Operand {
  Width width;
  bool isDate;
  double number;
  qint64 whole;  // for Integer and Long
};

Operand NumericOperand(const Value& value) {
  switch (value.Type()) {
    case VarType::Empty: return {Width::Integer, false, 0, 0};
    case VarType::Boolean: {
      const qint64 whole = value.BooleanRef() ? -1 : 0;
      return {Width::Integer, false, static_cast<double>(whole), whole};
    }
    case VarType::Integer: return {Width::Integer, false, static_cast<double>(value.IntegerRef()), value.IntegerRef()};
    case VarType::Long: return {Width::Long, false, static_cast<double>(value.LongRef()), value.LongRef()};
    // Doubles and Dates leave whole at 0, since only the Integer and Long paths read it.
    case VarType::Double: return {Width::Double, false, value.DoubleRef(), 0};
    case VarType::Date: return {Width::Double, true, value.DateRef(), 0};
    case VarType::String: return {Width::Double, false, ToDouble(value), 0};
    default: throw RuntimeError(errors::kTypeMismatch);
  }
}

Value Finite(double result) {
  if (!std::isfinite(result)) throw RuntimeError(errors::kOverflow);
  return Value::Double(result);
}

// For example, Integer 32767 + 1 gives 32768, which is past qint16, so the result is Long 32768;
// two Longs of 2147483647 give 4294967294, which is past qint32, so the result is Double.
Value Whole(qint64 result, Width width) {
  if (width == Width::Integer && result >= std::numeric_limits<qint16>::min() &&
      result <= std::numeric_limits<qint16>::max())
    return Value::Integer(static_cast<qint16>(result));
  if (result >= std::numeric_limits<qint32>::min() && result <= std::numeric_limits<qint32>::max())
    return Value::Long(static_cast<qint32>(result));
  return Value::Double(static_cast<double>(result));
}

// Relies on the enum order Integer < Long < Double.
Width Wider(const Operand& a, const Operand& b) { return std::max(a.width, b.width); }

// The operands of \ and Mod: rounded to whole numbers (banker's rounding).
struct WholeOperand {
  bool narrow;  // Integer, Boolean or Empty: the result may stay an Integer
  qint64 value;
};

WholeOperand WholeOf(const Value& value) {
  switch (value.Type()) {
    case VarType::Empty: return {true, 0};
    case VarType::Boolean: return {true, value.BooleanRef() ? -1 : 0};
    case VarType::Integer: return {true, value.IntegerRef()};
    case VarType::Long: return {false, value.LongRef()};
    case VarType::Object:
    case VarType::Array: throw RuntimeError(errors::kTypeMismatch);
    default: return {false, ToLong(value)};
  }
}

Value WholeQuotientOrRemainder(const Value& left, const Value& right, bool remainder) {
  if (left.IsNull() || right.IsNull()) return Value::Null();
  const WholeOperand a = WholeOf(left);
  const WholeOperand b = WholeOf(right);
  // Checked on the converted values, so a divisor such as 0.4 that becomes 0 also throws division
  // by zero.
  if (b.value == 0) throw RuntimeError(errors::kDivisionByZero);
  const qint64 result = remainder ? a.value % b.value : a.value / b.value;
  if (a.narrow && b.narrow) return Whole(result, Width::Integer);
  if (result > std::numeric_limits<qint32>::max()) throw RuntimeError(errors::kOverflow);
  return Value::Long(static_cast<qint32>(result));
}

}  // namespace

Value Add(const Value& left, const Value& right) {
  // Two Integers are added in 64 bits right away, skipping the Null and text checks that cannot
  // apply to them; for example, 30000 + 30000 gives Long 60000.
  if (left.Type() == VarType::Integer && right.Type() == VarType::Integer)
    return Whole(qint64(left.IntegerRef()) + right.IntegerRef(), Width::Integer);
  if (left.IsNull() || right.IsNull()) return Value::Null();
  // Two texts join; a text and Empty is the text; a text and a number add.
  if (left.IsString() && right.IsString()) return JoinTexts(left.StringRef(), right.StringRef());
  // Text plus Empty gives the text unchanged, not a number.
  if (left.IsString() && right.IsEmpty()) return left;
  if (left.IsEmpty() && right.IsString()) return right;
  const Operand a = NumericOperand(left);
  const Operand b = NumericOperand(right);
  // Any date operand makes the sum a Date; for example, a date plus 1 is the next day.
  if (a.isDate || b.isDate) return Value::Date(a.number + b.number);
  const Width width = Wider(a, b);
  // Integer and Long widths add the whole fields, keeping exact 64-bit arithmetic instead of going
  // through double.
  if (width != Width::Double) return Whole(a.whole + b.whole, width);
  return Finite(a.number + b.number);
}

Value Subtract(const Value& left, const Value& right) {
  if (left.Type() == VarType::Integer && right.Type() == VarType::Integer)
    return Whole(qint64(left.IntegerRef()) - right.IntegerRef(), Width::Integer);
  if (left.IsNull() || right.IsNull()) return Value::Null();
  const Operand a = NumericOperand(left);
  const Operand b = NumericOperand(right);
  // A date less a date is the days between them; a date moved by days stays a date.
  if (a.isDate != b.isDate) return Value::Date(a.number - b.number);
  const Width width = Wider(a, b);
  if (width != Width::Double) return Whole(a.whole - b.whole, width);
  return Finite(a.number - b.number);
}

Value Multiply(const Value& left, const Value& right) {
  if (left.IsNull() || right.IsNull()) return Value::Null();
  const Operand a = NumericOperand(left);
  const Operand b = NumericOperand(right);
  const Width width = Wider(a, b);
  // For example, Integer 300 * 300 = 90000 does not fit an Integer, so it becomes a Long.
  if (width != Width::Double) return Whole(a.whole * b.whole, width);
  return Finite(a.number * b.number);
}

Value Divide(const Value& left, const Value& right) {
  if (left.IsNull() || right.IsNull()) return Value::Null();
  const double a = NumericOperand(left).number;
  const double b = NumericOperand(right).number;
  // 0 / 0 gives the overflow error and any other number divided by 0 gives division by zero.
  // Widths are ignored, so a successful Divide always returns a Double.
  if (b == 0) throw RuntimeError(a == 0 ? errors::kOverflow : errors::kDivisionByZero);
  return Finite(a / b);
}

Value IntegerDivide(const Value& left, const Value& right) { return WholeQuotientOrRemainder(left, right, false); }

Value Modulo(const Value& left, const Value& right) { return WholeQuotientOrRemainder(left, right, true); }

Value Power(const Value& left, const Value& right) {
  if (left.IsNull() || right.IsNull()) return Value::Null();
  const double base = NumericOperand(left).number;
  const double exponent = NumericOperand(right).number;
  // A negative base with a fractional exponent has no real result, so (-8) ^ 0.5 raises an invalid
  // procedure call instead of producing NaN.
  if (base < 0 && exponent != std::floor(exponent)) throw RuntimeError(errors::kInvalidCall);
  return Finite(std::pow(base, exponent));
}

Value Negate(const Value& operand) {
  switch (operand.Type()) {
    case VarType::Null: return operand;
    // Empty negates to Integer 0, and True negates to Integer 1, from the same -1 reading of True
    // that NumericOperand uses.
    case VarType::Empty: return Value::Integer(0);
    case VarType::Boolean: return Value::Integer(operand.BooleanRef() ? 1 : 0);
    // -(-32768) does not fit an Integer and comes back as Long 32768.
    case VarType::Integer: return Whole(-qint64(operand.IntegerRef()), Width::Integer);
    case VarType::Long: return Whole(-qint64(operand.LongRef()), Width::Long);
    case VarType::Double: return Value::Double(-operand.DoubleRef());
    case VarType::Date: return Value::Date(-operand.DateRef());
    case VarType::String: return Value::Double(-ToDouble(operand));
    default: throw RuntimeError(errors::kTypeMismatch);
  }
}

// & joins texts; Null counts as "" unless both sides are Null.
Value Concatenate(const Value& left, const Value& right) {
  if (left.IsString() && right.IsString()) return JoinTexts(left.StringRef(), right.StringRef());
  // Only Null & Null stays Null; for example, Null & "a" is "a", and 1 & 2 joins the texts of both
  // numbers.
  if (left.IsNull() && right.IsNull()) return Value::Null();
  return JoinTexts(left.IsNull() ? QString() : ToText(left), right.IsNull() ? QString() : ToText(right));
}

}  // namespace script
