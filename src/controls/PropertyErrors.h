#pragma once

#include "platform/forms/ControlError.h"

namespace Report {

// The errors of a property that a control holds for its host screen but
// does not let be set or read (they are forms::ControlError with these
// numbers).
enum PropertyErrorNumber : int {
  errSetNotSupportedAtRuntime = 382,  // cannot be set at run time
  errSetNotSupported = 387,           // cannot be set (in the screen designer)
  errGetNotSupportedAtRuntime = 393,  // cannot be read at run time
};

[[noreturn]] void RaisePropertyError(PropertyErrorNumber number);

}  // namespace Report
