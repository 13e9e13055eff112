#pragma once

#include <memory>
#include <vector>

#include "platform/script/Value.h"

// Arrays as the interpreter handles them: created with a size a script can
// really use, and copied whole (nested arrays too) whenever a value is put
// into a variable, an element or a ByVal parameter, as VBScript copies them.
namespace script {

// Throws ScriptError 7 (out of memory) for bounds that would hold more
// elements than a script may use, 9 for a bound below -1.
void CheckArraySize(const std::vector<int>& upperBounds);
std::shared_ptr<Array> NewArray(const std::vector<int>& upperBounds);
std::shared_ptr<Array> CopyArray(const Array& array);

// Puts a value into a variable or element: arrays are copied, everything
// else (objects included) is shared.
void Store(Value& target, Value value);

}  // namespace script
