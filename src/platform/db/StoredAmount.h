#pragma once

// The one reading of an amount as the payroll stores it, in SQL, so that
// every statement reads an amount stored as text the same way and none
// reads one by its leading digits. Registered on every connection:
//   stored_amount(x)  Null, '' and a blank text are Null; a number is
//                     itself; a text is the amount it reads as by the
//                     reading of a typed amount (db::PlainAmountText:
//                     "1,200.00" is 1200.00).
//   stored_sum(x)     the sum of stored_amount(x) over a group, added as
//                     the engine's Sum adds (whole numbers exactly); Null
//                     when every value is Null.
// They take a value as amount_sen does (StoredValue.h, AmountSen.h), of
// which they are the forms the returns and Generate EA read. A value that is
// no amount (a text such as "abc" or "1,2,3", infinity, a blob) fails the
// statement at once with a DbError whose NotAnAmount() holds: it is never
// taken for nothing, and the reader names where it is stored.
namespace db {

inline constexpr const char* kStoredAmount = "stored_amount";
inline constexpr const char* kStoredSum = "stored_sum";

}  // namespace db
