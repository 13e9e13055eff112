#include "platform/script/Interpreter.h"

#include "platform/script/ArrayValues.h"
#include "platform/script/Conversions.h"
#include "platform/script/ErrObject.h"
#include "platform/script/RunControl.h"
#include "platform/script/RuntimeErrors.h"
#include "platform/script/StackFloor.h"

namespace script {

Interpreter::Interpreter(const Program& program, ContinueCheck continueCheck)
    : program_(program),
      continueCheck_(std::move(continueCheck)),
      globals_(static_cast<size_t>(program.globals.SlotCount())),
      err_(std::make_shared<ErrObject>()) {
  InitializeArrays(program.globals, globals_);
}

Interpreter::~Interpreter() = default;

void Interpreter::Run() {
  stackFloor_ = StackFloor();
  RunControl control(continueCheck_);
  control_ = &control;
  Frame topLevel;
  ExecuteBlock(program_.body, topLevel);
}

Value* Interpreter::Global(const QString& name) {
  const Declaration* declaration = program_.globals.Find(name);
  if (declaration == nullptr || declaration->kind != Declaration::Kind::Variable) return nullptr;
  return &globals_[static_cast<size_t>(declaration->slot)];
}

// Before each statement and loop turn the host may stop the run, however
// long the last one took.
void Interpreter::Tick() { control_->Check(); }

// Runs statements in order. An error takes the line of the statement it
// happened in; under On Error Resume Next it is recorded in Err and the run
// goes on with the next statement (a stop by the host always ends the run).
Interpreter::Flow Interpreter::ExecuteBlock(const Block& block, Frame& frame) {
  for (const StmtPtr& statement : block) {
    try {
      Tick();
      const Flow flow = Execute(*statement, frame);
      if (flow != Flow::Normal) return flow;
    } catch (ScriptError& error) {
      if (error.Line() == 0) error.SetLine(statement->line);
      if (!frame.resumeNext || error.Number() == errors::kScriptStopped) throw;
      err_->Capture(error);
    }
  }
  return Flow::Normal;
}

Interpreter::Flow Interpreter::Execute(const Stmt& statement, Frame& frame) {
  switch (statement.kind) {
    case StmtKind::Assign: ExecuteAssign(static_cast<const AssignStmt&>(statement), frame); break;
    case StmtKind::Call: ExecuteCall(static_cast<const CallStmt&>(statement), frame); break;
    case StmtKind::ReDim: ExecuteReDim(static_cast<const ReDimStmt&>(statement), frame); break;
    case StmtKind::Erase: ExecuteErase(static_cast<const EraseStmt&>(statement), frame); break;
    case StmtKind::With: return ExecuteWith(static_cast<const WithStmt&>(statement), frame);
    case StmtKind::If: return ExecuteIf(static_cast<const IfStmt&>(statement), frame);
    case StmtKind::Select: return ExecuteSelect(static_cast<const SelectStmt&>(statement), frame);
    case StmtKind::ForNext: return ExecuteForNext(static_cast<const ForNextStmt&>(statement), frame);
    case StmtKind::ForEach: return ExecuteForEach(static_cast<const ForEachStmt&>(statement), frame);
    case StmtKind::Do: return ExecuteDo(static_cast<const DoStmt&>(statement), frame);
    case StmtKind::Exit:
      switch (static_cast<const ExitStmt&>(statement).what) {
        case ExitKind::For: return Flow::ExitFor;
        case ExitKind::Do: return Flow::ExitDo;
        case ExitKind::Procedure: return Flow::ExitProcedure;
      }
      break;
    case StmtKind::OnError:
      frame.resumeNext = static_cast<const OnErrorStmt&>(statement).resumeNext;
      err_->Clear();
      break;
  }
  return Flow::Normal;
}

// A Sub call statement: a procedure, a built-in, an object's member, or the
// default member of an object held in a variable.
void Interpreter::ExecuteCall(const CallStmt& statement, Frame& frame) {
  const Expr& call = *statement.call;
  if (call.kind != ExprKind::Name) {
    Evaluate(call, frame);
    return;
  }
  const auto& name = static_cast<const NameExpr&>(call);
  switch (name.binding.kind) {
    case BindingKind::Procedure:
    case BindingKind::Builtin:
    case BindingKind::ErrObject: Evaluate(call, frame); return;
    case BindingKind::Local:
    case BindingKind::Global: {
      const Value& held = Variable(name, frame);
      if (held.IsObject()) {
        InvokeMember(*ObjectOf(held, name.name), QString(), name.args, frame);
        return;
      }
      break;
    }
    case BindingKind::Undefined:
    case BindingKind::Unresolved: throw RuntimeError(errors::kUndefinedVariable, name.name);
    case BindingKind::Constant: break;
  }
  throw RuntimeError(errors::kTypeMismatch, name.name);
}

// ReDim sizes an array afresh; with Preserve the elements that remain keep
// their values (a variable that holds no array yet is sized afresh).
void Interpreter::ExecuteReDim(const ReDimStmt& statement, Frame& frame) {
  for (const ReDimStmt::Item& item : statement.items) {
    std::vector<int> upperBounds;
    for (const ExprPtr& bound : item.upperBounds) upperBounds.push_back(ToLong(EvaluateOperand(*bound, frame)));
    Value& variable = Variable(*item.variable, frame);
    if (variable.IsArray() && variable.ArrayRef()->IsLocked())
      throw RuntimeError(errors::kArrayLocked, item.variable->name);
    if (statement.preserve && variable.IsArray() && variable.ArrayRef()->Dimensions() > 0) {
      CheckArraySize(upperBounds);
      variable.ArrayRef()->ReDim(std::move(upperBounds), true);
    } else {
      variable = Value::FromArray(NewArray(upperBounds));
    }
  }
}

// Erase: a fixed array (declared with its bounds) keeps its size and its
// elements become Empty; a dynamic one loses its elements until the next
// ReDim.
void Interpreter::ExecuteErase(const EraseStmt& statement, Frame& frame) {
  for (const auto& name : statement.arrays) {
    Value& variable = Variable(*name, frame);
    if (!variable.IsArray()) throw RuntimeError(errors::kTypeMismatch, name->name);
    if (variable.ArrayRef()->IsLocked()) throw RuntimeError(errors::kArrayLocked, name->name);
    const Scope& scope = name->binding.kind == BindingKind::Local ? frame.procedure->scope : program_.globals;
    std::vector<int> bounds;
    for (const Scope::ArraySlot& fixed : scope.Arrays())
      if (fixed.slot == name->binding.slot) bounds = fixed.upperBounds;
    variable = Value::FromArray(NewArray(bounds));
  }
}

Interpreter::Flow Interpreter::ExecuteWith(const WithStmt& statement, Frame& frame) {
  Value& holder = Variable(*statement.holder, frame);
  holder = Evaluate(*statement.object, frame);
  if (!holder.IsObject()) throw RuntimeError(errors::kObjectRequired);
  const Flow flow = ExecuteBlock(statement.body, frame);
  holder = Value();
  return flow;
}

}  // namespace script
