#pragma once

// The one reading of an amount as the payroll stores it, in SQL, so that
// every statement reads an amount stored as text the same way and none
// reads one by its leading digits. Registered on every connection:
//   stored_amount(x)  Null is Null; a number is itself; a text is the
//                     amount it reads as by the reading of a typed amount
//                     (db::PlainAmountText: "1,200.00" is 1200.00).
//   stored_sum(x)     the sum of stored_amount(x) over a group, added as
//                     the engine's Sum adds (whole numbers exactly); Null
//                     when every value is Null.
// A text that is no amount ("abc", "1,2,3"), or a value of another kind,
// fails the statement with a DbError whose NotAnAmount() holds: it is never
// taken for nothing, and the reader names where it is stored.
namespace db {

inline constexpr const char* kStoredAmount = "stored_amount";
inline constexpr const char* kStoredSum = "stored_sum";

}  // namespace db
