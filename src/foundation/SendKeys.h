#pragma once

#include <QString>

namespace SystemFunction {

// Sends keystrokes to the widget that has the keyboard focus, as if typed:
// "{tab}" moves to the next field, "{enter}" or "~" is Enter, any other
// character is typed as it is. Names in braces ignore case; an unknown name
// throws std::invalid_argument. The keys go out after the current event is
// handled, each to the widget that has the focus at that moment; with wait
// true they have gone out when the call returns.
void SendKeysToWindow(const QString& keys, bool wait);

}  // namespace SystemFunction
