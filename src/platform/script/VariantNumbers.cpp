/*
 * Treats Empty, Boolean, the numeric subtypes and Date as numbers and reads each as a double: True
 * as -1, a Date as its day count, and anything else as 0.
 */
#include "platform/script/VariantNumbers.h"

namespace script {

bool IsNumberLike(const Value& value) {
  switch (value.Type()) {
    case VarType::Empty:
    case VarType::Boolean:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Double:
    case VarType::Date: return true;
    default: return false;
  }
}

double NumberOf(const Value& value) {
  switch (value.Type()) {
    case VarType::Boolean: return value.BooleanRef() ? -1 : 0;
    case VarType::Integer: return value.IntegerRef();
    case VarType::Long: return value.LongRef();
    case VarType::Double: return value.DoubleRef();
    case VarType::Date: return value.DateRef();
    default: return 0;
  }
}

}  // namespace script
