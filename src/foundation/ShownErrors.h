#pragma once

#include <functional>

namespace SystemFunction {

// Runs an operation that traps no errors of its own: when it fails (a
// statement the database refuses, a table that is missing) it stops where it
// failed, keeps what it had already done, and the user is shown the error's
// text. The screen stays as it is and the run goes on.
void RunShowingErrors(const std::function<void()>& operation);

}  // namespace SystemFunction
