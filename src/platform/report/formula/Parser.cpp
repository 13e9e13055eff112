/*
 * Reads the token vector from Tokenize into an Expression tree by recursive descent, one method
 * per precedence level from loosest to tightest: Or, And, Not, then Compared (a comparison, like
 * or in), then Sum (+), then Primary. The Parser walks tokens_ with the index at_ and needs the
 * last token to be End. Two counters bound the work and throw FormulaError when exceeded: depth_,
 * raised by Nested guards in Not and Primary, and nodes_, raised by MakeNode. Formula is the only
 * entry point, and it throws unless the whole formula is consumed.
 */
#include "platform/report/formula/Parser.h"

#include "platform/report/formula/FormulaError.h"
#include "platform/report/formula/Functions.h"
#include "platform/report/formula/Tokenizer.h"

namespace report::formula {
namespace {

// Deeper nesting and longer formulas are refused rather than risking the
// stack; the catalogue's longest formula has a few dozen parts.
constexpr int kMaxNesting = 200;
constexpr int kMaxNodes = 2000;

// Pairs each comparison's symbol text with its Comparison for Compared to try in turn; the
// tokenizer already yields "<=" and ">=" as single symbols, so the order here does not matter.
struct ComparisonSymbol {
  const char* symbol;
  Comparison comparison;
};

constexpr ComparisonSymbol kComparisons[] = {
    {"=", Comparison::Equal},         {"<>", Comparison::NotEqual},  {"<", Comparison::Less},
    {"<=", Comparison::LessOrEqual},  {">", Comparison::Greater},    {">=", Comparison::GreaterOrEqual},
};

using Node = std::unique_ptr<Expression>;

Node NewNode(NodeKind kind, int position) {
  auto node = std::make_unique<Expression>();
  node->kind = kind;
  node->position = position;
  return node;
}


// Used in error messages: a text literal is labelled as text, so a quoted 'x' is told apart from a
// word or symbol x.
QString Shown(const Token& token) {
  return token.kind == TokenKind::Text ? QStringLiteral("the text '%1'").arg(token.text)
                                       : QStringLiteral("'%1'").arg(token.text);
}

class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  // A comparison is not chained, so for "a = b = c" Compared returns after "a = b", Or stops at
  // the second "=", and the error below names it.
  Node Formula() {
    if (Current().kind == TokenKind::End) throw FormulaError(Current().position, "the formula is empty.");
    Node node = Or();
    if (Current().kind != TokenKind::End)
      throw FormulaError(Current().position,
                         QStringLiteral("an operator or the end of the formula is expected, not %1.").arg(Shown(Current())));
    return node;
  }

 private:
  // Every node is made here, so nodes_ counts the whole tree; the 2001st node throws at its own
  // position.
  Node MakeNode(NodeKind kind, int position) {
    if (++nodes_ > kMaxNodes) throw FormulaError(position, "the formula is too long.");
    return NewNode(kind, position);
  }

  Node Joined(NodeKind kind, int position, Node left, Node right) {
    Node node = MakeNode(kind, position);
    node->children.push_back(std::move(left));
    node->children.push_back(std::move(right));
    return node;
  }

  // Never reads past the end: the last token is End, and no method takes or skips it, so at_ stays
  // within tokens_.
  const Token& Current() const { return tokens_[at_]; }
  const Token& Take() { return tokens_[at_++]; }

  void Expect(const char* symbol, const QString& missing) {
    if (!Current().IsSymbol(symbol)) throw FormulaError(Current().position, missing);
    ++at_;
  }

  // Counts one level of nesting for as long as it lives.
  class Nested {
   public:
    // The count is raised before the check, so the 201st open level throws; once constructed, the
    // destructor lowers it however the guarded method leaves.
    explicit Nested(Parser& parser) : parser_(parser) {
      if (++parser_.depth_ > kMaxNesting)
        throw FormulaError(parser_.Current().position, "the formula is nested too deeply.");
    }
    ~Nested() { --parser_.depth_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

   private:
    Parser& parser_;
  };

  // Builds left-leaning chains, so "a or b or c" becomes Or(Or(a, b), c), each node at the
  // position of its own "or"; And works the same way one level tighter.
  Node Or() {
    Node left = And();
    while (Current().IsWord("or")) {
      const int position = Take().position;
      left = Joined(NodeKind::Or, position, std::move(left), And());
    }
    return left;
  }

  Node And() {
    Node left = Not();
    while (Current().IsWord("and")) {
      const int position = Take().position;
      left = Joined(NodeKind::And, position, std::move(left), Not());
    }
    return left;
  }

  // Right-recursive, so "not not x" nests two Not nodes; this recursion never passes through
  // Primary, hence its own Nested guard.
  Node Not() {
    if (!Current().IsWord("not")) return Compared();
    Nested nested(*this);
    Node node = MakeNode(NodeKind::Not, Take().position);
    node->children.push_back(Not());
    return node;
  }

  // At most one comparison, like or in follows a sum; the new node takes the operator's position
  // and, for Compare, which comparison it is.
  Node Compared() {
    Node left = Sum();
    const Token& op = Current();
    for (const ComparisonSymbol& c : kComparisons) {
      if (!op.IsSymbol(c.symbol)) continue;
      const int position = Take().position;
      Node node = Joined(NodeKind::Compare, position, std::move(left), Sum());
      node->comparison = c.comparison;
      return node;
    }
    if (op.IsWord("like")) {
      const int position = Take().position;
      return Joined(NodeKind::Like, position, std::move(left), Sum());
    }
    if (op.IsWord("in")) return In(std::move(left));
    return left;
  }

  // a in [list] | a in low to high | a in b
  Node In(Node left) {
    // "x in [1, 2]" gives In over a List, "x in 1 to 5" gives InRange with the children x, 1 and
    // 5, and "x in {?P}" gives In over that single sum.
    const int position = Take().position;
    if (Current().IsSymbol("[")) return Joined(NodeKind::In, position, std::move(left), List());
    Node set = Sum();
    if (!Current().IsWord("to")) return Joined(NodeKind::In, position, std::move(left), std::move(set));
    ++at_;
    Node node = Joined(NodeKind::InRange, position, std::move(left), std::move(set));
    node->children.push_back(Sum());
    return node;
  }

  // The List takes the position of "["; "[]" is refused, and items are read as sums, so a
  // comparison inside a list needs parentheses.
  Node List() {
    Node node = MakeNode(NodeKind::List, Take().position);
    if (Current().IsSymbol("]")) throw FormulaError(Current().position, "a list needs at least one value.");
    node->children.push_back(Sum());
    while (Current().IsSymbol(",")) {
      ++at_;
      node->children.push_back(Sum());
    }
    Expect("]", "a closing ']' is missing.");
    return node;
  }

  Node Sum() {
    Node left = Primary();
    while (Current().IsSymbol("+")) {
      const int position = Take().position;
      left = Joined(NodeKind::Add, position, std::move(left), Primary());
    }
    return left;
  }

  Node Primary() {
    // Guards the recursion through parentheses, since "(" leads back to Or.
    Nested nested(*this);
    const Token& token = Current();
    switch (token.kind) {
      case TokenKind::Field: return Named(NodeKind::Field);
      case TokenKind::Parameter: return Named(NodeKind::Parameter);
      case TokenKind::FormulaField: return Named(NodeKind::FormulaField);
      case TokenKind::Text:
      case TokenKind::Number: {
        Node node = MakeNode(NodeKind::Literal, token.position);
        node->value = token.kind == TokenKind::Text ? QVariant(token.text) : QVariant(token.number);
        ++at_;
        return node;
      }
      case TokenKind::Word:
        // Looking one token ahead is possible because a Word is never the last token; a reserved
        // word before "(" breaks to the error below rather than being read as a call.
        if (!tokens_[at_ + 1].IsSymbol("(") || IsReservedWord(token)) break;
        return Call();
      case TokenKind::Symbol:
        if (!token.IsSymbol("(")) break;
        {
          // Parentheses add no node of their own; the inner expression is returned as it is.
          ++at_;
          Node inner = Or();
          Expect(")", "a closing ')' is missing.");
          return inner;
        }
      case TokenKind::End:
        throw FormulaError(token.position, "the formula ends where a value is expected.");
    }
    throw FormulaError(token.position,
                       QStringLiteral("a field, a value or '(' is expected, not %1.").arg(Shown(token)));
  }

  static bool IsReservedWord(const Token& token) {
    for (const char* word : {"and", "or", "not", "in", "to", "like"})
      if (token.IsWord(word)) return true;
    return false;
  }

  // A field's text always has a dot with text on both sides; it is split at the first dot, so
  // "Orders . Total" gives table "Orders" and name "Total", and "A.B.C" gives table "A" and name
  // "B.C".
  Node Named(NodeKind kind) {
    const Token& token = Take();
    Node node = MakeNode(kind, token.position);
    node->name = token.text;
    if (kind == NodeKind::Field) {
      const qsizetype dot = token.text.indexOf('.');
      node->table = token.text.left(dot).trimmed();
      node->name = token.text.mid(dot + 1).trimmed();
    }
    return node;
  }

  // The node keeps the function's name as FindFunction gives it, not the word as written.
  // Arguments are full conditions read by Or, and their count is checked only after the closing
  // ")", with the error reported at the function's name.
  Node Call() {
    const Token& word = Take();
    const Function* function = FindFunction(word.text);
    if (!function) throw FormulaError(word.position, QStringLiteral("the function '%1' is not known.").arg(word.text));
    Node node = MakeNode(NodeKind::Call, word.position);
    node->name = function->name;
    ++at_;  // (
    if (!Current().IsSymbol(")")) {
      node->children.push_back(Or());
      while (Current().IsSymbol(",")) {
        ++at_;
        node->children.push_back(Or());
      }
    }
    Expect(")", "a closing ')' is missing.");
    const int count = static_cast<int>(node->children.size());
    if (count < function->fewestArguments || count > function->mostArguments)
      throw FormulaError(word.position, QStringLiteral("%1 takes %2.").arg(function->name, function->arguments));
    return node;
  }

  std::vector<Token> tokens_;
  size_t at_ = 0;
  // Levels currently open, kept only by Nested.
  int depth_ = 0;
  int nodes_ = 0;
};

}  // namespace

// A fresh Parser per call, so both limits apply to each formula separately.
ExpressionPtr Parse(const QString& formula) { return Parser(Tokenize(formula)).Formula(); }

}  // namespace report::formula
