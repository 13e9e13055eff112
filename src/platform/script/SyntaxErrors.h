#pragma once

#include "platform/script/ScriptError.h"

// The compile errors of the language, by VBScript's numbers; each is found
// before the script runs and names the line where the parser stopped.
namespace script::syntax {

constexpr int kSyntaxError = 1002;
constexpr int kExpectedLeftParen = 1005;
constexpr int kExpectedRightParen = 1006;
constexpr int kExpectedIdentifier = 1010;
constexpr int kExpectedEqual = 1011;
constexpr int kExpectedIf = 1012;
constexpr int kExpectedTo = 1013;
constexpr int kExpectedEnd = 1014;
constexpr int kExpectedFunction = 1015;
constexpr int kExpectedSub = 1016;
constexpr int kExpectedThen = 1017;
constexpr int kExpectedWend = 1018;
constexpr int kExpectedLoop = 1019;
constexpr int kExpectedNext = 1020;
constexpr int kExpectedCase = 1021;
constexpr int kExpectedSelect = 1022;
constexpr int kExpectedExpression = 1023;
constexpr int kExpectedStatement = 1024;
constexpr int kExpectedEndOfStatement = 1025;
constexpr int kExpectedIntegerConstant = 1026;
constexpr int kInvalidNumber = 1031;
constexpr int kInvalidCharacter = 1032;
constexpr int kUnterminatedString = 1033;
constexpr int kLoopWithoutDo = 1038;
constexpr int kInvalidExit = 1039;
constexpr int kNameRedefined = 1041;
constexpr int kParenthesesOnSubCall = 1044;
constexpr int kExpectedLiteralConstant = 1045;
constexpr int kExpectedIn = 1046;
constexpr int kUnexpectedNext = 1055;

// The error with VBScript's text for the number.
ScriptError SyntaxError(int number, int line);

}  // namespace script::syntax
