#include "platform/script/ArrayValues.h"
#include "platform/script/Interpreter.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/script/StackFloor.h"

namespace script {

namespace {

// Calls nest at most this deep: a runaway recursion ends as "Out of stack
// space", as does any call that would come near the end of the thread's stack.
constexpr int kMaxCallDepth = 2000;

class CallDepthGuard {
 public:
  CallDepthGuard(int& depth, std::uintptr_t stackFloor) : depth_(depth) {
    if (depth_ >= kMaxCallDepth || StackPosition() < stackFloor)
      throw RuntimeError(errors::kOutOfStackSpace);
    ++depth_;
  }
  ~CallDepthGuard() { --depth_; }
  CallDepthGuard(const CallDepthGuard&) = delete;
  CallDepthGuard& operator=(const CallDepthGuard&) = delete;

 private:
  int& depth_;
};

}  // namespace

void Interpreter::InitializeArrays(const Scope& scope, std::vector<Value>& storage) {
  for (const Scope::ArraySlot& array : scope.Arrays())
    storage[static_cast<size_t>(array.slot)] = Value::FromArray(NewArray(array.upperBounds));
}

// A ByRef parameter given a plain variable or an array's element works on
// that variable or element; any other argument (an expression, a
// parenthesized variable, a ByVal parameter's) is a copy. A Function's value
// is what was last assigned to its name.
Value Interpreter::CallProcedure(const Procedure& procedure, const Arguments& args, Frame& caller) {
  if (args.list.size() != procedure.parameters.size())
    throw RuntimeError(errors::kWrongArgumentCount, procedure.name);
  CallDepthGuard guard(callDepth_, stackFloor_);
  Frame frame(procedure);
  for (size_t i = 0; i < args.list.size(); ++i) {
    Value* variable = procedure.parameters[i].byRef ? ReferenceArgument(*args.list[i], caller, frame) : nullptr;
    if (variable != nullptr) frame.variables[i] = variable;
    else Store(frame.storage[i], Evaluate(*args.list[i], caller));
  }
  InitializeArrays(procedure.scope, frame.storage);
  ExecuteBlock(procedure.body, frame);
  if (!procedure.isFunction) return Value();
  return std::move(frame.storage[static_cast<size_t>(procedure.returnSlot)]);
}

Value* Interpreter::ReferenceArgument(const Expr& argument, Frame& caller, Frame& callee) {
  if (Value* variable = VariableArgument(argument, caller)) return variable;
  if (argument.kind != ExprKind::Name || argument.parenthesized) return nullptr;
  const auto& name = static_cast<const NameExpr&>(argument);
  if (name.args.list.empty() || !name.binding.IsVariable()) return nullptr;
  const Value& held = Variable(name, caller);
  if (!held.IsArray()) return nullptr;
  const std::shared_ptr<Array> array = held.ArrayRef();
  Value& element = array->At(EvaluateIndexes(name.args, caller));
  array->Lock();
  callee.lockedArrays.push_back(array);
  return &element;
}

Value Interpreter::CallBuiltin(const BuiltinFunction& builtin, const Arguments& args, Frame& frame,
                               const QString& name) {
  const int count = static_cast<int>(args.list.size());
  if (count < builtin.minArgs || (builtin.maxArgs >= 0 && count > builtin.maxArgs))
    throw RuntimeError(errors::kWrongArgumentCount, name);
  std::vector<Value> values = EvaluateArguments(args, frame);
  return builtin.procedure(values);
}

}  // namespace script
