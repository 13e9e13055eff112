#pragma once

#include <QDateTime>

// The one place the system reads the local clock. Tests fix the time here, so
// that every date and time the system writes can be checked.
namespace winenv::Clock {

// The local date and time: the fixed time when one is set, else the
// machine's, whatever the environment holds.
QDateTime Now();

// Milliseconds on a clock that only moves forward, for measuring how long
// something has run: the fixed moment's when the clock is fixed (so a test
// moves it by fixing a later moment), else the machine's steady clock.
qint64 SteadyMs();

// Fixes the clock at a moment until Release() is called. With msPerReading
// the clock moves on by that much after every reading, as if each step of
// the work that reads it took that long (a long-running script in a test).
void Fix(const QDateTime& moment, qint64 msPerReading = 0);

// Returns to the machine's clock.
void Release();

}  // namespace winenv::Clock
