/*
 * Sends each binary operator to its arithmetic, comparison or logical routine, and decides whether
 * a value counts as true for control statements.
 */
#include "platform/script/Operators.h"

#include "platform/script/Conversions.h"
#include "platform/script/RuntimeErrors.h"

namespace script {

Value ApplyBinary(BinaryOperator op, const Value& left, const Value& right) {
  // The six comparisons share one routine that takes the operator itself, as do the five logical
  // operators.
  switch (op) {
    case BinaryOperator::Power: return Power(left, right);
    case BinaryOperator::Multiply: return Multiply(left, right);
    case BinaryOperator::Divide: return Divide(left, right);
    case BinaryOperator::IntegerDivide: return IntegerDivide(left, right);
    case BinaryOperator::Modulo: return Modulo(left, right);
    case BinaryOperator::Add: return Add(left, right);
    case BinaryOperator::Subtract: return Subtract(left, right);
    case BinaryOperator::Concatenate: return Concatenate(left, right);
    case BinaryOperator::Equal:
    case BinaryOperator::NotEqual:
    case BinaryOperator::Less:
    case BinaryOperator::Greater:
    case BinaryOperator::LessEqual:
    case BinaryOperator::GreaterEqual: return Compare(op, left, right);
    case BinaryOperator::And:
    case BinaryOperator::Or:
    case BinaryOperator::Xor:
    case BinaryOperator::Eqv:
    case BinaryOperator::Imp: return Logical(op, left, right);
  }
  // Reached only for a value outside the enumeration, since every named case returns.
  throw RuntimeError(errors::kTypeMismatch);
}

bool IsTrue(const Value& condition) {
  switch (condition.Type()) {
    case VarType::Boolean: return condition.BooleanRef();
    // Null and Empty count as false instead of raising an error, so If Null skips its branch.
    case VarType::Null:
    case VarType::Empty: return false;
    case VarType::Integer: return condition.IntegerRef() != 0;
    case VarType::Long: return condition.LongRef() != 0;
    case VarType::Double: return condition.DoubleRef() != 0;
    case VarType::Date: return condition.DateRef() != 0;
    // The result for text follows ToBoolean's rule.
    case VarType::String: return ToBoolean(condition);
    // Any subtype not listed above is a type mismatch.
    default: throw RuntimeError(errors::kTypeMismatch);
  }
}

}  // namespace script
