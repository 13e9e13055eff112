#pragma once

#include <QString>

#include "platform/script/Value.h"

namespace script {

enum class TokenKind { Word, Number, String, Date, Symbol, Colon, NewLine, End };

// The words the grammar knows. Those before FirstContextual are reserved and
// cannot name a variable or procedure; the contextual ones mean something only
// where the grammar expects them (Step after a For's limit, Preserve after
// ReDim, ...) and are ordinary names elsewhere.
enum class Keyword {
  None,
  And, ByRef, ByVal, Call, Case, Class, Const, Dim, Do, Each, Else, ElseIf, Empty, End, Eqv, Erase, Exit, False,
  For, Function, If, Imp, In, Is, Let, Loop, Mod, New, Next, Not, Nothing, Null, On, Option, Or, Private,
  Public, ReDim, Select, Set, Sub, Then, To, True, Until, Wend, While, With, Xor,
  FirstContextual,
  Error = FirstContextual, Explicit, GoTo, Preserve, Resume, Step,
};

enum class Symbol {
  LeftParen, RightParen, Comma, Dot, Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual,
  Plus, Minus, Star, Slash, Backslash, Caret, Ampersand,
};

struct Token {
  TokenKind kind = TokenKind::End;
  int line = 1;
  Keyword keyword = Keyword::None;  // for a word
  Symbol symbol = Symbol::Comma;    // for a symbol
  QString text;                     // a word as written, the content of a string
  Value value;                      // a number or a date

  bool Is(Keyword word) const { return kind == TokenKind::Word && keyword == word; }
  bool Is(Symbol which) const { return kind == TokenKind::Symbol && symbol == which; }
  // A word that may name a variable or procedure.
  bool IsName() const { return kind == TokenKind::Word && (keyword == Keyword::None || keyword >= Keyword::FirstContextual); }
  bool EndsStatement() const { return kind == TokenKind::Colon || kind == TokenKind::NewLine || kind == TokenKind::End; }
};

}  // namespace script
