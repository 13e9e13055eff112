#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "platform/script/Builtins.h"
#include "platform/script/Operators.h"
#include "platform/script/Scope.h"
#include "platform/script/Value.h"

// The parsed form of a script: expressions and statements as a tree, each
// name bound (by the resolver, after the whole text is parsed) to what it
// means there: a slot of a procedure's frame or of the globals, a constant, a
// procedure, a built-in function or the Err object.
namespace script {

struct Procedure;

enum class BindingKind { Unresolved, Local, Global, Constant, Procedure, Builtin, ErrObject, Undefined };

struct Binding {
  BindingKind kind = BindingKind::Unresolved;
  int slot = -1;
  const Procedure* procedure = nullptr;
  const BuiltinFunction* builtin = nullptr;
  Value constant;

  bool IsVariable() const { return kind == BindingKind::Local || kind == BindingKind::Global; }
};

enum class ExprKind { Literal, Name, Member, Apply, Unary, Binary };

struct Expr {
  Expr(ExprKind kind, int line) : kind(kind), line(line) {}
  virtual ~Expr() = default;

  const ExprKind kind;
  const int line;
  bool parenthesized = false;  // written inside its own parentheses: passed ByVal
  int depth = 1;               // the height of the tree below, to refuse trees too deep to run
};
using ExprPtr = std::unique_ptr<Expr>;

// An argument list: written with parentheses, or as the bare list of a Sub
// call statement. An omitted argument ("MsgBox x, , t") is an Empty literal.
struct Arguments {
  bool present = false;
  std::vector<ExprPtr> list;
};

struct LiteralExpr : Expr {
  LiteralExpr(Value value, int line) : Expr(ExprKind::Literal, line), value(std::move(value)) {}
  Value value;
};

// A name, with its arguments when it is called or indexed.
struct NameExpr : Expr {
  NameExpr(QString name, int line) : Expr(ExprKind::Name, line), name(std::move(name)) {}
  QString name;
  Arguments args;
  Binding binding;
};

// object.Member or object.Member(arguments).
struct MemberExpr : Expr {
  MemberExpr(ExprPtr object, QString member, int line)
      : Expr(ExprKind::Member, line), object(std::move(object)), member(std::move(member)) {}
  ExprPtr object;
  QString member;
  Arguments args;
};

// Arguments applied to the result of a call or member: a(1)(2), f()(0).
struct ApplyExpr : Expr {
  ApplyExpr(ExprPtr target, int line) : Expr(ExprKind::Apply, line), target(std::move(target)) {}
  ExprPtr target;
  Arguments args;
};

enum class UnaryOperator { Negate, Plus, Not };

struct UnaryExpr : Expr {
  UnaryExpr(UnaryOperator op, ExprPtr operand, int line)
      : Expr(ExprKind::Unary, line), op(op), operand(std::move(operand)) {}
  UnaryOperator op;
  ExprPtr operand;
};

struct BinaryExpr : Expr {
  BinaryExpr(BinaryOperator op, bool isIdentity, ExprPtr left, ExprPtr right, int line)
      : Expr(ExprKind::Binary, line), op(op), isIdentity(isIdentity), left(std::move(left)), right(std::move(right)) {}
  BinaryOperator op;
  bool isIdentity;  // the Is operator; op is then unused
  ExprPtr left;
  ExprPtr right;
};

enum class StmtKind { Assign, Call, ReDim, Erase, If, Select, ForNext, ForEach, Do, With, Exit, OnError };

struct Stmt {
  Stmt(StmtKind kind, int line) : kind(kind), line(line) {}
  virtual ~Stmt() = default;

  const StmtKind kind;
  const int line;
};
using StmtPtr = std::unique_ptr<Stmt>;
using Block = std::vector<StmtPtr>;

struct AssignStmt : Stmt {
  AssignStmt(ExprPtr target, ExprPtr value, bool isSet, int line)
      : Stmt(StmtKind::Assign, line), target(std::move(target)), value(std::move(value)), isSet(isSet) {}
  ExprPtr target;  // a NameExpr, MemberExpr or ApplyExpr
  ExprPtr value;
  bool isSet;
};

// A Sub call statement or Call: the call is a NameExpr or MemberExpr whose
// arguments are the statement's.
struct CallStmt : Stmt {
  CallStmt(ExprPtr call, int line) : Stmt(StmtKind::Call, line), call(std::move(call)) {}
  ExprPtr call;
};

struct ReDimStmt : Stmt {
  struct Item {
    std::unique_ptr<NameExpr> variable;
    std::vector<ExprPtr> upperBounds;
  };
  ReDimStmt(bool preserve, int line) : Stmt(StmtKind::ReDim, line), preserve(preserve) {}
  bool preserve;
  std::vector<Item> items;
};

// Erase a, b: a fixed array's elements become Empty; a dynamic array loses
// its elements.
struct EraseStmt : Stmt {
  explicit EraseStmt(int line) : Stmt(StmtKind::Erase, line) {}
  std::vector<std::unique_ptr<NameExpr>> arrays;
};

struct IfStmt : Stmt {
  struct Branch {
    ExprPtr condition;
    Block body;
  };
  explicit IfStmt(int line) : Stmt(StmtKind::If, line) {}
  std::vector<Branch> branches;  // If and each ElseIf
  Block elseBody;
};

struct CaseTest {
  enum class Kind { Equal, Range, Comparison };
  Kind kind = Kind::Equal;
  BinaryOperator comparison = BinaryOperator::Equal;  // for Case Is <op> value
  ExprPtr value;                                      // the value, or the range's start
  ExprPtr rangeEnd;
};

struct SelectStmt : Stmt {
  struct Clause {
    std::vector<CaseTest> tests;
    Block body;
  };
  SelectStmt(ExprPtr subject, int line) : Stmt(StmtKind::Select, line), subject(std::move(subject)) {}
  ExprPtr subject;
  std::vector<Clause> clauses;
  Block elseBody;
};

struct ForNextStmt : Stmt {
  explicit ForNextStmt(int line) : Stmt(StmtKind::ForNext, line) {}
  std::unique_ptr<NameExpr> counter;
  ExprPtr start;
  ExprPtr end;
  ExprPtr step;  // null: 1
  Block body;
};

struct ForEachStmt : Stmt {
  explicit ForEachStmt(int line) : Stmt(StmtKind::ForEach, line) {}
  std::unique_ptr<NameExpr> element;
  ExprPtr collection;
  Block body;
};

enum class LoopTest { None, WhileBefore, UntilBefore, WhileAfter, UntilAfter };

struct DoStmt : Stmt {
  DoStmt(LoopTest test, int line) : Stmt(StmtKind::Do, line), test(test) {}
  LoopTest test;
  bool isWhileWend = false;  // While ... Wend, which Exit Do does not leave
  ExprPtr condition;
  Block body;
};

// With object ... End With: the object is evaluated once into a hidden
// variable (holder, a name no script can write), which the ".Member"
// expressions of the block name.
struct WithStmt : Stmt {
  WithStmt(std::unique_ptr<NameExpr> holder, ExprPtr object, int line)
      : Stmt(StmtKind::With, line), holder(std::move(holder)), object(std::move(object)) {}
  std::unique_ptr<NameExpr> holder;
  ExprPtr object;
  Block body;
};

enum class ExitKind { For, Do, Procedure };

struct ExitStmt : Stmt {
  ExitStmt(ExitKind what, int line) : Stmt(StmtKind::Exit, line), what(what) {}
  ExitKind what;
};

struct OnErrorStmt : Stmt {
  OnErrorStmt(bool resumeNext, int line) : Stmt(StmtKind::OnError, line), resumeNext(resumeNext) {}
  bool resumeNext;
};

struct Parameter {
  QString name;
  bool byRef = true;
};

struct Procedure {
  QString name;
  bool isFunction = false;
  std::vector<Parameter> parameters;  // slots 0 .. n-1
  int returnSlot = -1;                // a Function's value, the slot after the parameters
  Scope scope;
  Block body;
  int line = 0;
};

// A Const, folded to its value by the resolver in the order written.
struct ConstDeclaration {
  Procedure* procedure;  // null at the top level
  QString name;
  ExprPtr value;
  int line;
};

struct Program {
  bool optionExplicit = false;
  Scope globals;
  Block body;  // the top-level statements, in order
  std::vector<std::unique_ptr<Procedure>> procedures;
  QHash<QString, Procedure*> procedureByName;  // lower case
  std::vector<ConstDeclaration> constants;
};

}  // namespace script
