#pragma once

#include "platform/script/Ast.h"

namespace script {

// Binds every name of a parsed program to what it means where it is used,
// in VBScript's order: a variable of the procedure, a global variable, Err,
// a Sub or Function of the script, a built-in function, a built-in constant.
// Without Option Explicit a name that is none of these becomes a variable of
// the scope that uses it (ReDim declares one even with Option Explicit); with
// it, the name is left Undefined and fails when the script reaches it.
// Folds the Consts to values first. Throws the syntax errors it finds: a
// name defined twice, a Const that is no constant.
void ResolveNames(Program& program);

}  // namespace script
