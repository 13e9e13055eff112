/*
 * Implements the parser's cursor over the token vector: peeking, advancing, accepting or expecting
 * a keyword or symbol, and failing with a syntax error at the current token's line. The cursor
 * never moves past the last token, so Current stays in range as long as the vector holds at least
 * one token.
 */
#include "platform/script/ScriptParser.h"

#include <algorithm>

#include "platform/script/SyntaxErrors.h"

namespace script {

namespace {

// Deeper nesting than any script needs; the limits keep recursion in the
// parser and the interpreter far from the end of the stack.
constexpr int kMaxNesting = 200;
constexpr int kMaxExpressionDepth = 1000;

}  // namespace

ScriptParser::ScriptParser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

ScriptParser::NestingGuard::NestingGuard(ScriptParser& parser) : parser_(parser) {
  // The count is undone before throwing because a constructor that throws never runs its
  // destructor, so without this nesting_ would stay one too high.
  if (++parser_.nesting_ > kMaxNesting) {
    --parser_.nesting_;
    parser_.Fail(syntax::kSyntaxError);
  }
}

void ScriptParser::CheckDepth(const Expr& expression) const {
  if (expression.depth > kMaxExpressionDepth) Fail(syntax::kSyntaxError);
}

const Token& ScriptParser::Peek(size_t ahead) const {
  // Past the end, Peek gives the last token, so lookahead near the end sees that token again
  // instead of reading out of range.
  return tokens_[std::min(position_ + ahead, tokens_.size() - 1)];
}

void ScriptParser::Advance() {
  if (position_ + 1 < tokens_.size()) ++position_;
}

bool ScriptParser::Accept(Keyword keyword) {
  if (!Current().Is(keyword)) return false;
  Advance();
  return true;
}

bool ScriptParser::Accept(Symbol symbol) {
  if (!Current().Is(symbol)) return false;
  Advance();
  return true;
}

void ScriptParser::Expect(Keyword keyword, int error) {
  if (!Accept(keyword)) Fail(error);
}

void ScriptParser::Expect(Symbol symbol, int error) {
  if (!Accept(symbol)) Fail(error);
}

QString ScriptParser::ExpectName() {
  if (!Current().IsName()) Fail(syntax::kExpectedIdentifier);
  QString name = Current().text;
  Advance();
  return name;
}

void ScriptParser::Fail(int error) const { throw syntax::SyntaxError(error, Current().line); }

bool ScriptParser::AtStatementEnd() const {
  // Else ends a statement only inside a single-line If, as in "If a Then b Else c".
  return Current().EndsStatement() || (singleLineIf_ && Current().Is(Keyword::Else));
}

bool ScriptParser::AtBlockEnd() const {
  switch (Current().kind == TokenKind::Word ? Current().keyword : Keyword::None) {
    case Keyword::End:
    case Keyword::Else:
    case Keyword::ElseIf:
    case Keyword::Case:
    case Keyword::Next:
    case Keyword::Loop:
    case Keyword::Wend: return true;
    default: return false;
  }
}

void ScriptParser::SkipSeparators() {
  while (Current().kind == TokenKind::Colon || Current().kind == TokenKind::NewLine) Advance();
}

void ScriptParser::ExpectSeparator() {
  if (!Current().EndsStatement()) Fail(syntax::kExpectedEndOfStatement);
}

}  // namespace script
