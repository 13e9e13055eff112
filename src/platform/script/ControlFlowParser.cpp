/*
 * Parses If, Select Case, For, For Each, Do and While statements into the tree's statement nodes.
 * Each parser starts on its own keyword and consumes through its closing keyword, or to the end of
 * the line for a single-line If. ParseLoopBody keeps the counts of enclosing For and Do loops
 * while a body is parsed. ParseLineStatements sets singleLineIf_ for the statements of a
 * single-line If and restores the earlier value afterwards.
 */
#include "platform/script/ScriptParser.h"
#include "platform/script/SyntaxErrors.h"

namespace script {

namespace {

struct ComparisonSpelling {
  Symbol symbol;
  BinaryOperator op;
};

// The six comparisons Case Is accepts; a Case Is followed by any other symbol is a syntax error.
constexpr ComparisonSpelling kCaseComparisons[] = {
    {Symbol::Equal, BinaryOperator::Equal},         {Symbol::NotEqual, BinaryOperator::NotEqual},
    {Symbol::Less, BinaryOperator::Less},           {Symbol::Greater, BinaryOperator::Greater},
    {Symbol::LessEqual, BinaryOperator::LessEqual}, {Symbol::GreaterEqual, BinaryOperator::GreaterEqual},
};

}  // namespace

// The block form (Then at the end of the line, ElseIf, Else, End If) or the
// single-line form "If c Then s1 : s2 Else s3".
StmtPtr ScriptParser::ParseIf() {
  auto statement = std::make_unique<IfStmt>(Current().line);
  Advance();
  ExprPtr condition = ParseExpression();
  Expect(Keyword::Then, syntax::kExpectedThen);
  // Anything after Then on the same line makes the single-line form, which takes no End If; its
  // Else part also ends at the end of the line.
  if (Current().kind != TokenKind::NewLine && Current().kind != TokenKind::End) {
    Block body = ParseLineStatements();
    statement->branches.push_back({std::move(condition), std::move(body)});
    if (Accept(Keyword::Else)) statement->elseBody = ParseLineStatements();
    return statement;
  }
  statement->branches.push_back({std::move(condition), ParseBlock()});
  while (Accept(Keyword::ElseIf)) {
    ExprPtr elseIfCondition = ParseExpression();
    Expect(Keyword::Then, syntax::kExpectedThen);
    statement->branches.push_back({std::move(elseIfCondition), ParseBlock()});
  }
  // Else is looked for only once the ElseIf loop has ended, so it must come after every ElseIf.
  if (Accept(Keyword::Else)) statement->elseBody = ParseBlock();
  Expect(Keyword::End, syntax::kExpectedEnd);
  Expect(Keyword::If, syntax::kExpectedIf);
  return statement;
}

// The statements of one branch of a single-line If: up to Else or the end of
// the line, separated by ':'.
Block ScriptParser::ParseLineStatements() {
  // The flag is saved and restored rather than cleared, so a single-line If nested in another
  // leaves it set for the outer one.
  const bool outerSingleLineIf = singleLineIf_;
  singleLineIf_ = true;
  Block block;
  for (;;) {
    while (Current().kind == TokenKind::Colon) Advance();
    // Stopping at Else lets the nearest ParseIf take it, so in "If a Then If b Then x Else y" the
    // Else belongs to the inner If.
    if (Current().kind == TokenKind::NewLine || Current().kind == TokenKind::End || Current().Is(Keyword::Else)) break;
    if (StmtPtr statement = ParseStatement(false)) block.push_back(std::move(statement));
    if (!AtStatementEnd()) Fail(syntax::kExpectedEndOfStatement);
  }
  singleLineIf_ = outerSingleLineIf;
  return block;
}

StmtPtr ScriptParser::ParseSelect() {
  const int line = Current().line;
  Advance();
  Expect(Keyword::Case, syntax::kExpectedCase);
  auto statement = std::make_unique<SelectStmt>(ParseExpression(), line);
  // The subject must end its line; separators before the first Case are skipped.
  ExpectSeparator();
  SkipSeparators();
  while (Accept(Keyword::Case)) {
    // Case Else ends the clauses: the loop stops after its body, so End Select must follow.
    if (Accept(Keyword::Else)) {
      statement->elseBody = ParseBlock();
      break;
    }
    std::vector<CaseTest> tests = ParseCaseTests();
    statement->clauses.push_back({std::move(tests), ParseBlock()});
  }
  // After the clauses only End Select may come; a word that does not end a block is reported as a
  // missing Case, and anything else as a missing End.
  if (!Current().Is(Keyword::End)) Fail(Current().kind == TokenKind::Word && !AtBlockEnd() ? syntax::kExpectedCase : syntax::kExpectedEnd);
  Advance();
  Expect(Keyword::Select, syntax::kExpectedSelect);
  return statement;
}

// Case 1, 3 To 5, Is > 10
std::vector<CaseTest> ScriptParser::ParseCaseTests() {
  std::vector<CaseTest> tests;
  do {
    CaseTest test;
    if (Accept(Keyword::Is)) {
      const ComparisonSpelling* found = nullptr;
      for (const ComparisonSpelling& spelling : kCaseComparisons)
        if (Current().Is(spelling.symbol)) found = &spelling;
      if (found == nullptr) Fail(syntax::kSyntaxError);
      Advance();
      test.kind = CaseTest::Kind::Comparison;
      test.comparison = found->op;
      test.value = ParseExpression();
    } else {
      test.value = ParseExpression();
      // Without To the test keeps its default kind, Equal.
      if (Accept(Keyword::To)) {
        test.kind = CaseTest::Kind::Range;
        test.rangeEnd = ParseExpression();
      }
    }
    tests.push_back(std::move(test));
  } while (Accept(Symbol::Comma));
  ExpectSeparator();
  return tests;
}

Block ScriptParser::ParseLoopBody(int& loopCount) {
  // The count is raised only while the body is parsed, so it tells how many loops of that kind
  // enclose the statement being read.
  ++loopCount;
  Block body = ParseBlock();
  --loopCount;
  return body;
}

// For i = a To b [Step s] ... Next, and For Each x In c ... Next.
StmtPtr ScriptParser::ParseFor() {
  const int line = Current().line;
  Advance();
  if (Accept(Keyword::Each)) {
    auto statement = std::make_unique<ForEachStmt>(line);
    // The line is taken before ExpectName consumes the token, so the name keeps its own line.
    const int nameLine = Current().line;
    statement->element = std::make_unique<NameExpr>(ExpectName(), nameLine);
    Expect(Keyword::In, syntax::kExpectedIn);
    statement->collection = ParseExpression();
    ExpectSeparator();
    statement->body = ParseLoopBody(forLoops_);
    Expect(Keyword::Next, syntax::kExpectedNext);
    return statement;
  }
  auto statement = std::make_unique<ForNextStmt>(line);
  const int nameLine = Current().line;
  statement->counter = std::make_unique<NameExpr>(ExpectName(), nameLine);
  Expect(Symbol::Equal, syntax::kExpectedEqual);
  statement->start = ParseExpression();
  Expect(Keyword::To, syntax::kExpectedTo);
  statement->end = ParseExpression();
  if (Accept(Keyword::Step)) statement->step = ParseExpression();
  ExpectSeparator();
  statement->body = ParseLoopBody(forLoops_);
  Expect(Keyword::Next, syntax::kExpectedNext);
  // A name after Next is consumed without being compared with the counter; the For Each form above
  // accepts no name after Next.
  if (Current().IsName()) Advance();
  return statement;
}

// Do [While|Until c] ... Loop [While|Until c]
StmtPtr ScriptParser::ParseDo() {
  const int line = Current().line;
  Advance();
  LoopTest test = LoopTest::None;
  ExprPtr condition;
  if (Accept(Keyword::While)) test = LoopTest::WhileBefore;
  else if (Accept(Keyword::Until)) test = LoopTest::UntilBefore;
  if (test != LoopTest::None) condition = ParseExpression();
  ExpectSeparator();
  Block body = ParseLoopBody(doLoops_);
  Expect(Keyword::Loop, syntax::kExpectedLoop);
  // Loop While or Loop Until is read only when Do had no condition of its own.
  if (test == LoopTest::None) {
    if (Accept(Keyword::While)) test = LoopTest::WhileAfter;
    else if (Accept(Keyword::Until)) test = LoopTest::UntilAfter;
    if (test != LoopTest::None) condition = ParseExpression();
  }
  auto statement = std::make_unique<DoStmt>(test, line);
  statement->condition = std::move(condition);
  statement->body = std::move(body);
  return statement;
}

// While c ... Wend: a Do While loop that Exit Do cannot leave.
StmtPtr ScriptParser::ParseWhile() {
  auto statement = std::make_unique<DoStmt>(LoopTest::WhileBefore, Current().line);
  statement->isWhileWend = true;
  Advance();
  statement->condition = ParseExpression();
  ExpectSeparator();
  // This uses ParseBlock, not ParseLoopBody, so doLoops_ does not count a While...Wend.
  statement->body = ParseBlock();
  Expect(Keyword::Wend, syntax::kExpectedWend);
  return statement;
}

}  // namespace script
