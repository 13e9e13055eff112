#pragma once

#include <QtGlobal>

// Amounts are computed in sen (whole cents) so that sums and shares carry no
// floating-point noise; they become ringgit only when written.
namespace demo {

using Sen = qint64;

constexpr Sen Ringgit(qint64 ringgit) { return ringgit * 100; }

inline double ToRinggit(Sen amount) { return static_cast<double>(amount) / 100.0; }

// Rounds up to a multiple of step (in sen), for positive amounts.
constexpr Sen RoundUpTo(Sen amount, Sen step) { return amount <= 0 ? 0 : (amount + step - 1) / step * step; }

// Rounds to the nearest multiple of step, halves up, for positive amounts.
constexpr Sen RoundTo(Sen amount, Sen step) { return amount <= 0 ? 0 : (amount + step / 2) / step * step; }

// A percentage (in hundredths of a per cent, 1100 = 11%) of an amount, in sen,
// rounded to the nearest sen.
constexpr Sen Percent(Sen amount, int basisPoints) { return (amount * basisPoints + 5000) / 10000; }

}  // namespace demo
