#include "platform/script/Conversions.h"
#include "platform/script/Operators.h"
#include "platform/script/RuntimeErrors.h"

namespace script {

namespace {

// An operand of Not, And, Or, Xor, Eqv and Imp: Null, a Boolean, or the bits
// of a whole number.
struct LogicalOperand {
  bool isNull = false;
  bool isBoolean = false;
  bool narrow = true;  // Integer, Boolean or Empty: the result may stay an Integer
  qint32 bits = 0;
};

LogicalOperand Classify(const Value& value) {
  LogicalOperand operand;
  switch (value.Type()) {
    case VarType::Null: operand.isNull = true; break;
    case VarType::Empty: break;
    case VarType::Boolean:
      operand.isBoolean = true;
      operand.bits = value.BooleanRef() ? -1 : 0;
      break;
    case VarType::Integer: operand.bits = value.IntegerRef(); break;
    case VarType::Long:
      operand.narrow = false;
      operand.bits = value.LongRef();
      break;
    case VarType::String:
      if (!IsNumeric(value)) {
        operand.isBoolean = true;
        operand.bits = ToBoolean(value) ? -1 : 0;
        break;
      }
      operand.narrow = false;
      operand.bits = ToLong(value);
      break;
    case VarType::Double:
    case VarType::Date:
      operand.narrow = false;
      operand.bits = ToLong(value);
      break;
    default: throw RuntimeError(errors::kTypeMismatch);
  }
  return operand;
}

Value Typed(qint32 bits, bool isBoolean, bool narrow) {
  if (isBoolean) return Value::Boolean(bits != 0);
  if (narrow) return Value::Integer(static_cast<qint16>(bits));
  return Value::Long(bits);
}

Value Typed(qint32 bits, const LogicalOperand& a, const LogicalOperand& b) {
  return Typed(bits, a.isBoolean && b.isBoolean, a.narrow && b.narrow);
}

// Null against a known operand: the result is known only where the known
// operand decides it alone (False And Null is False, True Or Null is True).
Value WithNull(BinaryOperator op, const LogicalOperand& known, bool knownIsLeft) {
  switch (op) {
    case BinaryOperator::And:
      return known.bits == 0 ? Typed(0, known.isBoolean, known.narrow) : Value::Null();
    case BinaryOperator::Or:
      return known.bits == -1 ? Typed(-1, known.isBoolean, known.narrow) : Value::Null();
    case BinaryOperator::Imp:
      if (knownIsLeft) return known.bits == 0 ? Typed(-1, known.isBoolean, known.narrow) : Value::Null();
      return known.bits == -1 ? Typed(-1, known.isBoolean, known.narrow) : Value::Null();
    default: return Value::Null();
  }
}

}  // namespace

Value LogicalNot(const Value& operand) {
  const LogicalOperand a = Classify(operand);
  if (a.isNull) return Value::Null();
  return Typed(~a.bits, a.isBoolean, a.narrow);
}

Value Logical(BinaryOperator op, const Value& left, const Value& right) {
  const LogicalOperand a = Classify(left);
  const LogicalOperand b = Classify(right);
  if (a.isNull && b.isNull) return Value::Null();
  if (a.isNull) return WithNull(op, b, false);
  if (b.isNull) return WithNull(op, a, true);
  switch (op) {
    case BinaryOperator::And: return Typed(a.bits & b.bits, a, b);
    case BinaryOperator::Or: return Typed(a.bits | b.bits, a, b);
    case BinaryOperator::Xor: return Typed(a.bits ^ b.bits, a, b);
    case BinaryOperator::Eqv: return Typed(~(a.bits ^ b.bits), a, b);
    case BinaryOperator::Imp: return Typed(~a.bits | b.bits, a, b);
    default: throw RuntimeError(errors::kTypeMismatch);
  }
}

}  // namespace script
