#pragma once

#include <functional>

namespace forms {

// The sign a box gives when it refuses what the clerk types (a box already
// full): the system's bell, as edit boxes have always rung it. The box keeps
// its text, so nothing the clerk typed earlier is lost.
void Bell();

// What Bell does; by default the application's beep. Tests count the rings.
// Returns the hook it replaces.
using BellHook = std::function<void()>;
BellHook SetBellHook(BellHook hook);

}  // namespace forms
