/*
 * Detects a changed field by comparing name plus value at focus-out with the copy kept in
 * FocusValue at focus-in.
 */
#include "foundation/FieldValueChanged.h"

#include "foundation/SystemGlobals.h"

namespace SystemFunction {

bool FieldValueChanged(const QObject& control, const QString& value, const QString& eventName) {
  // Prefixing the name makes another control's entry compare unequal.
  const QString current = control.objectName() + value;
  if (eventName == QLatin1String("GotFocus")) {
    FocusValue = current;
    return false;
  }
  if (eventName == QLatin1String("LostFocus")) return current != FocusValue;
  return false;
}

}  // namespace SystemFunction
