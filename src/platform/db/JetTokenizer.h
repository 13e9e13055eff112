#pragma once

#include <QString>
#include <vector>

// The tokens of a Jet statement, and the statement as nested parentheses.
// Every token keeps the blanks and comments written before it, so that a
// statement can be written out again with only the rewritten parts changed.
namespace db::jet {

enum class TokenKind {
  Word,    // a bare word: a name, a keyword or a function name
  Name,    // [a name] or `a name`
  String,  // 'text' or "text"
  Number,
  Date,    // #...# that reads as a date
  Symbol,  // operators, '(' ')' ',' ';' '.', and anything not understood
};

struct Token {
  TokenKind kind = TokenKind::Symbol;
  QString text;     // as written
  QString value;    // Name: the bare name; String: the text; Date: the stored form
  QString leading;  // blanks and comments before the token

  bool IsWord(const char* word) const;  // without regard to case
  bool IsSymbol(const char* symbol) const;
};

// A token, or a group in parentheses with what it holds.
struct Item {
  Token token;  // the token, or the group's '('
  bool group = false;
  std::vector<Item> inner;
  Token close;  // the group's ')'; empty text when it is missing

  bool IsWord(const char* word) const { return !group && token.IsWord(word); }
  bool IsSymbol(const char* symbol) const { return !group && token.IsSymbol(symbol); }
};

using Items = std::vector<Item>;

// The statement text as tokens; blanks and comments after the last token go
// to trailing.
std::vector<Token> Tokenize(const QString& sql, QString* trailing);

// How deep parentheses, NOT and signs may nest in one statement. The
// translator recurses once per level; a statement nested deeper is refused
// (a DbError) rather than exhausting the stack.
constexpr int kMaxNesting = 128;
[[noreturn]] void RefuseDeepNesting();

// The tokens with every parenthesised part made a group; parentheses nested
// deeper than kMaxNesting are refused.
Items GroupParentheses(const std::vector<Token>& tokens);

// The text of a statement in the engine's quoting.
QString QuotedName(const QString& name);

}  // namespace db::jet
