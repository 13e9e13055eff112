#pragma once

#include <QtGlobal>

namespace script {

// The longest text a script may build: thirty-two million characters
// (64 MB), far beyond any export file's line or a whole report, and far
// below the machine's memory, so that a runaway script (Space(2000000000),
// a loop doubling a text) ends with "Out of memory" instead of taking the
// machine's memory.
constexpr qint64 kMaxTextLength = 32 * 1024 * 1024;

// Throws ScriptError 7 "Out of memory" when a text of that many characters
// would pass the limit. Called before a text is built, so nothing that large
// is ever allocated.
void CheckTextLength(qint64 length);

}  // namespace script
