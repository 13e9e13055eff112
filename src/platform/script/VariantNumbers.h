#pragma once

#include "platform/script/Value.h"

// The subtypes that are numbers without any reading of text: Empty (0),
// Boolean (-1, 0), Integer, Long, Double and Date (its day number).
namespace script {

bool IsNumberLike(const Value& value);
// The number of a value IsNumberLike accepts.
double NumberOf(const Value& value);

}  // namespace script
