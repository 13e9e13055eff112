/*
 * Turns a formula's text into tokens for the parser. Scanner walks text_ with the index at_, skips
 * blanks between tokens, and picks a reader by the first character: braces, quotes, digits,
 * letters, or otherwise symbols. Each token records its 1-based start, which FormulaError reports,
 * and the End token's position is one past the last character. text_ refers to the caller's
 * string, so a Scanner must not outlive it.
 */
#include "platform/report/formula/Tokenizer.h"

#include "platform/report/formula/FormulaError.h"

namespace report::formula {
namespace {

bool IsWordStart(QChar c) { return c.isLetter() || c == '_'; }
bool IsWordPart(QChar c) { return c.isLetterOrNumber() || c == '_'; }

class Scanner {
 public:
  explicit Scanner(const QString& formula) : text_(formula) {}

  std::vector<Token> All() {
    std::vector<Token> tokens;
    // Each reader consumes at least one character or throws, so the loop always reaches the end of
    // the text.
    for (SkipBlanks(); at_ < text_.size(); SkipBlanks()) tokens.push_back(Next());
    tokens.push_back({TokenKind::End, {}, Position()});
    return tokens;
  }

 private:
  int Position() const { return static_cast<int>(at_) + 1; }
  void SkipBlanks() {
    while (at_ < text_.size() && text_[at_].isSpace()) ++at_;
  }

  Token Next() {
    const QChar c = text_[at_];
    if (c == '{') return Braced();
    if (c == '\'' || c == '"') return Quoted(c);
    // A dot starts a number only when a digit follows: ".5" reads as 0.5, while a lone "." goes to
    // Symbol and is refused.
    if (c.isDigit() || (c == '.' && at_ + 1 < text_.size() && text_[at_ + 1].isDigit())) return Number();
    if (IsWordStart(c)) return Word();
    return Symbol();
  }

  // {Table.Column}, {?Parameter} or {@Formula}; names may hold blanks.
  Token Braced() {
    const int position = Position();
    // The first "}" closes the name, so a name cannot hold "}"; "{? Start Date }" gives the
    // parameter "Start Date" once the sign is removed and the blanks trimmed.
    const qsizetype close = text_.indexOf('}', at_);
    if (close < 0) throw FormulaError(position, "a closing '}' is missing.");
    QString name = text_.mid(at_ + 1, close - at_ - 1);
    at_ = close + 1;
    TokenKind kind = TokenKind::Field;
    if (name.startsWith('?')) kind = TokenKind::Parameter;
    if (name.startsWith('@')) kind = TokenKind::FormulaField;
    if (kind != TokenKind::Field) name.remove(0, 1);
    name = name.trimmed();
    if (name.isEmpty()) throw FormulaError(position, "a name is missing between '{' and '}'.");
    if (kind == TokenKind::Field) {
      const qsizetype dot = name.indexOf('.');
      // There must be text on both sides of the first dot: "{.Total}" and "{Orders.}" are refused.
      if (dot <= 0 || dot == name.size() - 1)
        throw FormulaError(position, "a field is written {Table.Column}.");
    }
    return {kind, name, position};
  }

  // A text in single or double quotes; the quote doubled stands for itself.
  Token Quoted(QChar quote) {
    const int position = Position();
    QString value;
    for (++at_; at_ < text_.size(); ++at_) {
      if (text_[at_] != quote) {
        value += text_[at_];
      } else if (at_ + 1 < text_.size() && text_[at_ + 1] == quote) {
        value += quote;
        ++at_;
      } else {
        ++at_;
        return {TokenKind::Text, value, position};
      }
    }
    throw FormulaError(position, QStringLiteral("a closing %1 is missing.").arg(quote));
  }

  Token Number() {
    const int position = Position();
    const qsizetype start = at_;
    while (at_ < text_.size() && text_[at_].isDigit()) ++at_;
    // Only one dot is read, so "1.2.3" gives 1.2 and then .3 as a second number, and "3." reads as
    // 3.
    if (at_ < text_.size() && text_[at_] == '.')
      for (++at_; at_ < text_.size() && text_[at_].isDigit();) ++at_;
    const QString digits = text_.mid(start, at_ - start);
    Token token{TokenKind::Number, digits, position};
    token.number = digits.toDouble();
    return token;
  }

  Token Word() {
    const int position = Position();
    const qsizetype start = at_;
    while (at_ < text_.size() && IsWordPart(text_[at_])) ++at_;
    return {TokenKind::Word, text_.mid(start, at_ - start), position};
  }

  Token Symbol() {
    const int position = Position();
    // Two-character symbols are tried first, so "<=" becomes one token rather than "<" followed by
    // "=".
    for (const char* symbol : {"<=", ">=", "<>", "=", "<", ">", "(", ")", "[", "]", ",", "+"}) {
      const QLatin1String s(symbol);
      if (QStringView(text_).mid(at_).startsWith(s)) {
        at_ += s.size();
        return {TokenKind::Symbol, QString(s), position};
      }
    }
    throw FormulaError(position, QStringLiteral("the character '%1' is not understood.").arg(text_[at_]));
  }

  const QString& text_;
  qsizetype at_ = 0;
};

}  // namespace

std::vector<Token> Tokenize(const QString& formula) { return Scanner(formula).All(); }

}  // namespace report::formula
