#pragma once

#include "platform/script/Value.h"

// VBScript's operators on Variants, with its typing: Integer results grow to
// Long and then Double instead of overflowing, Null passes through
// arithmetic and comparisons, Empty counts as 0 or "" by context, Booleans as
// -1 and 0. Objects are not operands here: the interpreter reads their
// default member first.
namespace script {

enum class BinaryOperator {
  Power, Multiply, Divide, IntegerDivide, Modulo, Add, Subtract, Concatenate,
  Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual,
  And, Or, Xor, Eqv, Imp,
};

// Every binary operator but Is (object identity, which the interpreter does).
Value ApplyBinary(BinaryOperator op, const Value& left, const Value& right);

// Arithmetic (ArithmeticOperators.cpp).
Value Add(const Value& left, const Value& right);
Value Subtract(const Value& left, const Value& right);
Value Multiply(const Value& left, const Value& right);
Value Divide(const Value& left, const Value& right);
Value IntegerDivide(const Value& left, const Value& right);
Value Modulo(const Value& left, const Value& right);
Value Power(const Value& left, const Value& right);
Value Negate(const Value& operand);
Value Concatenate(const Value& left, const Value& right);

// Comparison (ComparisonOperators.cpp): Null when either side is Null, else
// a Boolean.
Value Compare(BinaryOperator op, const Value& left, const Value& right);

// Not, And, Or, Xor, Eqv, Imp (LogicalOperators.cpp): logical on Booleans,
// bitwise on numbers, with VBScript's three-valued rules for Null.
Value LogicalNot(const Value& operand);
Value Logical(BinaryOperator op, const Value& left, const Value& right);

// Whether a condition holds (If, While, Until): Null and Empty do not;
// numbers hold when not 0; texts must read as a Boolean or a number.
bool IsTrue(const Value& condition);

}  // namespace script
