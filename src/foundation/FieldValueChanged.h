#pragma once

#include <QObject>
#include <QString>

namespace SystemFunction {

// Tells whether a field was changed between entering and leaving it. Called
// from the field's GotFocus handler with "GotFocus", which remembers the
// control's name (its objectName) and value in FocusValue and returns false,
// and from its LostFocus handler with "LostFocus", which returns true when
// name and value differ from what was remembered. Entering another field in
// between replaces what was remembered. Any other event name returns false
// and changes nothing.
bool FieldValueChanged(const QObject& control, const QString& value, const QString& eventName);

}  // namespace SystemFunction
