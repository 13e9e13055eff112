#pragma once

#include <QString>

#include "platform/forms/Field.h"

namespace SystemFunction {

// LostFocus of a plain list box: true when its text, trimmed, is exactly one
// of its entries, trimmed (letter case counts). A text that is no entry is
// cleared with "Record not found." unless it is empty, quiet is true or the
// flag is "NO"; on the way to a button that closes the screen it is cleared
// without the message.
bool ValidateComboInList(forms::Field& list, bool quiet, const QString& flag);

}  // namespace SystemFunction
