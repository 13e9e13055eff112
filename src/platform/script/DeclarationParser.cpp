/*
 * Parses the declaration statements of a script: Dim, ReDim, Const, Sub and Function definitions,
 * and Option Explicit. Dim, Const and parameters enter names into the scope CurrentScope picks,
 * which follows procedure_, so ParseProcedure sets procedure_ for the length of the body and
 * clears it afterwards. Const values and procedures are stored in program_ for later passes, while
 * ReDim alone yields a statement to run. A name declared twice in one scope is a syntax error
 * reported on its line.
 */
#include "platform/script/ScriptParser.h"
#include "platform/script/SyntaxErrors.h"

namespace script {

// Inside a procedure body names go to that procedure's scope; everywhere else they go to the
// globals.
Scope& ScriptParser::CurrentScope() { return procedure_ != nullptr ? procedure_->scope : program_->globals; }

// Dim a, b(3), c(2, 4), d(): the bounds of a fixed array are integer
// literals, as VBScript requires. Public and Private at the top level
// declare the same way.
void ScriptParser::ParseDim() {
  Advance();
  do {
    // The line is taken before the name is read, so a redefinition reports the name's own line.
    const int line = Current().line;
    const QString name = ExpectName();
    bool isArray = false;
    std::vector<int> upperBounds;
    if (Accept(Symbol::LeftParen)) {
      isArray = true;
      // "d()" declares a dynamic array with no bounds, sized later by ReDim.
      if (!Accept(Symbol::RightParen)) {
        do {
          const Token& bound = Current();
          // Only an Integer or Long number token is accepted as a bound; an expression or a
          // constant's name fails here.
          if (bound.kind != TokenKind::Number || (bound.value.Type() != VarType::Integer && bound.value.Type() != VarType::Long))
            Fail(syntax::kExpectedIntegerConstant);
          upperBounds.push_back(bound.value.Type() == VarType::Integer ? bound.value.IntegerRef() : bound.value.LongRef());
          Advance();
        } while (Accept(Symbol::Comma));
        Expect(Symbol::RightParen, syntax::kExpectedRightParen);
      }
    }
    // Bounds are stored as written upper bounds: b(3) passes {3}, and c(2, 4) passes {2, 4}.
    if (!CurrentScope().DeclareVariable(name, isArray, std::move(upperBounds)))
      throw syntax::SyntaxError(syntax::kNameRedefined, line);
  } while (Accept(Symbol::Comma));
}

// ReDim [Preserve] a(n), b(x, y): sizes an array at run time.
StmtPtr ScriptParser::ParseReDim() {
  const int line = Current().line;
  Advance();
  bool preserve = false;
  // Preserve counts as the modifier only when a name follows it; otherwise it is left for
  // ExpectName as the array's own name.
  if (Current().Is(Keyword::Preserve) && Peek(1).IsName()) {
    preserve = true;
    Advance();
  }
  auto statement = std::make_unique<ReDimStmt>(preserve, line);
  do {
    ReDimStmt::Item item;
    const int nameLine = Current().line;
    item.variable = std::make_unique<NameExpr>(ExpectName(), nameLine);
    Expect(Symbol::LeftParen, syntax::kExpectedLeftParen);
    do {
      // Unlike Dim, the bounds here are full expressions, evaluated when the statement runs.
      item.upperBounds.push_back(ParseExpression());
    } while (Accept(Symbol::Comma));
    Expect(Symbol::RightParen, syntax::kExpectedRightParen);
    statement->items.push_back(std::move(item));
  } while (Accept(Symbol::Comma));
  return statement;
}

// Const a = 1, b = "x": folded to values by the resolver.
void ScriptParser::ParseConst() {
  Advance();
  do {
    const int line = Current().line;
    const QString name = ExpectName();
    Expect(Symbol::Equal, syntax::kExpectedEqual);
    ExprPtr value = ParseExpression();
    if (!CurrentScope().DeclareConstant(name)) throw syntax::SyntaxError(syntax::kNameRedefined, line);
    // The value expression is kept with its procedure (null at the top level) so the resolver can
    // fold it in the right scope.
    program_->constants.push_back({procedure_, name, std::move(value), line});
  } while (Accept(Symbol::Comma));
}

// [Public|Private] Sub|Function Name[(ByVal a, ByRef b, c())] ... End Sub|Function
void ScriptParser::ParseProcedure() {
  if (Current().Is(Keyword::Public) || Current().Is(Keyword::Private)) Advance();
  auto procedure = std::make_unique<Procedure>();
  procedure->isFunction = Current().Is(Keyword::Function);
  procedure->line = Current().line;
  Advance();
  procedure->name = ExpectName();
  if (Accept(Symbol::LeftParen) && !Accept(Symbol::RightParen)) {
    do {
      Parameter parameter;
      // Without ByVal the parameter keeps Parameter's default; an explicit ByRef is only consumed.
      if (Accept(Keyword::ByVal)) parameter.byRef = false;
      else Accept(Keyword::ByRef);
      const int line = Current().line;
      parameter.name = ExpectName();
      // "c()" marks an array parameter; the parentheses are checked and dropped, and nothing else
      // is recorded.
      if (Accept(Symbol::LeftParen)) Expect(Symbol::RightParen, syntax::kExpectedRightParen);
      if (!procedure->scope.DeclareVariable(parameter.name)) throw syntax::SyntaxError(syntax::kNameRedefined, line);
      procedure->parameters.push_back(std::move(parameter));
    } while (Accept(Symbol::Comma));
    Expect(Symbol::RightParen, syntax::kExpectedRightParen);
  }
  // A Function's result takes an unnamed slot in its own scope, added after the parameters.
  if (procedure->isFunction) procedure->returnSlot = procedure->scope.AddUnnamedSlot();
  const QString key = procedure->name.toLower();
  // Names are compared lower-cased, so Foo and FOO clash; the check comes before the body, so the
  // error names the header line.
  if (program_->procedureByName.contains(key)) throw syntax::SyntaxError(syntax::kNameRedefined, procedure->line);
  ExpectSeparator();

  // While the body parses, any Dim and Const inside it land in this procedure's scope.
  procedure_ = procedure.get();
  procedure->body = ParseBlock();
  procedure_ = nullptr;
  Expect(Keyword::End, syntax::kExpectedEnd);
  if (procedure->isFunction) Expect(Keyword::Function, syntax::kExpectedFunction);
  else Expect(Keyword::Sub, syntax::kExpectedSub);
  // A procedure is registered only once it has been parsed through to its End line.
  program_->procedureByName.insert(key, procedure.get());
  program_->procedures.push_back(std::move(procedure));
}

// Option Explicit: every variable must be declared before the script runs
// into it.
void ScriptParser::ParseOption() {
  Advance();
  Expect(Keyword::Explicit, syntax::kSyntaxError);
  program_->optionExplicit = true;
}

}  // namespace script
