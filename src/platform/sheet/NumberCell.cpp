/*
 * Only integer and floating variant types count as numbers; invalid, null, boolean and string
 * variants do not.
 */
#include "platform/sheet/NumberCell.h"

namespace sheet {

bool IsNumber(const QVariant& value) {
  if (!value.isValid() || value.isNull()) return false;
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
  }
}

}  // namespace sheet
