#pragma once

#include <QString>
#include <vector>

namespace report::formula {

enum class TokenKind { Field, Parameter, FormulaField, Text, Number, Word, Symbol, End };

struct Token {
  TokenKind kind;
  QString text;  // the name inside braces, the text of a literal, the word or symbol
  int position;  // counted from 1
  double number = 0;

  bool IsWord(const char* word) const {
    return kind == TokenKind::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
  }
  bool IsSymbol(const char* symbol) const { return kind == TokenKind::Symbol && text == QLatin1String(symbol); }
};

// Splits a formula into tokens, the last one End. Throws FormulaError.
std::vector<Token> Tokenize(const QString& formula);

}  // namespace report::formula
