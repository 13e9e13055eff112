#pragma once

#include <QVariant>

namespace sheet {

// Whether a value goes into its cell as a number (an integer or a floating
// value); any other value, Null among them, is written as text or left out.
bool IsNumber(const QVariant& value);

}  // namespace sheet
