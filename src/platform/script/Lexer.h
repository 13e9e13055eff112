#pragma once

#include <QString>
#include <vector>

#include "platform/script/Token.h"

namespace script {

// Splits script text into tokens, the last one End. Comments (' and Rem) and
// line continuations (" _" at the end of a line) leave no token; each line
// break gives a NewLine token and each ':' a Colon. Throws the syntax errors
// of the characters themselves (an unterminated string, an invalid number or
// character, a date literal that is no date).
std::vector<Token> Tokenize(const QString& text);

}  // namespace script
