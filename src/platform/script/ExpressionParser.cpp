/*
 * Parses expressions by recursive descent. ParseBinaryLevel walks kLevels from the loosest level
 * to the tightest, each level a loop that builds left-associative BinaryExprs; ParseNot is spliced
 * in above the comparisons, and ParseUnary, ParsePower and ParsePrimary sit below the last level.
 * ParsePrimary reads literals, parentheses and name chains, and ParseChain strings together names,
 * member dots and argument lists. Every node records its depth, one more than its deepest child,
 * and CheckDepth and NestingGuard bound how deep a tree and the recursion may go.
 */
#include <algorithm>

#include "platform/script/ScriptParser.h"
#include "platform/script/SyntaxErrors.h"

namespace script {

namespace {

// One binary operator as written: a keyword or a symbol.
struct OperatorSpelling {
  Keyword keyword;
  Symbol symbol;
  BinaryOperator op;
  // Set only for Is, which the evaluator compares by identity instead of by value.
  bool isIdentity = false;
};

// Keyword entries carry this symbol, but OperatorAt never looks at it for them.
constexpr Symbol kNoSymbol = Symbol::Comma;  // never an operator

// The binary operators from the loosest binding to the tightest, as VBScript
// ranks them. Not binds between And and the comparisons; unary minus and ^
// bind tighter than all of these.
const std::vector<std::vector<OperatorSpelling>> kLevels = {
    {{Keyword::Imp, kNoSymbol, BinaryOperator::Imp}},
    {{Keyword::Eqv, kNoSymbol, BinaryOperator::Eqv}},
    {{Keyword::Xor, kNoSymbol, BinaryOperator::Xor}},
    {{Keyword::Or, kNoSymbol, BinaryOperator::Or}},
    {{Keyword::And, kNoSymbol, BinaryOperator::And}},
    {{Keyword::None, Symbol::Equal, BinaryOperator::Equal},
     {Keyword::None, Symbol::NotEqual, BinaryOperator::NotEqual},
     {Keyword::None, Symbol::Less, BinaryOperator::Less},
     {Keyword::None, Symbol::Greater, BinaryOperator::Greater},
     {Keyword::None, Symbol::LessEqual, BinaryOperator::LessEqual},
     {Keyword::None, Symbol::GreaterEqual, BinaryOperator::GreaterEqual},
     {Keyword::Is, kNoSymbol, BinaryOperator::Equal, true}},
    {{Keyword::None, Symbol::Ampersand, BinaryOperator::Concatenate}},
    {{Keyword::None, Symbol::Plus, BinaryOperator::Add}, {Keyword::None, Symbol::Minus, BinaryOperator::Subtract}},
    {{Keyword::Mod, kNoSymbol, BinaryOperator::Modulo}},
    {{Keyword::None, Symbol::Backslash, BinaryOperator::IntegerDivide}},
    {{Keyword::None, Symbol::Star, BinaryOperator::Multiply}, {Keyword::None, Symbol::Slash, BinaryOperator::Divide}},
};
// This is the index of the comparisons in kLevels: Imp 0, Eqv 1, Xor 2, Or 3, And 4, comparisons
// 5.
constexpr size_t kComparisonLevel = 5;  // Not binds just looser than this level

const OperatorSpelling* OperatorAt(const Token& token, size_t level) {
  for (const OperatorSpelling& spelling : kLevels[level]) {
    // An entry with a keyword matches only that keyword; the other entries match their symbol.
    if (spelling.keyword != Keyword::None ? token.Is(spelling.keyword) : token.Is(spelling.symbol)) return &spelling;
  }
  return nullptr;
}

int DepthOf(const Arguments& args) {
  int depth = 0;
  // An empty list gives 0.
  for (const ExprPtr& arg : args.list) depth = std::max(depth, arg->depth);
  return depth;
}

}  // namespace

ExprPtr ScriptParser::ParseExpression() {
  NestingGuard guard(*this);
  return ParseBinaryLevel(0);
}

ExprPtr ScriptParser::ParseBinaryLevel(size_t level) {
  const auto parseOperand = [this, level] {
    // With 11 levels, the operands of And (level 4) go through ParseNot, and those of * and /
    // (level 10) go through ParseUnary; every other level parses the next tighter one.
    if (level + 1 == kComparisonLevel) return ParseNot();
    if (level + 1 == kLevels.size()) return ParseUnary();
    return ParseBinaryLevel(level + 1);
  };
  ExprPtr left = parseOperand();
  // Looping here makes each level left-associative, so a - b - c becomes (a - b) - c.
  while (const OperatorSpelling* spelling = OperatorAt(Current(), level)) {
    const int line = Current().line;
    Advance();
    ExprPtr right = parseOperand();
    // If a, b and c each have depth 0, then a - b has depth 1 and (a - b) - c has depth 2.
    const int depth = std::max(left->depth, right->depth) + 1;
    left = std::make_unique<BinaryExpr>(spelling->op, spelling->isIdentity, std::move(left), std::move(right), line);
    left->depth = depth;
    CheckDepth(*left);
  }
  return left;
}

ExprPtr ScriptParser::ParseNot() {
  // Not's operand is the comparison level, so Not a = b reads as Not (a = b), while a And Not b
  // still parses.
  if (!Current().Is(Keyword::Not)) return ParseBinaryLevel(kComparisonLevel);
  NestingGuard guard(*this);
  const int line = Current().line;
  Advance();
  // The recursion lets Not repeat, as in Not Not x.
  ExprPtr operand = ParseNot();
  const int depth = operand->depth + 1;
  ExprPtr result = std::make_unique<UnaryExpr>(UnaryOperator::Not, std::move(operand), line);
  result->depth = depth;
  return result;
}

ExprPtr ScriptParser::ParseUnary() {
  if (!Current().Is(Symbol::Minus) && !Current().Is(Symbol::Plus)) return ParsePower();
  NestingGuard guard(*this);
  const int line = Current().line;
  const UnaryOperator op = Current().Is(Symbol::Minus) ? UnaryOperator::Negate : UnaryOperator::Plus;
  Advance();
  // Signs may repeat, as in - -x, and the operand is ParsePower, so -2 ^ 2 negates 4.
  ExprPtr operand = ParseUnary();
  const int depth = operand->depth + 1;
  ExprPtr result = std::make_unique<UnaryExpr>(op, std::move(operand), line);
  result->depth = depth;
  return result;
}

// ^ binds tighter than unary minus (-2 ^ 2 is -4), yet its right operand may
// carry a sign (2 ^ -1 is 0.5).
ExprPtr ScriptParser::ParsePower() {
  ExprPtr left = ParsePrimary();
  while (Current().Is(Symbol::Caret)) {
    const int line = Current().line;
    Advance();
    // The loop makes ^ left-associative: 2 ^ 3 ^ 2 is (2 ^ 3) ^ 2, which is 64.
    ExprPtr right = ParsePowerOperand();
    const int depth = std::max(left->depth, right->depth) + 1;
    left = std::make_unique<BinaryExpr>(BinaryOperator::Power, false, std::move(left), std::move(right), line);
    left->depth = depth;
    CheckDepth(*left);
  }
  return left;
}

ExprPtr ScriptParser::ParsePowerOperand() {
  // A signed right operand ends at a primary, so 2 ^ -1 ^ 2 groups as (2 ^ -1) ^ 2.
  if (!Current().Is(Symbol::Minus) && !Current().Is(Symbol::Plus)) return ParsePrimary();
  NestingGuard guard(*this);
  const int line = Current().line;
  const UnaryOperator op = Current().Is(Symbol::Minus) ? UnaryOperator::Negate : UnaryOperator::Plus;
  Advance();
  ExprPtr operand = ParsePowerOperand();
  const int depth = operand->depth + 1;
  ExprPtr result = std::make_unique<UnaryExpr>(op, std::move(operand), line);
  result->depth = depth;
  return result;
}

ExprPtr ScriptParser::ParsePrimary() {
  const Token& token = Current();
  const int line = token.line;
  switch (token.kind) {
    case TokenKind::Number:
    case TokenKind::Date: {
      // Number and date tokens already carry their value in the token.
      ExprPtr literal = std::make_unique<LiteralExpr>(token.value, line);
      Advance();
      return literal;
    }
    case TokenKind::String: {
      // A string literal's value is the token's text.
      ExprPtr literal = std::make_unique<LiteralExpr>(Value::String(token.text), line);
      Advance();
      return literal;
    }
    case TokenKind::Symbol:
      // A leading dot starts an expression only inside With; elsewhere it falls through to the
      // expected-expression error.
      if (token.Is(Symbol::Dot) && !withHolders_.empty()) {
        size_t lastParen = 0;
        return ParseChain(std::string::npos, lastParen);
      }
      if (token.Is(Symbol::LeftParen)) {
        Advance();
        ExprPtr inner = ParseExpression();
        Expect(Symbol::RightParen, syntax::kExpectedRightParen);
        // The flag records that the expression was written in parentheses, so (x) stays
        // distinguishable from x.
        inner->parenthesized = true;
        return inner;
      }
      break;
    case TokenKind::Word: {
      Value constant;
      switch (token.keyword) {
        case Keyword::True: constant = Value::Boolean(true); break;
        case Keyword::False: constant = Value::Boolean(false); break;
        // Empty keeps the default Value that constant was declared with.
        case Keyword::Empty: break;
        case Keyword::Null: constant = Value::Null(); break;
        case Keyword::Nothing: constant = Value::Nothing(); break;
        default:
          if (token.IsName()) {
            size_t lastParen = 0;
            return ParseChain(std::string::npos, lastParen);
          }
          // Any other keyword cannot start an expression.
          Fail(syntax::kExpectedExpression);
      }
      Advance();
      return std::make_unique<LiteralExpr>(std::move(constant), line);
    }
    default: break;
  }
  Fail(syntax::kExpectedExpression);
}

ExprPtr ScriptParser::ParseChain(size_t stopAt, size_t& lastParen) {
  // lastParen ends as the position of the chain's last "(" when an argument list closes the chain,
  // and as npos otherwise. stopAt lets a caller end the chain at a given token position, with npos
  // meaning no such stop.
  lastParen = std::string::npos;
  const int line = Current().line;
  // ".Member" inside With starts from the innermost With's object.
  ExprPtr chain = Current().Is(Symbol::Dot) && !withHolders_.empty()
                      ? std::make_unique<NameExpr>(withHolders_.back(), line)
                      : std::make_unique<NameExpr>(ExpectName(), line);
  while (position_ != stopAt) {
    if (Current().Is(Symbol::LeftParen)) {
      lastParen = position_;
      AttachArguments(chain, ParseParenArguments());
    } else if (Current().Is(Symbol::Dot)) {
      Advance();
      // Any word, keyword or not, may follow a dot, so obj.End is a valid member name.
      if (Current().kind != TokenKind::Word) Fail(syntax::kExpectedIdentifier);
      const int depth = chain->depth + 1;
      chain = std::make_unique<MemberExpr>(std::move(chain), Current().text, Current().line);
      chain->depth = depth;
      Advance();
      // A member after the parentheses means the chain no longer ends in an argument list.
      lastParen = std::string::npos;
    } else {
      break;
    }
    CheckDepth(*chain);
  }
  return chain;
}

void ScriptParser::AttachArguments(ExprPtr& chain, Arguments args) {
  const int depth = std::max(chain->depth, DepthOf(args)) + 1;
  Arguments* slot = nullptr;
  if (chain->kind == ExprKind::Name) slot = &static_cast<NameExpr&>(*chain).args;
  if (chain->kind == ExprKind::Member) slot = &static_cast<MemberExpr&>(*chain).args;
  // The first list goes on the name or member itself. A second list, as in f(1)(2), or a list
  // after anything else, wraps the chain in an ApplyExpr.
  if (slot == nullptr || slot->present) {
    chain = std::make_unique<ApplyExpr>(std::move(chain), Current().line);
    slot = &static_cast<ApplyExpr&>(*chain).args;
  }
  *slot = std::move(args);
  chain->depth = depth;
}

Arguments ScriptParser::ParseParenArguments() {
  NestingGuard guard(*this);
  Arguments args;
  args.present = true;
  Expect(Symbol::LeftParen, syntax::kExpectedLeftParen);
  // "()" leaves present true with an empty list, which is how a() differs from a.
  if (Accept(Symbol::RightParen)) return args;
  for (;;) {
    // An omitted argument, as in f(1, , 3) or f(1, ), becomes an Empty literal in its place.
    if (Current().Is(Symbol::Comma) || Current().Is(Symbol::RightParen))
      args.list.push_back(std::make_unique<LiteralExpr>(Value(), Current().line));
    else
      args.list.push_back(ParseExpression());
    if (!Accept(Symbol::Comma)) break;
  }
  Expect(Symbol::RightParen, syntax::kExpectedRightParen);
  return args;
}

Arguments ScriptParser::ParseBareArguments() {
  Arguments args;
  args.present = true;
  for (;;) {
    // Bare arguments follow a call statement written without parentheses; a leading comma also
    // yields an Empty literal.
    if (Current().Is(Symbol::Comma))
      args.list.push_back(std::make_unique<LiteralExpr>(Value(), Current().line));
    else
      args.list.push_back(ParseExpression());
    if (!Accept(Symbol::Comma)) break;
    // A trailing comma at the end of the statement is an error here, unlike inside parentheses.
    if (AtStatementEnd()) Fail(syntax::kExpectedExpression);
  }
  return args;
}

}  // namespace script
