#pragma once

// Whole sen shared out by a count, in SQL, in whole sen:
//
//   sen_divided(sen, divisor)
//
// gives sen divided by divisor, to the sen, half a sen away from zero (as a
// format of two places prints the quotient), worked out in 64-bit integers,
// so that an average of amounts read by amount_sen is exact however large.
// Null when either is Null or the divisor is 0; a value that is no whole
// number fails the statement ("Type mismatch").
namespace db {

inline constexpr const char* kSenDivided = "sen_divided";

}  // namespace db
