#pragma once

#include <QVariant>

#include "platform/script/Value.h"

namespace script {

// A value the database layer read, as a script holds it: Null as Null,
// whole numbers as Long (Double beyond Long's range), real numbers as Double,
// Yes/No as Boolean, dates as Date, text as String.
Value DatabaseValue(const QVariant& value);

}  // namespace script
