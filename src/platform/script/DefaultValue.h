#pragma once

#include "platform/script/Value.h"

namespace script {

// The plain value a Variant stands for where a value is needed: an object's
// default member (a field object's value), read until it is no object; any
// other value as it is. Nothing is ScriptError 91, an object without a
// default member ScriptError 438.
Value DefaultValueOf(const Value& value);

}  // namespace script
