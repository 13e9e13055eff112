#pragma once

#include <functional>

// The return screens trap no errors of their own: an operation that fails
// (a statement the database refuses, a table that is missing) stops where it
// failed, keeps what it had already done, and the user is shown the error's
// text. The screen stays as it is and the run goes on.
void RunReturnOperation(const std::function<void()>& operation);
