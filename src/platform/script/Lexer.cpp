/*
 * Turns script text into tokens in a single pass. Run looks at the character at position_ and
 * either skips blanks, comments and continuations or hands off to a reader that consumes its
 * characters and emits one token. line_ counts line breaks, so each token and each syntax error
 * carries its line. DotFollowsOperand looks back at the last token emitted, so tokens must be
 * emitted strictly in order. The lexer keeps only a reference to the text, which must outlive Run.
 */
#include "platform/script/Lexer.h"

#include <cmath>
#include <optional>

#include "platform/db/JetDateLiteral.h"
#include "platform/db/JetDates.h"
#include "platform/script/Keywords.h"
#include "platform/script/SyntaxErrors.h"

namespace script {

namespace {

using syntax::SyntaxError;

bool IsLineBreak(QChar c) { return c == u'\n' || c == u'\r'; }
// The no-break space 0xA0 counts as a blank, like space and tab.
bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == QChar(0xA0) || c == u'\f' || c == u'\v'; }
bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The value of a digit in base 8 or 16, or -1.
int DigitValue(QChar c, int base) {
  // The index in the lowercase digit string. A character missing from it gives -1, and so does a
  // digit at or above the base, such as '8' in base 8 or 'a' in base 8.
  const int value = QStringView(u"0123456789abcdef").indexOf(c.toLower());
  return value < base ? value : -1;
}

// Integer literals are Integer when they fit, then Long, then Double, as
// VBScript types them.
Value WholeNumber(double number) {
  // The value is never negative here, because '-' is read as its own symbol. So 32767 gives an
  // Integer, 32768 a Long, and 3000000000 a Double.
  if (number <= 32767) return Value::Integer(static_cast<qint16>(number));
  if (number <= 2147483647.0) return Value::Long(static_cast<qint32>(number));
  return Value::Double(number);
}

class Lexer {
 public:
  explicit Lexer(const QString& text) : text_(text) {}

  std::vector<Token> Run() {
    while (position_ < text_.size()) {
      const QChar c = text_[position_];
      if (IsBlank(c)) {
        ++position_;
      } else if (IsLineBreak(c)) {
        Emit(TokenKind::NewLine);
        SkipLineBreak();
      } else if (c == u'\'') {
        SkipToLineEnd();
      } else if (c == u'_' && ContinuesLine()) {
        continue;
      } else if (c.isLetter()) {
        ReadWord();
      } else if (c.isDigit() || (c == u'.' && NextIsDigit() && !DotFollowsOperand())) {
        ReadNumber();
      } else if (c == u'"') {
        ReadString();
      } else if (c == u'#') {
        ReadDate();
      } else if (c == u'&' && (At(position_ + 1).toLower() == u'h' || At(position_ + 1).toLower() == u'o')) {
        ReadRadixNumber();
      } else if (c == u':') {
        Emit(TokenKind::Colon);
        ++position_;
      } else {
        ReadSymbol();
      }
    }
    Emit(TokenKind::End);
    return std::move(tokens_);
  }

 private:
  Token& Emit(TokenKind kind) {
    Token token;
    token.kind = kind;
    token.line = line_;
    tokens_.push_back(std::move(token));
    return tokens_.back();
  }

  QChar At(qsizetype index) const { return index < text_.size() ? text_[index] : QChar(); }
  bool NextIsDigit() const { return At(position_ + 1).isDigit(); }

  // A '.' right after a name or a closing parenthesis reaches a member;
  // elsewhere ".5" is a number.
  bool DotFollowsOperand() const {
    // A blank before the dot makes it a number, so in "x .5" the ".5" is 0.5.
    if (tokens_.empty() || position_ == 0 || IsBlank(text_[position_ - 1])) return false;
    const Token& last = tokens_.back();
    return (last.kind == TokenKind::Word && last.IsName()) || last.Is(Symbol::RightParen);
  }

  void SkipLineBreak() {
    // "\r\n" counts as a single line break, and a lone "\r" or "\n" counts as one too.
    if (text_[position_] == u'\r' && At(position_ + 1) == u'\n') ++position_;
    ++position_;
    ++line_;
  }

  void SkipToLineEnd() {
    while (position_ < text_.size() && !IsLineBreak(text_[position_])) ++position_;
  }

  // "_" followed by blanks to the end of the line joins the next line to this one.
  bool ContinuesLine() {
    qsizetype scan = position_ + 1;
    while (scan < text_.size() && IsBlank(text_[scan])) ++scan;
    // Any other character after the blanks means the '_' is not a continuation, and position_ is
    // left unchanged. A continuation emits no NewLine token but still advances line_.
    if (scan < text_.size() && !IsLineBreak(text_[scan])) return false;
    position_ = scan;
    if (position_ < text_.size()) SkipLineBreak();
    return true;
  }

  void ReadWord() {
    const qsizetype start = position_;
    while (position_ < text_.size() && IsWordChar(text_[position_])) ++position_;
    const QString word = text_.mid(start, position_ - start);
    // Only the whole word "Rem" starts a comment, so "Remark" stays a word.
    if (word.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0) {
      SkipToLineEnd();
      return;
    }
    Token& token = Emit(TokenKind::Word);
    token.text = word;
    token.keyword = KeywordOf(word);
  }

  void ReadNumber() {
    const qsizetype start = position_;
    bool whole = true;
    while (At(position_).isDigit()) ++position_;
    if (At(position_) == u'.') {
      whole = false;
      ++position_;
      while (At(position_).isDigit()) ++position_;
    }
    // An 'e' counts as an exponent only when a digit, or a sign and then a digit, follows. For
    // "2e" the 'e' is left to be read as a word. Adding 2 steps over the 'e' and either the sign
    // or the first digit.
    if ((At(position_) == u'e' || At(position_) == u'E') &&
        (At(position_ + 1).isDigit() || ((At(position_ + 1) == u'+' || At(position_ + 1) == u'-') && At(position_ + 2).isDigit()))) {
      whole = false;
      position_ += 2;
      while (At(position_).isDigit()) ++position_;
    }
    bool ok = false;
    const double number = text_.mid(start, position_ - start).toDouble(&ok);
    // A literal that overflows, such as "1e999", becomes infinity and is rejected here.
    if (!ok || !std::isfinite(number)) throw SyntaxError(syntax::kInvalidNumber, line_);
    // "10" gives an Integer, while "10.0" and "1e1" give Doubles.
    Emit(TokenKind::Number).value = whole ? WholeNumber(number) : Value::Double(number);
  }

  // &H1F and &O17: up to four hex digits is an Integer (&HFFFF is -1), more a
  // Long; a trailing '&' makes it a Long.
  void ReadRadixNumber() {
    const bool hex = text_[position_ + 1].toLower() == u'h';
    position_ += 2;
    const int base = hex ? 16 : 8;
    quint64 number = 0;
    int digits = 0;
    while (position_ < text_.size()) {
      const int digit = DigitValue(text_[position_], base);
      if (digit < 0) break;
      number = number * base + static_cast<quint64>(digit);
      // The check runs after every digit, so the value never grows far past 32 bits before it is
      // rejected.
      if (number > 0xFFFFFFFFull) throw SyntaxError(syntax::kInvalidNumber, line_);
      ++digits;
      ++position_;
    }
    if (digits == 0) throw SyntaxError(syntax::kInvalidNumber, line_);
    const bool forcedLong = At(position_) == u'&';
    if (forcedLong) ++position_;
    Token& token = Emit(TokenKind::Number);
    // The type follows the value. &HFFFF is 65535, which becomes the Integer -1. &H10000 becomes
    // the Long 65536, and &HFFFFFFFF the Long -1.
    if (!forcedLong && number <= 0xFFFF)
      token.value = Value::Integer(static_cast<qint16>(static_cast<quint16>(number)));
    else
      token.value = Value::Long(static_cast<qint32>(static_cast<quint32>(number)));
  }

  void ReadString() {
    QString content;
    ++position_;
    for (;;) {
      // A string may not run past the end of its line.
      if (position_ >= text_.size() || IsLineBreak(text_[position_]))
        throw SyntaxError(syntax::kUnterminatedString, line_);
      const QChar c = text_[position_++];
      if (c != u'"') {
        content += c;
      } else if (At(position_) == u'"') {
        content += c;
        ++position_;
      } else {
        break;
      }
    }
    Emit(TokenKind::String).text = content;
  }

  // #...# is a date, read month first as VBScript reads its literals.
  void ReadDate() {
    const qsizetype start = ++position_;
    while (position_ < text_.size() && text_[position_] != u'#' && !IsLineBreak(text_[position_])) ++position_;
    if (position_ >= text_.size() || text_[position_] != u'#') throw SyntaxError(syntax::kSyntaxError, line_);
    // A null result from the conversion means the text between the '#' marks is no date.
    const QString stored = db::jet::StoredDateFromLiteral(text_.mid(start, position_ - start).trimmed());
    ++position_;
    const std::optional<db::JetDate> date =
        stored.isNull() ? std::nullopt : db::ParseDateText(stored.toStdString());
    if (!date) throw SyntaxError(syntax::kSyntaxError, line_);
    Emit(TokenKind::Date).value = Value::Date(db::SerialOf(*date));
  }

  void ReadSymbol() {
    struct SymbolText {
      const char* text;
      Symbol symbol;
    };
    // Two-character symbols first, so that "<=" is not read as "<".
    static constexpr SymbolText kSymbols[] = {
        {"<>", Symbol::NotEqual}, {"<=", Symbol::LessEqual}, {">=", Symbol::GreaterEqual},
        {"(", Symbol::LeftParen}, {")", Symbol::RightParen}, {",", Symbol::Comma},
        {".", Symbol::Dot},       {"=", Symbol::Equal},      {"<", Symbol::Less},
        {">", Symbol::Greater},   {"+", Symbol::Plus},       {"-", Symbol::Minus},
        {"*", Symbol::Star},      {"/", Symbol::Slash},      {"\\", Symbol::Backslash},
        {"^", Symbol::Caret},     {"&", Symbol::Ampersand},
    };
    for (const SymbolText& entry : kSymbols) {
      const QLatin1String symbolText(entry.text);
      // Near the end of the text, mid gives a shorter view, which simply fails to match.
      if (QStringView(text_).mid(position_, symbolText.size()) == symbolText) {
        Emit(TokenKind::Symbol).symbol = entry.symbol;
        position_ += symbolText.size();
        return;
      }
    }
    // For example '$' or '[' matches no symbol.
    throw SyntaxError(syntax::kInvalidCharacter, line_);
  }

  const QString& text_;
  qsizetype position_ = 0;
  int line_ = 1;
  std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> Tokenize(const QString& text) { return Lexer(text).Run(); }

}  // namespace script
