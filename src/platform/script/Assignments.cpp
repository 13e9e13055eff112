/*
 * Carries out assignment statements for the interpreter. ExecuteAssign evaluates the right side,
 * then dispatches on the form of the target: a variable, an indexed variable, an object member, or
 * an applied expression. AssignIndexed serves both x(i) = v and a(1)(2) = v, writing an array
 * element or an object's default member. Variable maps a resolved binding to its slot in the frame
 * or in globals_. Values go in through Store, so arrays are copied while objects are shared.
 */
#include "platform/script/ArrayValues.h"
#include "platform/script/Interpreter.h"
#include "platform/script/Object.h"
#include "platform/script/RuntimeErrors.h"

namespace script {

// x = v, a(i) = v, obj.P = v, obj.P(i) = v; Set does the same with an
// object. Without Set an object gives its default member's value.
void Interpreter::ExecuteAssign(const AssignStmt& statement, Frame& frame) {
  // The right side is evaluated before the target and its arguments, so its side effects happen
  // first.
  Value value = statement.isSet ? Evaluate(*statement.value, frame) : EvaluateOperand(*statement.value, frame);
  // Set with anything but an object is refused before any target is touched.
  if (statement.isSet && !value.IsObject()) throw RuntimeError(errors::kObjectRequired);
  const Expr& target = *statement.target;
  switch (target.kind) {
    case ExprKind::Name: {
      const auto& name = static_cast<const NameExpr&>(target);
      Value& variable = Variable(name, frame);
      // The variable is passed by reference, so an array held in it changes in place, and an
      // object in it receives a default-member assignment.
      if (name.args.present) AssignIndexed(variable, name.args, std::move(value), frame, name.name);
      else Store(variable, std::move(value));
      return;
    }
    case ExprKind::Member: {
      const auto& member = static_cast<const MemberExpr&>(target);
      const Value holder = Evaluate(*member.object, frame);
      const std::shared_ptr<Object> object = ObjectOf(holder, member.member);
      std::vector<Value> args = EvaluateArguments(member.args, frame);
      // The value goes to the object's setter as is, without Store.
      object->Assign(member.member, args, value);
      return;
    }
    case ExprKind::Apply: {
      // a(1)(2) = v: the inner array is shared with its holder, so the
      // element changes in place.
      const auto& apply = static_cast<const ApplyExpr&>(target);
      Value holder = Evaluate(*apply.target, frame);
      // An empty name means a type mismatch here carries no variable name.
      AssignIndexed(holder, apply.args, std::move(value), frame, QString());
      return;
    }
    default: throw RuntimeError(errors::kIllegalAssignment);
  }
}

void Interpreter::AssignIndexed(Value& holder, const Arguments& args, Value value, Frame& frame, const QString& name) {
  if (holder.IsArray()) {
    const std::shared_ptr<Array> array = holder.ArrayRef();
    // The element receives a copy of an array value, just as a variable would.
    Store(array->At(EvaluateIndexes(args, frame)), std::move(value));
    return;
  }
  if (holder.IsObject()) {
    const std::shared_ptr<Object> object = ObjectOf(holder, name);
    std::vector<Value> values = EvaluateArguments(args, frame);
    // An empty member name addresses the object's default member; for example, rs("X") = v reaches
    // AdoRecordset's WriteField.
    object->Assign(QString(), values, value);
    return;
  }
  throw RuntimeError(errors::kTypeMismatch, name);
}

Value& Interpreter::Variable(const NameExpr& name, Frame& frame) {
  switch (name.binding.kind) {
    // Local slots are reached through pointers held in frame.variables, while globals are stored
    // directly in globals_.
    case BindingKind::Local: return *frame.variables[static_cast<size_t>(name.binding.slot)];
    case BindingKind::Global: return globals_[static_cast<size_t>(name.binding.slot)];
    case BindingKind::Undefined:
    case BindingKind::Unresolved: throw RuntimeError(errors::kUndefinedVariable, name.name);
    // Any other binding kind is refused as an illegal assignment.
    default: throw RuntimeError(errors::kIllegalAssignment, name.name);
  }
}

Value* Interpreter::VariableArgument(const Expr& argument, Frame& frame) {
  // Only a bare, unparenthesised variable name yields a pointer; (x), x(1) and other expressions
  // return nullptr, so the caller gets no variable to bind.
  if (argument.kind != ExprKind::Name || argument.parenthesized) return nullptr;
  const auto& name = static_cast<const NameExpr&>(argument);
  if (name.args.present || !name.binding.IsVariable()) return nullptr;
  return &Variable(name, frame);
}

}  // namespace script
