#pragma once

#include <QString>
#include <vector>

#include "platform/script/Value.h"

// The functions and constants of the script language itself (Len, Mid,
// CStr, Now, DateAdd, Array, UBound, MsgBox, CreateObject, vbCrLf, ...),
// looked up by name, case-insensitively.
namespace script {

using BuiltinProcedure = Value (*)(std::vector<Value>& args);

struct BuiltinFunction {
  const char* name;
  int minArgs;
  int maxArgs;
  BuiltinProcedure procedure;
};

// The function of that name, or nullptr when the language has none.
const BuiltinFunction* FindBuiltin(const QString& name);

// The constant of that name (vbCrLf, vbTab, vbOKOnly, vbYes, vbTextCompare,
// ...); false when the language has none.
bool FindBuiltinConstant(const QString& name, Value& value);

}  // namespace script
