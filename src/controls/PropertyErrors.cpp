/*
 * Throws the control error for a property error number, with a message for each of the known
 * numbers.
 */
#include "controls/PropertyErrors.h"

namespace Report {

void RaisePropertyError(PropertyErrorNumber number) {
  switch (number) {
    case errSetNotSupportedAtRuntime:
      throw forms::ControlError(number, QStringLiteral("Property cannot be set at run time"));
    case errSetNotSupported:
      throw forms::ControlError(number, QStringLiteral("Property can't be set on this control"));
    case errGetNotSupportedAtRuntime:
      throw forms::ControlError(number, QStringLiteral("Property cannot be read at run time"));
  }
  // A number outside the three known values still throws, with a general message, so the function
  // never returns.
  throw forms::ControlError(number, QStringLiteral("Property error"));
}

}  // namespace Report
