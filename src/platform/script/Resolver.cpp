/*
 * Binds every name in a parsed program before it runs, to a variable slot, a constant, a
 * procedure, a builtin or the error object. Run first rejects procedures whose names clash with
 * globals. It then folds each Const in list order and finally walks the main body, then each
 * procedure's body. Lookup tries the procedure's own scope, then globals, then the error object,
 * procedures, builtins and builtin constants. An unknown name becomes a new variable unless Option
 * Explicit is on, in which case it is marked Undefined.
 */
#include "platform/script/Resolver.h"

#include <QSet>

#include "platform/script/ScriptError.h"
#include "platform/script/SyntaxErrors.h"

namespace script {

namespace {

// Call, or Read with arguments, turns a function's own name into a recursive call; ReDim may
// declare a variable even under Option Explicit.
enum class Use { Read, Call, Assign, ReDim };

class Resolver {
 public:
  explicit Resolver(Program& program) : program_(program) {}

  void Run() {
    // A Sub or Function whose name is already declared at the top level is a syntax error at the
    // procedure's line.
    for (const auto& procedure : program_.procedures)
      if (program_.globals.Find(procedure->name) != nullptr)
        throw syntax::SyntaxError(syntax::kNameRedefined, procedure->line);
    // Constants fold in list order, so a Const may refer only to constants folded before it;
    // FoldName throws for a later one.
    for (ConstDeclaration& constant : program_.constants) FoldConstant(constant);
    // The main body is resolved before procedure bodies, so a name first used at the top level
    // becomes a global that procedures then see, while a name first used inside a procedure
    // becomes its local.
    ResolveBlock(program_.body, nullptr);
    for (const auto& procedure : program_.procedures) ResolveBlock(procedure->body, procedure.get());
  }

 private:
  // nullptr stands for the top level.
  Scope& ScopeOf(Procedure* procedure) { return procedure != nullptr ? procedure->scope : program_.globals; }

  // A constant carries its folded value into the binding; a variable carries its declaration's
  // slot, tagged with the kind the caller passes.
  static Binding FromDeclaration(const Declaration& declaration, BindingKind variableKind) {
    Binding binding;
    if (declaration.kind == Declaration::Kind::Constant) {
      binding.kind = BindingKind::Constant;
      binding.constant = declaration.constant;
    } else {
      binding.kind = variableKind;
      binding.slot = declaration.slot;
    }
    return binding;
  }

  Binding Lookup(const QString& name, Use use, bool hasArgs, const Procedure* procedure) {
    Binding binding;
    if (procedure != nullptr) {
      // Inside Function F, "F" is its value; "F(...)" read or called is the
      // recursive call.
      const bool calls = use == Use::Call || (use == Use::Read && hasArgs);
      // Example: inside Function F, both F = 1 and a bare read of F bind to returnSlot, while F(2)
      // or Call F skips this branch and reaches the procedure lookup below.
      if (procedure->isFunction && !calls && name.compare(procedure->name, Qt::CaseInsensitive) == 0) {
        binding.kind = BindingKind::Local;
        binding.slot = procedure->returnSlot;
        return binding;
      }
      if (const Declaration* declaration = procedure->scope.Find(name))
        return FromDeclaration(*declaration, BindingKind::Local);
    }
    if (const Declaration* declaration = program_.globals.Find(name))
      return FromDeclaration(*declaration, BindingKind::Global);
    // Err is checked only after both scopes, so a declared variable named Err hides the error
    // object.
    if (name.compare(QLatin1String("err"), Qt::CaseInsensitive) == 0) {
      binding.kind = BindingKind::ErrObject;
    } else if (const Procedure* called = program_.procedureByName.value(name.toLower())) {
      binding.kind = BindingKind::Procedure;
      binding.procedure = called;
    } else if (const BuiltinFunction* builtin = FindBuiltin(name)) {
      binding.kind = BindingKind::Builtin;
      binding.builtin = builtin;
    } else if (FindBuiltinConstant(name, binding.constant)) {
      binding.kind = BindingKind::Constant;
    }
    return binding;
  }

  void ResolveName(NameExpr& name, Use use, Procedure* procedure) {
    name.binding = Lookup(name.name, use, name.args.present, procedure);
    if (name.binding.kind == BindingKind::Unresolved) {
      // Example: x = 1 inside a procedure without Option Explicit declares x as a local; with
      // Option Explicit, x becomes Undefined. ReDim always declares.
      if (use == Use::ReDim || !program_.optionExplicit) {
        Scope& scope = ScopeOf(procedure);
        scope.DeclareVariable(name.name);
        name.binding.kind = procedure != nullptr ? BindingKind::Local : BindingKind::Global;
        // Reads the new declaration's slot back from the scope.
        name.binding.slot = scope.Find(name.name)->slot;
      } else {
        name.binding.kind = BindingKind::Undefined;
      }
    }
    // Arguments are resolved after the name itself, each as a Read.
    ResolveArguments(name.args, procedure);
  }

  void ResolveArguments(Arguments& args, Procedure* procedure) {
    for (ExprPtr& arg : args.list) ResolveExpression(*arg, procedure);
  }

  // Only the expression directly under a statement receives the caller's use; operands, member
  // objects and apply targets always resolve as Read.
  void ResolveExpression(Expr& expression, Procedure* procedure, Use use = Use::Read) {
    switch (expression.kind) {
      case ExprKind::Literal: break;
      case ExprKind::Name: ResolveName(static_cast<NameExpr&>(expression), use, procedure); break;
      case ExprKind::Member: {
        auto& member = static_cast<MemberExpr&>(expression);
        // The member's own name is not bound here; only its object and its arguments are resolved.
        ResolveExpression(*member.object, procedure);
        ResolveArguments(member.args, procedure);
        break;
      }
      case ExprKind::Apply: {
        auto& apply = static_cast<ApplyExpr&>(expression);
        ResolveExpression(*apply.target, procedure);
        ResolveArguments(apply.args, procedure);
        break;
      }
      case ExprKind::Unary: ResolveExpression(*static_cast<UnaryExpr&>(expression).operand, procedure); break;
      case ExprKind::Binary: {
        auto& binary = static_cast<BinaryExpr&>(expression);
        ResolveExpression(*binary.left, procedure);
        ResolveExpression(*binary.right, procedure);
        break;
      }
    }
  }

  void ResolveBlock(Block& block, Procedure* procedure) {
    for (StmtPtr& statement : block) ResolveStatement(*statement, procedure);
  }

  void ResolveStatement(Stmt& statement, Procedure* procedure) {
    switch (statement.kind) {
      case StmtKind::Assign: {
        auto& assign = static_cast<AssignStmt&>(statement);
        ResolveExpression(*assign.target, procedure, Use::Assign);
        ResolveExpression(*assign.value, procedure);
        break;
      }
      // A call statement resolves as Call, so inside Function F the statement Call F binds the
      // recursion, not the return value.
      case StmtKind::Call: ResolveExpression(*static_cast<CallStmt&>(statement).call, procedure, Use::Call); break;
      case StmtKind::ReDim:
        for (ReDimStmt::Item& item : static_cast<ReDimStmt&>(statement).items) {
          // ReDim may declare its array even under Option Explicit; its bounds resolve as ordinary
          // reads.
          ResolveName(*item.variable, Use::ReDim, procedure);
          for (ExprPtr& bound : item.upperBounds) ResolveExpression(*bound, procedure);
        }
        break;
      case StmtKind::If:
        for (IfStmt::Branch& branch : static_cast<IfStmt&>(statement).branches) {
          ResolveExpression(*branch.condition, procedure);
          ResolveBlock(branch.body, procedure);
        }
        ResolveBlock(static_cast<IfStmt&>(statement).elseBody, procedure);
        break;
      case StmtKind::Select: {
        auto& select = static_cast<SelectStmt&>(statement);
        ResolveExpression(*select.subject, procedure);
        for (SelectStmt::Clause& clause : select.clauses) {
          for (CaseTest& test : clause.tests) {
            ResolveExpression(*test.value, procedure);
            if (test.rangeEnd) ResolveExpression(*test.rangeEnd, procedure);
          }
          ResolveBlock(clause.body, procedure);
        }
        ResolveBlock(select.elseBody, procedure);
        break;
      }
      case StmtKind::ForNext: {
        auto& loop = static_cast<ForNextStmt&>(statement);
        // The For counter is an assignment target, declared here if unknown and Option Explicit is
        // off.
        ResolveName(*loop.counter, Use::Assign, procedure);
        ResolveExpression(*loop.start, procedure);
        ResolveExpression(*loop.end, procedure);
        if (loop.step) ResolveExpression(*loop.step, procedure);
        ResolveBlock(loop.body, procedure);
        break;
      }
      case StmtKind::ForEach: {
        auto& loop = static_cast<ForEachStmt&>(statement);
        ResolveName(*loop.element, Use::Assign, procedure);
        ResolveExpression(*loop.collection, procedure);
        ResolveBlock(loop.body, procedure);
        break;
      }
      case StmtKind::Do: {
        auto& loop = static_cast<DoStmt&>(statement);
        if (loop.condition) ResolveExpression(*loop.condition, procedure);
        ResolveBlock(loop.body, procedure);
        break;
      }
      case StmtKind::Erase:
        // Each erased array resolves as Assign, so under Option Explicit an undeclared one becomes
        // Undefined.
        for (auto& array : static_cast<EraseStmt&>(statement).arrays) ResolveName(*array, Use::Assign, procedure);
        break;
      case StmtKind::With: {
        auto& with = static_cast<WithStmt&>(statement);
        ResolveExpression(*with.object, procedure);
        // The hidden variable exists even under Option Explicit.
        ResolveName(*with.holder, Use::ReDim, procedure);
        ResolveBlock(with.body, procedure);
        break;
      }
      case StmtKind::Exit:
      // Exit and On Error contain no names to bind.
      case StmtKind::OnError: break;
    }
  }

  // A Const's value: literals, constants already folded and the operators
  // over them.
  void FoldConstant(const ConstDeclaration& constant) {
    Value value;
    try {
      // An error from the operators that has no line yet gets the Const's line before it is
      // rethrown.
      value = Fold(*constant.value, constant.procedure, constant.line);
    } catch (ScriptError& error) {
      if (error.Line() == 0) error.SetLine(constant.line);
      throw;
    }
    // The value is stored in the Const's own declaration and marked folded, so later constants and
    // the bindings made during the body walk both see it.
    Declaration* declaration = ScopeOf(constant.procedure).Find(constant.name);
    declaration->constant = value;
    folded_.insert(declaration);
  }

  Value FoldName(const NameExpr& name, const Procedure* procedure, int line) {
    // Looks in the procedure's scope first, then globals, as Lookup does. A declared name that is
    // not in folded_ is an error, whether it is a variable or a Const not yet folded.
    const Declaration* declaration = procedure != nullptr ? procedure->scope.Find(name.name) : nullptr;
    if (declaration == nullptr) declaration = program_.globals.Find(name.name);
    Value value;
    if (declaration != nullptr) {
      if (!folded_.contains(declaration)) throw syntax::SyntaxError(syntax::kExpectedLiteralConstant, line);
      return declaration->constant;
    }
    // A name with no declaration is allowed only if it is a builtin constant.
    if (!FindBuiltinConstant(name.name, value)) throw syntax::SyntaxError(syntax::kExpectedLiteralConstant, line);
    return value;
  }

  Value Fold(const Expr& expression, const Procedure* procedure, int line) {
    switch (expression.kind) {
      case ExprKind::Literal: return static_cast<const LiteralExpr&>(expression).value;
      case ExprKind::Name: {
        const auto& name = static_cast<const NameExpr&>(expression);
        // A name with arguments is a call or an index, never a constant.
        if (name.args.present) break;
        return FoldName(name, procedure, line);
      }
      case ExprKind::Unary: {
        const auto& unary = static_cast<const UnaryExpr&>(expression);
        const Value operand = Fold(*unary.operand, procedure, line);
        if (unary.op == UnaryOperator::Negate) return Negate(operand);
        if (unary.op == UnaryOperator::Not) return LogicalNot(operand);
        // Any other unary operator returns its operand unchanged.
        return operand;
      }
      case ExprKind::Binary: {
        const auto& binary = static_cast<const BinaryExpr&>(expression);
        // Is compares object identity and cannot be folded.
        if (binary.isIdentity) break;
        return ApplyBinary(binary.op, Fold(*binary.left, procedure, line), Fold(*binary.right, procedure, line));
      }
      default: break;
    }
    // Member access, application and names with arguments all end here, reported at the Const's
    // line.
    throw syntax::SyntaxError(syntax::kExpectedLiteralConstant, line);
  }

  Program& program_;
  // Declarations whose constant has already been folded; FoldName uses this set to reject forward
  // references and references to variables.
  QSet<const Declaration*> folded_;
};

}  // namespace

void ResolveNames(Program& program) { Resolver(program).Run(); }

}  // namespace script
