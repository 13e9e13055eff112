/*
 * Parses the program and its nested blocks and dispatches each statement on its first word,
 * handling the simple statement forms here. Parser state shared with the other parts decides what
 * is allowed: topLevel and singleLineIf_ refuse procedures and Option, the loop counters and
 * procedure_ check Exit, and withHolders_ gives the hidden variable that a leading dot refers to.
 */
#include "platform/script/ScriptParser.h"
#include "platform/script/SyntaxErrors.h"

namespace script {

namespace {

// The error for a word that closes a block where no block is open.
int StrayBlockEndError(const Token& token) {
  // Next and Loop get their own messages; any other stray closer, such as End or Wend, is
  // "Expected statement".
  if (token.Is(Keyword::Next)) return syntax::kUnexpectedNext;
  if (token.Is(Keyword::Loop)) return syntax::kLoopWithoutDo;
  return syntax::kExpectedStatement;
}

Arguments* ArgumentsOf(Expr& call) {
  // Only a name or member access carries an argument list; callers take null to mean the chain
  // cannot be a call.
  if (call.kind == ExprKind::Name) return &static_cast<NameExpr&>(call).args;
  if (call.kind == ExprKind::Member) return &static_cast<MemberExpr&>(call).args;
  return nullptr;
}

}  // namespace

std::unique_ptr<Program> ScriptParser::ParseProgram() {
  program_ = std::make_unique<Program>();
  for (;;) {
    SkipSeparators();
    if (Current().kind == TokenKind::End) break;
    // Nothing is open at top level, so a closing word here belongs to no block.
    if (AtBlockEnd()) Fail(StrayBlockEndError(Current()));
    if (StmtPtr statement = ParseStatement(true)) program_->body.push_back(std::move(statement));
    // Each statement must be followed by a separator or the end, so "x = 1 y = 2" fails.
    ExpectSeparator();
  }
  return std::move(program_);
}

Block ScriptParser::ParseBlock() {
  NestingGuard guard(*this);
  // Inside a block, Else closes the block through AtBlockEnd instead of ending a statement, so the
  // flag is cleared here and restored afterwards.
  const bool outerSingleLineIf = singleLineIf_;
  singleLineIf_ = false;
  Block block;
  for (;;) {
    SkipSeparators();
    if (Current().kind == TokenKind::End || AtBlockEnd()) break;
    if (StmtPtr statement = ParseStatement(false)) block.push_back(std::move(statement));
    ExpectSeparator();
  }
  singleLineIf_ = outerSingleLineIf;
  return block;
}

// One statement, up to (not including) what ends it. Declarations (Dim,
// Const, Sub, Function, Option) leave no statement and give null.
StmtPtr ScriptParser::ParseStatement(bool topLevel) {
  const Token& token = Current();
  // A leading dot is a statement only inside With; elsewhere it is no word and fails below.
  if (token.Is(Symbol::Dot) && !withHolders_.empty()) return ParseNameStatement();
  if (token.kind != TokenKind::Word) Fail(syntax::kExpectedStatement);
  switch (token.keyword) {
    case Keyword::Dim: ParseDim(); return nullptr;
    case Keyword::Const: ParseConst(); return nullptr;
    case Keyword::ReDim: return ParseReDim();
    case Keyword::Erase: return ParseErase();
    case Keyword::With: return ParseWith();
    case Keyword::Set: Advance(); return ParseAssignment(true);
    case Keyword::Let: Advance(); return ParseAssignment(false);
    case Keyword::Call: return ParseCall();
    case Keyword::If: return ParseIf();
    case Keyword::Select: return ParseSelect();
    case Keyword::For: return ParseFor();
    case Keyword::Do: return ParseDo();
    case Keyword::While: return ParseWhile();
    case Keyword::Exit: return ParseExit();
    case Keyword::On: return ParseOnError();
    case Keyword::Sub:
    case Keyword::Function:
    case Keyword::Private:
    case Keyword::Public:
    case Keyword::Option:
      // Procedures, Option and Private/Public declarations are allowed only at top level, and
      // never inside a single-line If.
      if (!topLevel || singleLineIf_) Fail(syntax::kExpectedStatement);
      if (token.Is(Keyword::Option)) {
        ParseOption();
      } else if (token.Is(Keyword::Sub) || token.Is(Keyword::Function) || Peek(1).Is(Keyword::Sub) ||
                 Peek(1).Is(Keyword::Function)) {
        ParseProcedure();
      } else if (Peek(1).Is(Keyword::Const)) {
        // Steps past Private or Public so that ParseConst sees Const.
        Advance();
        ParseConst();
      } else {
        ParseDim();
      }
      return nullptr;
    default:
      if (token.IsName()) return ParseNameStatement();
      Fail(syntax::kExpectedStatement);
  }
}

// A statement that starts with a name: an assignment "x = 1", "a(i) = 2",
// "rs.Fields(0).Value = 3", or a Sub call "Foo", "Foo a, b", "obj.Method a".
// "Foo (a)" passes a by value; "Foo(a, b)" is refused as VBScript refuses it.
StmtPtr ScriptParser::ParseNameStatement() {
  const size_t start = position_;
  const int line = Current().line;
  size_t lastParen = 0;
  ExprPtr chain = ParseChain(std::string::npos, lastParen);
  if (Accept(Symbol::Equal)) return std::make_unique<AssignStmt>(std::move(chain), ParseExpression(), false, line);
  if (AtStatementEnd()) {
    Arguments* args = ArgumentsOf(*chain);
    if (args == nullptr) Fail(syntax::kExpectedEndOfStatement);
    // Foo(a, b) used as a statement; the error points at the opening parenthesis.
    if (lastParen != std::string::npos && args->list.size() > 1) {
      position_ = lastParen;
      Fail(syntax::kParenthesesOnSubCall);
    }
    // Foo (a) with one argument: the parentheses make an expression, so a is passed by value.
    if (lastParen != std::string::npos && args->list.size() == 1) args->list.front()->parenthesized = true;
    return std::make_unique<CallStmt>(std::move(chain), line);
  }
  // Arguments without parentheses; a parenthesis that ended the chain starts
  // the first of them, as in "Foo (a) + 1, b".
  if (lastParen != std::string::npos) {
    // Parses again from the start, stopping before that parenthesis, so "Foo (a) + 1, b" becomes
    // Foo with the arguments (a) + 1 and b.
    position_ = start;
    chain = ParseChain(lastParen, lastParen);
  }
  Arguments* args = ArgumentsOf(*chain);
  // A chain that already carries its own argument list cannot also take bare arguments.
  if (args == nullptr || args->present) Fail(syntax::kExpectedEndOfStatement);
  *args = ParseBareArguments();
  // The call's depth grows to cover its new arguments, so an argument of depth 4 makes the chain
  // at least 5, and CheckDepth bounds the whole statement.
  for (const ExprPtr& arg : args->list) chain->depth = std::max(chain->depth, arg->depth + 1);
  CheckDepth(*chain);
  return std::make_unique<CallStmt>(std::move(chain), line);
}

StmtPtr ScriptParser::ParseAssignment(bool isSet) {
  const int line = Current().line;
  size_t lastParen = 0;
  ExprPtr target = ParseChain(std::string::npos, lastParen);
  Expect(Symbol::Equal, syntax::kExpectedEqual);
  return std::make_unique<AssignStmt>(std::move(target), ParseExpression(), isSet, line);
}

// Call Foo(a, b): the arguments are the call's own (a variable goes ByRef).
StmtPtr ScriptParser::ParseCall() {
  const int line = Current().line;
  Advance();
  size_t lastParen = 0;
  ExprPtr call = ParseChain(std::string::npos, lastParen);
  if (ArgumentsOf(*call) == nullptr) Fail(syntax::kExpectedEndOfStatement);
  return std::make_unique<CallStmt>(std::move(call), line);
}

// With object: the block's ".Member" expressions name the object, which is
// evaluated once.
StmtPtr ScriptParser::ParseWith() {
  const int line = Current().line;
  Advance();
  ExprPtr object = ParseExpression();
  ExpectSeparator();
  // Each With gets its own hidden name, such as "With 1" or "With 2", a name with a space that no
  // script identifier can spell.
  const QString holder = QStringLiteral("With %1").arg(++withCount_);
  auto statement = std::make_unique<WithStmt>(std::make_unique<NameExpr>(holder, line), std::move(object), line);
  // Pushed only after the object is parsed, so a dot in the With's own expression refers to the
  // enclosing With; popped after the body, so nested Withs resolve to the innermost one.
  withHolders_.push_back(holder);
  statement->body = ParseBlock();
  withHolders_.pop_back();
  Expect(Keyword::End, syntax::kExpectedEnd);
  Expect(Keyword::With, syntax::kSyntaxError);
  return statement;
}

// Erase a[, b ...]
StmtPtr ScriptParser::ParseErase() {
  const int line = Current().line;
  Advance();
  auto statement = std::make_unique<EraseStmt>(line);
  do {
    const int nameLine = Current().line;
    statement->arrays.push_back(std::make_unique<NameExpr>(ExpectName(), nameLine));
  } while (Accept(Symbol::Comma));
  return statement;
}

StmtPtr ScriptParser::ParseExit() {
  const int line = Current().line;
  Advance();
  ExitKind what = ExitKind::For;
  bool valid = false;
  // Exit For and Exit Do are valid only while a loop of that kind is open, as counted by the loop
  // parsers.
  if (Current().Is(Keyword::For)) {
    valid = forLoops_ > 0;
  } else if (Current().Is(Keyword::Do)) {
    what = ExitKind::Do;
    valid = doLoops_ > 0;
  } else if (Current().Is(Keyword::Sub) || Current().Is(Keyword::Function)) {
    what = ExitKind::Procedure;
    // Exit Sub works only inside a Sub and Exit Function only inside a Function; at top level
    // procedure_ is null.
    valid = procedure_ != nullptr && procedure_->isFunction == Current().Is(Keyword::Function);
  }
  if (!valid) Fail(syntax::kInvalidExit);
  Advance();
  return std::make_unique<ExitStmt>(what, line);
}

// On Error Resume Next, On Error GoTo 0.
StmtPtr ScriptParser::ParseOnError() {
  const int line = Current().line;
  Advance();
  Expect(Keyword::Error, syntax::kSyntaxError);
  if (Accept(Keyword::Resume)) {
    Expect(Keyword::Next, syntax::kSyntaxError);
    return std::make_unique<OnErrorStmt>(true, line);
  }
  Expect(Keyword::GoTo, syntax::kSyntaxError);
  const Value& target = Current().value;
  // Only the literal integer 0 is accepted; GoTo with a label or any other number is a syntax
  // error.
  if (Current().kind != TokenKind::Number || target.Type() != VarType::Integer || target.IntegerRef() != 0)
    Fail(syntax::kSyntaxError);
  Advance();
  return std::make_unique<OnErrorStmt>(false, line);
}

}  // namespace script
