/*
 * Enforces the text ceiling, throwing Out of memory above kMaxTextLength.
 */
#include "platform/script/TextLimit.h"

#include "platform/script/RuntimeErrors.h"

namespace script {

void CheckTextLength(qint64 length) {
  if (length > kMaxTextLength) throw RuntimeError(errors::kOutOfMemory);
}

}  // namespace script
