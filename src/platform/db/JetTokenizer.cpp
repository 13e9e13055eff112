/*
 * Splits Jet SQL text into tokens, each carrying the blanks and comments written before it, then
 * nests the tokens by parentheses. Tokenizer reads the text once, moving pos_ forward: Run reads
 * trivia before each token, and Next picks a scanner by the first character. Each scanner moves
 * pos_ past its token and builds it with Make, which takes the token's text from its start up to
 * pos_. Text that cannot be read as a string, name or date ends up as a Symbol holding its raw
 * text. GroupLevel recurses once per '(' and throws past kMaxNesting.
 */
#include "platform/db/JetTokenizer.h"

#include "platform/db/DbError.h"
#include "platform/db/JetDateLiteral.h"

namespace db::jet {
namespace {

// A '#' whose closing '#' lies more than this many characters after it is read as a lone symbol
// rather than a date.
constexpr qsizetype kLongestDateLiteral = 64;

bool IsWordStart(QChar c) { return c.isLetter() || c == '_'; }
bool IsWordPart(QChar c) { return c.isLetterOrNumber() || c == '_'; }

class Tokenizer {
 public:
  explicit Tokenizer(const QString& sql) : sql_(sql) {}

  // Trivia is read before every token, so the blanks found when the text runs out go to trailing
  // instead of to a token. A text of only blanks gives no tokens.
  std::vector<Token> Run(QString* trailing) {
    std::vector<Token> tokens;
    while (true) {
      QString leading = Trivia();
      if (pos_ >= sql_.size()) {
        *trailing = leading;
        return tokens;
      }
      // Next gets the previous token so that it can tell a '.' after a name from a leading decimal
      // point.
      Token token = Next(tokens.empty() ? nullptr : &tokens.back());
      token.leading = leading;
      tokens.push_back(std::move(token));
    }
  }

 private:
  // Past the end this returns a null QChar, which matches no digit or symbol, so lookahead needs
  // no bounds check.
  QChar At(qsizetype i) const { return i < sql_.size() ? sql_[i] : QChar(); }

  // Blanks and comments.
  QString Trivia() {
    const qsizetype start = pos_;
    // A -- comment stops before its newline, which the next pass reads as a blank.
    while (pos_ < sql_.size()) {
      if (sql_[pos_].isSpace()) {
        ++pos_;
      } else if (sql_[pos_] == '-' && At(pos_ + 1) == '-') {
        while (pos_ < sql_.size() && sql_[pos_] != '\n') ++pos_;
      } else if (sql_[pos_] == '/' && At(pos_ + 1) == '*') {
        const qsizetype end = sql_.indexOf("*/", pos_ + 2);
        pos_ = end < 0 ? sql_.size() : end + 2;
      } else {
        break;
      }
    }
    return sql_.mid(start, pos_ - start);
  }

  Token Make(TokenKind kind, qsizetype start, const QString& value) const {
    Token token;
    token.kind = kind;
    // The text runs up to the current pos_, so every scanner moves pos_ past its token before
    // calling this.
    token.text = sql_.mid(start, pos_ - start);
    token.value = value;
    return token;
  }

  Token Next(const Token* previous) {
    // Run calls this only while pos_ is inside the text.
    const QChar c = sql_[pos_];
    if (c == '\'' || c == '"') return Quoted(c, TokenKind::String);
    if (c == '[') return Bracketed(']');
    if (c == '`') return Bracketed('`');
    if (c == '#') return DateLiteral();
    // In "a.5" the '.' follows the Word a, so it becomes a Symbol and 5 a Number. In "= .5", ".5"
    // is one Number.
    if (c.isDigit() || (c == '.' && At(pos_ + 1).isDigit() && !FollowsName(previous))) return Number();
    if (IsWordStart(c)) {
      const qsizetype start = pos_;
      while (pos_ < sql_.size() && IsWordPart(sql_[pos_])) ++pos_;
      return Make(TokenKind::Word, start, sql_.mid(start, pos_ - start));
    }
    return Symbol();
  }

  // A '.' right after a name joins names (Payslip.5x is no number).
  static bool FollowsName(const Token* previous) {
    if (!previous) return false;
    return previous->kind == TokenKind::Word || previous->kind == TokenKind::Name || previous->IsSymbol(")");
  }

  // 'text' or "text", the quote doubled inside. An unclosed one stays as
  // written, so that the engine reports it.
  Token Quoted(QChar quote, TokenKind kind) {
    // For 'it''s', the first quote of the doubled pair is skipped and the second is kept, so value
    // becomes it's. An unclosed quote makes the rest of the text one Symbol with an empty value.
    const qsizetype start = pos_++;
    QString value;
    while (pos_ < sql_.size()) {
      if (sql_[pos_] == quote) {
        if (At(pos_ + 1) != quote) {
          ++pos_;
          return Make(kind, start, value);
        }
        ++pos_;
      }
      value += sql_[pos_++];
    }
    return Make(TokenKind::Symbol, start, QString());
  }

  Token Bracketed(QChar close) {
    const qsizetype start = pos_;
    // There is no escape inside brackets: [a]]b gives the name a, then ']' and b as further
    // tokens. An unclosed bracket makes the rest of the text one Symbol.
    const qsizetype end = sql_.indexOf(close, pos_ + 1);
    if (end < 0) {
      pos_ = sql_.size();
      return Make(TokenKind::Symbol, start, QString());
    }
    pos_ = end + 1;
    return Make(TokenKind::Name, start, sql_.mid(start + 1, end - start - 1));
  }

  // #...# when the text between reads as a date; an unreadable one stays as
  // written, which the engine refuses, as Jet does.
  Token DateLiteral() {
    const qsizetype start = pos_;
    const qsizetype end = sql_.indexOf('#', pos_ + 1);
    // Only the '#' itself becomes a Symbol here, and scanning goes on after it.
    if (end < 0 || end - start > kLongestDateLiteral) {
      ++pos_;
      return Make(TokenKind::Symbol, start, QString());
    }
    pos_ = end + 1;
    const QString stored = StoredDateFromLiteral(sql_.mid(start + 1, end - start - 1));
    // Text between the '#'s that StoredDateFromLiteral cannot read keeps the whole #...# as a
    // Symbol.
    return Make(stored.isNull() ? TokenKind::Symbol : TokenKind::Date, start, stored);
  }

  // Reads digits, then an optional fraction, then an exponent only when a digit or sign-and-digit
  // follows the 'e'. "12.5E-3" is one token, while "1e" stops after 1, leaving e to be read as a
  // word.
  Token Number() {
    const qsizetype start = pos_;
    while (At(pos_).isDigit()) ++pos_;
    if (At(pos_) == '.') {
      ++pos_;
      while (At(pos_).isDigit()) ++pos_;
    }
    const QChar sign = At(pos_ + 1);
    if ((At(pos_) == 'e' || At(pos_) == 'E') &&
        (sign.isDigit() || ((sign == '+' || sign == '-') && At(pos_ + 2).isDigit()))) {
      pos_ += 2;
      while (At(pos_).isDigit()) ++pos_;
    }
    return Make(TokenKind::Number, start, QString());
  }

  // Two-character operators are tried first. Any other character, understood or not, becomes a
  // one-character Symbol.
  Token Symbol() {
    static const char* const kTwoCharacterSymbols[] = {"<>", "<=", ">=", "!="};
    const qsizetype start = pos_;
    for (const char* symbol : kTwoCharacterSymbols) {
      if (sql_.mid(pos_, 2) == QLatin1String(symbol)) {
        pos_ += 2;
        return Make(TokenKind::Symbol, start, QString());
      }
    }
    ++pos_;
    return Make(TokenKind::Symbol, start, QString());
  }

  // This is a reference to the caller's string, so the Tokenizer must not outlive it. Tokenize
  // uses it within one expression.
  const QString& sql_;
  qsizetype pos_ = 0;
};

// Builds the groups of one level, up to the ')' that closes it.
Items GroupLevel(const std::vector<Token>& tokens, size_t& pos, int depth, Token* close) {
  // The top level is depth 0, so a group at depth kMaxNesting + 1 throws.
  if (depth > kMaxNesting) RefuseDeepNesting();
  const bool nested = depth > 0;
  Items items;
  while (pos < tokens.size()) {
    const Token& token = tokens[pos++];
    // At the top level, an unmatched ')' stays an ordinary item. A group left unclosed at the end
    // keeps a default close with empty text.
    if (token.IsSymbol(")") && nested) {
      *close = token;
      return items;
    }
    Item item;
    item.token = token;
    if (token.IsSymbol("(")) {
      item.group = true;
      item.inner = GroupLevel(tokens, pos, depth + 1, &item.close);
    }
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

void RefuseDeepNesting() {
  throw DbError(QStringLiteral("The SQL statement is nested too deeply (more than %1 levels of parentheses, NOT or "
                               "signs).")
                    .arg(kMaxNesting));
}

bool Token::IsWord(const char* word) const {
  // The comparison ignores case, so "select" matches "SELECT".
  return kind == TokenKind::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool Token::IsSymbol(const char* symbol) const { return kind == TokenKind::Symbol && text == QLatin1String(symbol); }

std::vector<Token> Tokenize(const QString& sql, QString* trailing) { return Tokenizer(sql).Run(trailing); }

// At depth 0, no ')' closes the level, so unused is never written.
Items GroupParentheses(const std::vector<Token>& tokens) {
  size_t pos = 0;
  Token unused;
  return GroupLevel(tokens, pos, 0, &unused);
}

// Embedded double quotes are doubled: a"b becomes "a""b".
QString QuotedName(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }


}  // namespace db::jet
