/*
 * Evaluates expression trees for the Interpreter. Evaluate dispatches on the node kind: names act
 * by their resolved binding, members and applied argument lists go through Index and InvokeMember,
 * and operators go through ApplyBinary, Negate and LogicalNot. EvaluateOperand reduces an object
 * to its default value wherever an operator needs a plain value, while arguments and the operands
 * of Is keep objects as they are. After an object member call, any argument that is a variable
 * receives back what the member left in it.
 */
#include "platform/script/Conversions.h"
#include "platform/script/DefaultValue.h"
#include "platform/script/ErrObject.h"
#include "platform/script/Interpreter.h"
#include "platform/script/Object.h"
#include "platform/script/RuntimeErrors.h"

namespace script {

namespace {

// The name an error about an expression shows: its variable or member.
QString NameOf(const Expr& expression) {
  // Any other kind of expression gives an empty name, so the error shows none.
  if (expression.kind == ExprKind::Name) return static_cast<const NameExpr&>(expression).name;
  if (expression.kind == ExprKind::Member) return static_cast<const MemberExpr&>(expression).member;
  return QString();
}

}  // namespace

Value Interpreter::Evaluate(const Expr& expression, Frame& frame) {
  switch (expression.kind) {
    case ExprKind::Literal: return static_cast<const LiteralExpr&>(expression).value;
    case ExprKind::Name: return EvaluateName(static_cast<const NameExpr&>(expression), frame);
    case ExprKind::Member: return EvaluateMember(static_cast<const MemberExpr&>(expression), frame);
    case ExprKind::Apply: {
      const auto& apply = static_cast<const ApplyExpr&>(expression);
      // For f(1)(2) or (x)(1), the target is evaluated first and then indexed, or called as an
      // object's default member.
      return Index(Evaluate(*apply.target, frame), apply.args, frame, NameOf(*apply.target));
    }
    case ExprKind::Unary: return EvaluateUnary(static_cast<const UnaryExpr&>(expression), frame);
    case ExprKind::Binary: return EvaluateBinary(static_cast<const BinaryExpr&>(expression), frame);
  }
  return Value();
}

Value Interpreter::EvaluateOperand(const Expr& expression, Frame& frame) {
  Value value = Evaluate(expression, frame);
  return value.IsObject() ? DefaultValueOf(value) : value;
}

Value Interpreter::EvaluateName(const NameExpr& name, Frame& frame) {
  const Binding& binding = name.binding;
  switch (binding.kind) {
    case BindingKind::Local:
    case BindingKind::Global: {
      const Value& held = Variable(name, frame);
      // A variable with an argument list, such as a(1) or a(), is read through Index; without one,
      // its held value is returned as is, object or array alike.
      return name.args.present ? Index(held, name.args, frame, name.name) : held;
    }
    case BindingKind::Constant:
      // A constant named with an empty list, k(), still gives its value, but k(1) is a type
      // mismatch.
      if (!name.args.list.empty()) throw RuntimeError(errors::kTypeMismatch, name.name);
      return binding.constant;
    case BindingKind::Procedure: return CallProcedure(*binding.procedure, name.args, frame);
    case BindingKind::Builtin: return CallBuiltin(*binding.builtin, name.args, frame, name.name);
    case BindingKind::ErrObject: {
      // Err is wrapped afresh on each use, always around the one err_.
      const Value err = Value::FromObject(err_);
      return name.args.present ? Index(err, name.args, frame, name.name) : err;
    }
    case BindingKind::Undefined:
    // A name the resolver left undefined fails only when it is actually evaluated.
    case BindingKind::Unresolved: break;
  }
  throw RuntimeError(errors::kUndefinedVariable, name.name);
}

Value Interpreter::EvaluateMember(const MemberExpr& member, Frame& frame) {
  // The object side is evaluated first, so x.y on a non-object reports x.
  const std::shared_ptr<Object> object = ObjectOf(Evaluate(*member.object, frame), NameOf(*member.object));
  return InvokeMember(*object, member.member, member.args, frame);
}

// "Is" compares objects by identity; every other operator works on values,
// an object giving its default member.
Value Interpreter::EvaluateBinary(const BinaryExpr& binary, Frame& frame) {
  if (binary.isIdentity) {
    const Value left = Evaluate(*binary.left, frame);
    const Value right = Evaluate(*binary.right, frame);
    if (!left.IsObject()) throw RuntimeError(errors::kObjectRequired, NameOf(*binary.left));
    if (!right.IsObject()) throw RuntimeError(errors::kObjectRequired, NameOf(*binary.right));
    // Identity is pointer equality of the shared objects, never a comparison of their default
    // values.
    return Value::Boolean(left.ObjectRef() == right.ObjectRef());
  }
  // The left operand is evaluated before the right, so side effects in calls happen in that order.
  const Value left = EvaluateOperand(*binary.left, frame);
  const Value right = EvaluateOperand(*binary.right, frame);
  return ApplyBinary(binary.op, left, right);
}

Value Interpreter::EvaluateUnary(const UnaryExpr& unary, Frame& frame) {
  Value operand = EvaluateOperand(*unary.operand, frame);
  switch (unary.op) {
    case UnaryOperator::Negate: return Negate(operand);
    case UnaryOperator::Not: return LogicalNot(operand);
    // Unary plus changes nothing, though an object operand has already become its default value.
    case UnaryOperator::Plus: break;
  }
  return operand;
}

// a(1, 2) reads an element; obj(x) the object's default member; a() the
// whole array. Anything else with an argument list, such as a name no
// function or array answers to (a misspelt or missing function), is a type
// mismatch naming it.
Value Interpreter::Index(const Value& target, const Arguments& args, Frame& frame, const QString& name) {
  if (target.IsArray()) {
    // a() with no indexes yields the whole array, for example to pass it on.
    if (args.list.empty()) return target;
    const std::shared_ptr<Array> array = target.ArrayRef();
    return array->At(EvaluateIndexes(args, frame));
  }
  if (target.IsObject()) {
    const std::shared_ptr<Object> object = ObjectOf(target, name);
    // obj(x) calls the member named "", which is the object's default member.
    return InvokeMember(*object, QString(), args, frame);
  }
  throw RuntimeError(errors::kTypeMismatch, name);
}

std::vector<int> Interpreter::EvaluateIndexes(const Arguments& args, Frame& frame) {
  std::vector<int> indexes;
  indexes.reserve(args.list.size());
  // Each index is first reduced to a plain value and then converted by ToLong.
  for (const ExprPtr& arg : args.list) indexes.push_back(ToLong(EvaluateOperand(*arg, frame)));
  return indexes;
}

std::vector<Value> Interpreter::EvaluateArguments(const Arguments& args, Frame& frame) {
  std::vector<Value> values;
  values.reserve(args.list.size());
  // Arguments stay unreduced so that an object passes as the object itself.
  for (const ExprPtr& arg : args.list) values.push_back(Evaluate(*arg, frame));
  return values;
}

Value Interpreter::InvokeMember(Object& object, const QString& member, const Arguments& args, Frame& frame) {
  std::vector<Value> values = EvaluateArguments(args, frame);
  Value result = object.Invoke(member, values);
  for (size_t i = 0; i < values.size() && i < args.list.size(); ++i)
    if (Value* variable = VariableArgument(*args.list[i], frame)) *variable = std::move(values[i]);
  return result;
}

std::shared_ptr<Object> Interpreter::ObjectOf(const Value& value, const QString& name) {
  if (!value.IsObject()) throw RuntimeError(errors::kObjectRequired, name);
  // An object-typed value with no object behind it raises a different error from a value that is
  // no object at all.
  if (!value.ObjectRef()) throw RuntimeError(errors::kObjectNotSet, name);
  return value.ObjectRef();
}

}  // namespace script
