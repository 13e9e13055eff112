#pragma once

#include <cstdint>

namespace script {

// The lowest stack address a script's calls may reach on the current thread:
// the end of the thread's stack plus a margin for what one call does below
// it (built-in functions, objects, the database). Past it a call fails with
// "Out of stack space" instead of overflowing the stack.
std::uintptr_t StackFloor();

// The address of the stack where the caller is now.
std::uintptr_t StackPosition();

}  // namespace script
