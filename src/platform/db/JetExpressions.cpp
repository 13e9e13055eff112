// Lists and expressions of a Jet statement, parsed with Jet's precedence
// (highest first: unary sign; * /; + -; &; comparisons, LIKE, IS, BETWEEN,
// IN; NOT; AND; OR) and written out so that the engine gives Jet's result.
#include <QRegularExpression>

#include "platform/db/JetTranslation.h"
#include "platform/db/SqlText.h"

namespace db::jet {
namespace {

bool HasCasedLetters(const QString& text) { return text.toUpper() != text.toLower(); }

// Appends in place, so that a long chain of operators stays linear.
Operand Joined(Operand left, const Token& op, const Operand& right) {
  left.sql += op.leading + op.text + right.lead + right.sql;
  left.compound = true;
  left.comparison = left.column = left.textLiteral = left.caseless = false;
  left.formatted.reset();
  left.valued = Valued::Unknown;
  return left;
}

// The blanks before an operand moved into a function call: one blank, unless
// they hold a comment.
QString Spacing(const QString& lead) {
  const QString comments = CommentsOf(lead);
  return comments.isEmpty() ? QString(" ") : comments;
}

// Jet's a & b & c: Null counts as "" (Null & Null stays Null) and numbers
// become text; the engine's || would give Null for any Null. The chain is
// written as nested calls, jet_concat(jet_concat(a, b), c).
Operand Concatenated(const std::vector<Operand>& operands, const std::vector<const Token*>& ampersands) {
  Operand result;
  result.lead = operands.front().lead;
  result.sql = QString("jet_concat(").repeated(static_cast<qsizetype>(ampersands.size())) + operands.front().sql;
  for (size_t i = 0; i < ampersands.size(); ++i) {
    const Operand& right = operands[i + 1];
    result.sql += CommentsOf(ampersands[i]->leading) + "," + Spacing(right.lead) + right.sql + ")";
  }
  result.valued = Valued::Text;
  return result;
}

// Jet turns a text into a number when it is compared with a number; the
// engine never finds an integer equal to a text.
void MatchNumber(const Operand& number, Operand& other) {
  if (number.valued != Valued::Number) return;
  static const QRegularExpression plainNumber(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
  if (other.textLiteral) {
    const QString text = other.literal.trimmed();
    if (plainNumber.match(text).hasMatch())
      other.sql = text.startsWith('+') ? text.mid(1) : text;
    else
      other.sql = "jet_num(" + other.sql + ")";
    other.textLiteral = false;
    other.valued = Valued::Number;
  } else if (other.valued == Valued::Text) {
    other.sql = "jet_num(" + other.sql + ")";
    other.valued = Valued::Number;
    other.compound = false;
  }
}

// Jet compares text without regard to case. Columns carry NOCASE from the
// schema; a compare that involves anything else gets it spelled out. Numbers,
// Null and literals without letters cannot depend on case, and a compare of
// two columns is left to their own collation (and their indexes).
bool CaseMatters(const Operand& a, const Operand& b) {
  for (const Operand* side : {&a, &b})
    if (side->valued == Valued::Number || side->valued == Valued::Null || side->caseless) return false;
  return !(a.column && b.column);
}

Operand WithoutCase(Operand operand) {
  operand.sql = (operand.compound ? "(" + operand.sql + ")" : operand.sql) + " COLLATE NOCASE";
  operand.compound = false;
  operand.column = false;
  return operand;
}

// Jet's * and ? in a LIKE pattern are the engine's % and _.
QString EnginePattern(QString pattern) { return pattern.replace('*', '%').replace('?', '_'); }

bool IsComparisonSymbol(const Item& item) {
  for (const char* symbol : {"=", "<>", "<", ">", "<=", ">=", "!="})
    if (item.IsSymbol(symbol)) return true;
  return false;
}

}  // namespace

bool IsKeywordAt(const Cursor& c) {
  const Item& item = c.Current();
  if (item.group || item.token.kind != TokenKind::Word || !IsJetKeyword(item.token.text)) return false;
  // Left(...) and Right(...) are functions, not joins.
  const Item* next = c.Peek(1);
  return !((item.IsWord("LEFT") || item.IsWord("RIGHT")) && next && next->group);
}

Translation::Nested::Nested(Translation& translation) : translation_(translation) {
  if (++translation_.depth_ > kMaxNesting) {
    --translation_.depth_;
    RefuseDeepNesting();
  }
}

QString EngineLiteral(const QString& text) {
  if (!text.contains(QChar(0))) return SqlLiteral(text);
  QStringList parts;
  for (const QString& part : text.split(QChar(0))) parts << SqlLiteral(part);
  return "(" + parts.join(" || char(0) || ") + ")";
}

QString TokenSql(const Token& token) {
  switch (token.kind) {
    case TokenKind::String: return EngineLiteral(token.value);
    case TokenKind::Name: return QuotedName(token.value);
    case TokenKind::Date: return SqlLiteral(token.value);
    case TokenKind::Word:
      if (token.IsWord("TRUE")) return "-1";
      if (token.IsWord("FALSE")) return "0";
      if (token.IsWord("NULL")) return token.text;
      if (IsEngineReserved(token.text) && !IsJetKeyword(token.text)) return QuotedName(token.text);
      return token.text;
    case TokenKind::Number:
    case TokenKind::Symbol: return token.text;
  }
  return token.text;
}

QString NameOf(const Token& token) { return token.kind == TokenKind::Name ? token.value : token.text; }

QString CommentsOf(const QString& trivia) {
  return trivia.contains("--") || trivia.contains("/*") ? trivia : QString();
}

// A list of expressions and keywords: a query, a function's arguments, a
// FROM clause, a column list. A query has TOP n made LIMIT n at its end, and
// its ORDER BY terms sort without regard to case. It loses DISTINCTROW: that
// changes nothing in a query of one table or one that picks columns of every
// joined table, where DISTINCT would wrongly merge rows that merely agree on
// the picked columns. (Over a join that picks columns of only some tables,
// Jet would also merge repeats of the same records; that is not reproduced.)
QString Translation::Walk(Cursor c) {
  const bool query = !c.AtEnd() && c.Current().IsWord("SELECT");
  QString out;
  QString limit;
  bool ordering = false;
  while (!c.AtEnd()) {
    const Item& item = c.Current();
    if (IsKeywordAt(c)) {
      const Token& word = item.token;
      const Item* next = c.Peek(1);
      if (query && word.IsWord("DISTINCTROW")) {
        out += CommentsOf(word.leading);
        ++c.pos;
        continue;
      }
      if (query && word.IsWord("TOP") && next && !next->group && next->token.kind == TokenKind::Number &&
          !(c.Peek(2) && c.Peek(2)->IsWord("PERCENT"))) {
        limit = next->token.text;
        out += CommentsOf(word.leading) + CommentsOf(next->token.leading);
        c.pos += 2;
        continue;
      }
      if (word.IsWord("ORDER"))
        ordering = true;
      else if (!word.IsWord("BY") && !word.IsWord("ASC") && !word.IsWord("DESC"))
        ordering = false;
      out += word.leading + word.text;
      ++c.pos;
      continue;
    }
    if (item.IsSymbol(",")) {
      out += item.token.leading + item.token.text;
      ++c.pos;
      continue;
    }
    const size_t before = c.pos;
    Operand operand = Expression(c);
    if (c.pos == before) {
      out += item.token.leading + TokenSql(item.token);
      ++c.pos;
      continue;
    }
    if (ordering && operand.valued != Valued::Number && !operand.column && !operand.caseless)
      operand = WithoutCase(operand);
    out += operand.lead + operand.sql;
  }
  if (!limit.isEmpty()) out += " LIMIT " + limit;
  return out;
}

Operand Translation::Expression(Cursor& c) { return Disjunction(c); }

Operand Translation::Disjunction(Cursor& c) {
  Operand left = Conjunction(c);
  while (!c.AtEnd() && c.Current().IsWord("OR")) {
    const Token& op = c.Current().token;
    ++c.pos;
    left = Joined(std::move(left), op, Conjunction(c));
  }
  return left;
}

Operand Translation::Conjunction(Cursor& c) {
  Operand left = Negation(c);
  while (!c.AtEnd() && c.Current().IsWord("AND")) {
    const Token& op = c.Current().token;
    ++c.pos;
    left = Joined(std::move(left), op, Negation(c));
  }
  return left;
}

Operand Translation::Negation(Cursor& c) {
  if (c.AtEnd() || !c.Current().IsWord("NOT")) return Comparison(c);
  const Token& op = c.Current().token;
  ++c.pos;
  Nested nested(*this);
  const Operand operand = Negation(c);
  Operand result;
  result.lead = op.leading;
  result.sql = op.text + operand.lead + operand.sql;
  result.compound = true;
  return result;
}

Operand Translation::Comparison(Cursor& c) {
  Operand left = Concatenation(c);
  while (!c.AtEnd()) {
    const Item& item = c.Current();
    const Item* next = c.Peek(1);
    const bool negated =
        item.IsWord("NOT") && next && (next->IsWord("LIKE") || next->IsWord("IN") || next->IsWord("BETWEEN"));
    const Item& opItem = negated ? *next : item;
    const bool symbol = IsComparisonSymbol(item);
    const bool in = opItem.IsWord("IN") && c.Peek(negated ? 2 : 1) && c.Peek(negated ? 2 : 1)->group;
    if (!symbol && !in && !opItem.IsWord("LIKE") && !opItem.IsWord("BETWEEN") && !(opItem.IsWord("IS") && !negated))
      break;
    // Jet's comparisons share one level, left to right, and give True as -1;
    // the engine ranks < above = and gives 1, so a compared comparison is
    // bracketed and negated.
    if (left.comparison) {
      left.sql = "-(" + left.sql + ")";
      left.valued = Valued::Number;
    }
    QString op = item.token.leading + item.token.text;
    if (negated) op += opItem.token.leading + opItem.token.text;
    c.pos += negated ? 2 : 1;
    if (symbol) {
      Operand right = Concatenation(c);
      if (const std::optional<QString> range = DateRange(left, item.token.text, right)) {
        left.sql = *range;
      } else {
        MatchNumber(left, right);
        MatchNumber(right, left);
        if (CaseMatters(left, right)) right = WithoutCase(right);
        left.sql += op + right.lead + right.sql;
      }
    } else if (in) {
      const Item& group = c.Current();
      ++c.pos;
      left = InList(left, op, group);
    } else if (opItem.IsWord("LIKE")) {
      Operand pattern = Concatenation(c);
      if (pattern.textLiteral) pattern.sql = EngineLiteral(EnginePattern(pattern.literal));
      left.sql += op + pattern.lead + pattern.sql;
    } else if (opItem.IsWord("IS")) {
      if (!c.AtEnd() && c.Current().IsWord("NOT")) {
        op += c.Current().token.leading + c.Current().token.text;
        ++c.pos;
      }
      const Operand operand = Concatenation(c);
      left.sql += op + operand.lead + operand.sql;
    } else {
      Operand low = Concatenation(c);
      QString conjunction;
      if (!c.AtEnd() && c.Current().IsWord("AND")) {
        conjunction = c.Current().token.leading + c.Current().token.text;
        ++c.pos;
      }
      Operand high = Concatenation(c);
      if (const std::optional<QString> range = negated ? std::nullopt : DateRangeBetween(left, low, high)) {
        left.sql = *range;
      } else {
        for (Operand* bound : {&low, &high}) {
          MatchNumber(left, *bound);
          if (CaseMatters(left, *bound)) *bound = WithoutCase(*bound);
        }
        left.sql += op + low.lead + low.sql + conjunction + high.lead + high.sql;
      }
    }
    left.compound = true;
    left.comparison = true;
    left.column = left.textLiteral = left.caseless = false;
    left.formatted.reset();
    left.valued = Valued::Unknown;
  }
  return left;
}

// x IN (list): the list's texts become numbers beside a number, and the
// collation of IN is the left side's.
Operand Translation::InList(Operand left, const QString& in, const Item& group) {
  const Items& inner = group.inner;
  QString list;
  bool caseMatters = false;
  if (!inner.empty() && inner.front().IsWord("SELECT")) {
    list = Walk(Cursor(inner));
    caseMatters = left.valued != Valued::Number && !left.column && !left.caseless;
  } else {
    Cursor ic(inner);
    std::vector<Operand> elements;
    QStringList separators;
    while (!ic.AtEnd() && !IsKeywordAt(ic)) {
      const size_t before = ic.pos;
      elements.push_back(Expression(ic));
      if (ic.pos == before || ic.AtEnd() || !ic.Current().IsSymbol(",")) break;
      separators << ic.Current().token.leading + ",";
      ++ic.pos;
    }
    if (!ic.AtEnd() || separators.size() >= static_cast<qsizetype>(elements.size())) {
      list = Walk(Cursor(inner));
    } else {
      for (size_t i = 0; i < elements.size(); ++i) {
        MatchNumber(left, elements[i]);
        caseMatters = caseMatters || CaseMatters(left, elements[i]);
        list += elements[i].lead + elements[i].sql + (i < static_cast<size_t>(separators.size()) ? separators[i] : "");
      }
    }
  }
  if (caseMatters) left = WithoutCase(left);
  left.sql += in + group.token.leading + "(" + list + group.close.leading + group.close.text;
  return left;
}

Operand Translation::Concatenation(Cursor& c) {
  std::vector<Operand> operands{Additive(c)};
  std::vector<const Token*> ampersands;
  while (!c.AtEnd() && c.Current().IsSymbol("&")) {
    ampersands.push_back(&c.Current().token);
    ++c.pos;
    operands.push_back(Additive(c));
  }
  return ampersands.empty() ? operands.front() : Concatenated(operands, ampersands);
}

Operand Translation::Additive(Cursor& c) {
  Operand left = Multiplicative(c);
  while (!c.AtEnd() && (c.Current().IsSymbol("+") || c.Current().IsSymbol("-"))) {
    const Token& op = c.Current().token;
    ++c.pos;
    const Operand right = Multiplicative(c);
    // Jet's + joins two texts; with a number on either side it adds.
    const bool number = op.text == "-" || left.valued == Valued::Number || right.valued == Valued::Number;
    left = Joined(std::move(left), op, right);
    left.valued = number ? Valued::Number : Valued::Unknown;
  }
  return left;
}

Operand Translation::Multiplicative(Cursor& c) {
  Operand left = Unary(c);
  while (!c.AtEnd() && (c.Current().IsSymbol("*") || c.Current().IsSymbol("/"))) {
    const Token& op = c.Current().token;
    ++c.pos;
    // Jet's / always divides as real numbers; the engine's divides two
    // integers as integers (7 / 2 would be 3).
    if (op.text == "/") left.sql += " * 1.0";
    left = Joined(std::move(left), op, Unary(c));
    left.valued = Valued::Number;
  }
  return left;
}

Operand Translation::Unary(Cursor& c) {
  if (c.AtEnd() || !(c.Current().IsSymbol("-") || c.Current().IsSymbol("+"))) return Primary(c);
  const Token& op = c.Current().token;
  ++c.pos;
  Nested nested(*this);
  const Operand operand = Unary(c);
  Operand result;
  result.lead = op.leading;
  result.sql = op.text + operand.lead + operand.sql;
  result.valued = Valued::Number;
  result.compound = true;
  return result;
}

Operand Translation::Primary(Cursor& c) {
  if (c.AtEnd()) return {};
  const Item& item = c.Current();
  if (item.group) {
    ++c.pos;
    return Parenthesised(item);
  }
  const Token& token = item.token;
  if (IsKeywordAt(c) || token.IsSymbol(",") || token.IsSymbol(";")) return {};
  Operand operand;
  operand.lead = token.leading;
  operand.sql = TokenSql(token);
  switch (token.kind) {
    case TokenKind::String:
      operand.valued = Valued::Text;
      operand.textLiteral = true;
      operand.literal = token.value;
      operand.caseless = !HasCasedLetters(token.value);
      break;
    case TokenKind::Date: operand.caseless = true; break;
    case TokenKind::Number: operand.valued = Valued::Number; break;
    case TokenKind::Name: return NameChain(c);
    case TokenKind::Word: {
      const Item* next = c.Peek(1);
      if (token.IsWord("TRUE") || token.IsWord("FALSE")) {
        operand.valued = Valued::Number;
      } else if (token.IsWord("NULL")) {
        operand.valued = Valued::Null;
      } else if (token.IsWord("EXISTS") && next && next->group) {
        c.pos += 2;
        operand.sql = token.text + Group(*next);
        return operand;
      } else if (next && next->group) {
        return FunctionCall(c);
      } else {
        return NameChain(c);
      }
      break;
    }
    case TokenKind::Symbol: break;
  }
  ++c.pos;
  return operand;
}

// A group's text: a subquery, or the lists and expressions it holds.
QString Translation::Group(const Item& group) {
  Nested nested(*this);
  return group.token.leading + "(" + Walk(Cursor(group.inner)) + group.close.leading + group.close.text;
}

Operand Translation::Parenthesised(const Item& group) {
  Nested nested(*this);
  Cursor ic(group.inner);
  if (ic.AtEnd() || ic.Current().IsWord("SELECT") || IsKeywordAt(ic)) {
    Operand operand;
    operand.lead = group.token.leading;
    operand.sql = "(" + Walk(ic) + group.close.leading + group.close.text;
    return operand;
  }
  const Operand first = Expression(ic);
  Operand operand;
  operand.lead = group.token.leading;
  operand.sql = "(" + first.lead + first.sql + Walk(ic) + group.close.leading + group.close.text;
  if (ic.AtEnd()) {
    operand.valued = first.valued;
    operand.caseless = first.caseless;
    operand.comparison = first.comparison;
  }
  return operand;
}

Operand Translation::FunctionCall(Cursor& c) {
  const Token& name = c.Current().token;
  const Item& group = *c.Peek(1);
  c.pos += 2;
  Operand operand;
  operand.lead = name.leading;
  operand.sql = (IsEngineReserved(name.text) ? QuotedName(name.text) : name.text) + Group(group);
  operand.valued = FunctionResult(name.text);
  if (name.IsWord("FORMAT")) operand.formatted = FormattedColumnOf(group);
  return operand;
}

// Table.Column, [Table].[Column], Table.* and View.Table.Column.
Operand Translation::NameChain(Cursor& c) {
  Operand operand;
  operand.lead = c.Current().token.leading;
  QStringList names;
  QStringList parts;
  bool star = false;
  while (true) {
    const Token& token = c.Current().token;
    names << NameOf(token);
    // After a dot every word is a name, reserved or not (View.Group).
    const bool quote =
        token.kind == TokenKind::Name || IsEngineReserved(token.text) || (!parts.isEmpty() && IsJetKeyword(token.text));
    parts << (quote ? QuotedName(NameOf(token)) : token.text);
    ++c.pos;
    const Item* dot = c.AtEnd() ? nullptr : &c.Current();
    const Item* after = c.Peek(1);
    if (!dot || !dot->IsSymbol(".") || !after || after->group) break;
    if (after->IsSymbol("*")) {
      star = true;
      c.pos += 2;
      break;
    }
    if (after->token.kind != TokenKind::Word && after->token.kind != TokenKind::Name) break;
    ++c.pos;
  }
  if (names.size() == 3 && !star) {
    const QString lead = operand.lead;
    operand = ThreePartName(names);
    operand.lead = lead;
    return operand;
  }
  operand.sql = parts.join('.') + (star ? ".*" : "");
  operand.column = !star;
  return operand;
}

// View.Table.Column names a column of a stored query by the table it came
// from. The engine would read the first part as a database, so it becomes the
// view's column: the one literally named "Table.Column" (what a view that
// keeps both tables' like-named columns exposes), or else the view's "Column".
Operand Translation::ThreePartName(const QStringList& names) const {
  const QStringList columns = columnsOf_ ? columnsOf_(names[0]) : QStringList();
  const QString dotted = names[1] + '.' + names[2];
  const bool plain = columns.contains(names[2], Qt::CaseInsensitive) && !columns.contains(dotted, Qt::CaseInsensitive);
  Operand operand;
  operand.sql = QuotedName(names[0]) + '.' + QuotedName(plain ? names[2] : dotted);
  operand.column = true;
  return operand;
}

}  // namespace db::jet
