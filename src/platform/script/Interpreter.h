#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/script/Ast.h"
#include "platform/script/Frame.h"

namespace script {

class ErrObject;
class Object;
class RunControl;

// Runs a parsed program once, from its first top-level statement to its
// last, calling its procedures as it meets them. A run-time error that no On
// Error Resume Next passes over ends the run as a ScriptError carrying the
// line where it happened. The program must outlive the interpreter.
//
// Implemented by concern: Interpreter.cpp (the run, blocks and simple
// statements), ControlFlow.cpp (If, Select Case and the loops),
// ExpressionEvaluator.cpp, Assignments.cpp and ProcedureCalls.cpp.
class Interpreter {
 public:
  using ContinueCheck = std::function<bool()>;

  Interpreter(const Program& program, ContinueCheck continueCheck);
  ~Interpreter();

  void Run();

  // The global variable of that name (any case), or null when the script has
  // none: a host may set it before Run and read it after.
  Value* Global(const QString& name);

 private:
  enum class Flow { Normal, ExitFor, ExitDo, ExitProcedure };

  // Statements.
  void Tick();
  Flow ExecuteBlock(const Block& block, Frame& frame);
  Flow Execute(const Stmt& statement, Frame& frame);
  void ExecuteCall(const CallStmt& statement, Frame& frame);
  void ExecuteReDim(const ReDimStmt& statement, Frame& frame);
  void ExecuteErase(const EraseStmt& statement, Frame& frame);
  Flow ExecuteWith(const WithStmt& statement, Frame& frame);
  Flow ExecuteIf(const IfStmt& statement, Frame& frame);
  Flow ExecuteSelect(const SelectStmt& statement, Frame& frame);
  bool CaseMatches(const Value& subject, const CaseTest& test, Frame& frame);
  Flow ExecuteForNext(const ForNextStmt& statement, Frame& frame);
  Flow ExecuteForEach(const ForEachStmt& statement, Frame& frame);
  Flow ExecuteDo(const DoStmt& statement, Frame& frame);

  // Expressions.
  Value Evaluate(const Expr& expression, Frame& frame);
  // The value as an operand: an object gives its default member.
  Value EvaluateOperand(const Expr& expression, Frame& frame);
  Value EvaluateName(const NameExpr& name, Frame& frame);
  Value EvaluateMember(const MemberExpr& member, Frame& frame);
  Value EvaluateBinary(const BinaryExpr& binary, Frame& frame);
  Value EvaluateUnary(const UnaryExpr& unary, Frame& frame);
  // An array's element, or an object's default member, by the arguments.
  Value Index(const Value& target, const Arguments& args, Frame& frame, const QString& name);
  std::vector<int> EvaluateIndexes(const Arguments& args, Frame& frame);
  std::vector<Value> EvaluateArguments(const Arguments& args, Frame& frame);
  // Invokes a member and writes changed arguments back to the variables
  // given, as VBScript passes them to objects ByRef.
  Value InvokeMember(Object& object, const QString& member, const Arguments& args, Frame& frame);
  static std::shared_ptr<Object> ObjectOf(const Value& value, const QString& name);

  // Assignments.
  void ExecuteAssign(const AssignStmt& statement, Frame& frame);
  void AssignIndexed(Value& holder, const Arguments& args, Value value, Frame& frame, const QString& name);
  Value& Variable(const NameExpr& name, Frame& frame);
  // The variable an argument names, for ByRef; null for any other expression.
  Value* VariableArgument(const Expr& argument, Frame& frame);
  // What a ByRef parameter refers to: the variable, or the array element
  // (whose array the callee's frame then holds locked); null for a copy.
  Value* ReferenceArgument(const Expr& argument, Frame& caller, Frame& callee);

  // Calls.
  Value CallProcedure(const Procedure& procedure, const Arguments& args, Frame& caller);
  Value CallBuiltin(const BuiltinFunction& builtin, const Arguments& args, Frame& frame, const QString& name);
  static void InitializeArrays(const Scope& scope, std::vector<Value>& storage);

  const Program& program_;
  ContinueCheck continueCheck_;
  std::vector<Value> globals_;
  std::shared_ptr<ErrObject> err_;
  RunControl* control_ = nullptr;  // the host's say, while Run runs
  int callDepth_ = 0;
  std::uintptr_t stackFloor_ = 0;  // the lowest stack address calls may reach
};

}  // namespace script
