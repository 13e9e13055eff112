/*
 * Turns a compile-error number into a ScriptError carrying its message text and the line, by a
 * linear search of a fixed table of number–text pairs. A number absent from the table does not
 * fail: the result falls back to the generic error 1002 with its own text, so a caller always gets
 * a complete error. The table holds narrow literals, read as Latin-1.
 */
#include "platform/script/SyntaxErrors.h"

namespace script::syntax {

namespace {

struct SyntaxErrorText {
  int number;
  const char* text;
};

// The search returns the first match, so any later entry with the same number could never be
// reached.
constexpr SyntaxErrorText kTexts[] = {
    {kSyntaxError, "Syntax error"},
    {kExpectedLeftParen, "Expected '('"},
    {kExpectedRightParen, "Expected ')'"},
    {kExpectedIdentifier, "Expected identifier"},
    {kExpectedEqual, "Expected '='"},
    {kExpectedIf, "Expected 'If'"},
    {kExpectedTo, "Expected 'To'"},
    {kExpectedEnd, "Expected 'End'"},
    {kExpectedFunction, "Expected 'Function'"},
    {kExpectedSub, "Expected 'Sub'"},
    {kExpectedThen, "Expected 'Then'"},
    {kExpectedWend, "Expected 'Wend'"},
    {kExpectedLoop, "Expected 'Loop'"},
    {kExpectedNext, "Expected 'Next'"},
    {kExpectedCase, "Expected 'Case'"},
    {kExpectedSelect, "Expected 'Select'"},
    {kExpectedExpression, "Expected expression"},
    {kExpectedStatement, "Expected statement"},
    {kExpectedEndOfStatement, "Expected end of statement"},
    {kExpectedIntegerConstant, "Expected integer constant"},
    {kInvalidNumber, "Invalid number"},
    {kInvalidCharacter, "Invalid character"},
    {kUnterminatedString, "Unterminated string constant"},
    {kLoopWithoutDo, "'loop' without 'do'"},
    {kInvalidExit, "Invalid 'exit' statement"},
    {kNameRedefined, "Name redefined"},
    {kParenthesesOnSubCall, "Cannot use parentheses when calling a Sub"},
    {kExpectedLiteralConstant, "Expected literal constant"},
    {kExpectedIn, "Expected 'In'"},
    {kUnexpectedNext, "Unexpected 'Next'"},
};

}  // namespace

ScriptError SyntaxError(int number, int line) {
  for (const SyntaxErrorText& entry : kTexts)
    if (entry.number == number) return ScriptError(number, QString::fromLatin1(entry.text), line);
  return ScriptError(kSyntaxError, QStringLiteral("Syntax error"), line);
}

}  // namespace script::syntax
