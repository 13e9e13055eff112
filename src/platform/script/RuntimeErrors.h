#pragma once

#include <QString>

#include "platform/script/ScriptError.h"

// The run-time errors the interpreter itself raises, with VBScript's texts.
namespace script {

namespace errors {
constexpr int kOutOfMemory = 7;             // "Out of memory"
constexpr int kArrayLocked = 10;            // "This array is fixed or temporarily locked"
constexpr int kOutOfStackSpace = 28;        // "Out of stack space"
constexpr int kObjectNotSet = 91;           // "Object variable not set"
constexpr int kIllegalAssignment = 501;     // "Illegal assignment"
constexpr int kScriptStopped = 0;           // the continue check said stop
}  // namespace errors

// VBScript's text for a run-time error number, or "Unknown runtime error".
QString RuntimeErrorText(int number);

// The error with its text; a name, when given, is appended as VBScript shows
// it: "Variable is undefined: 'x'".
ScriptError RuntimeError(int number, const QString& name = QString());

}  // namespace script
