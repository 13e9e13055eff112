#pragma once

// The one reading of a payslip's or a statement's stored amount that every
// report, builder and data step uses, in SQL, in whole sen:
//
//   amount_sen(amount, employee_no, payslip_no, 'column')
//
// gives the amount as a whole number of sen (a 64-bit integer), read as
// StoredValue.h reads it: Null, '' and a blank text are Null (nothing: a
// Sum leaves it out and a report prints it as 0.00); a number is rounded
// to the sen half away from zero on the digits a format prints of it; a
// text such as "1,234.50" is the number it reads as. Staged and added as
// integers, every line adds across and every total is the sum of its lines
// to the sen, however large (up to 92,233,720,368,547,758.07 ringgit).
//
// A value that is no amount (infinity, a blob, "abc", or a figure whose sen
// 64 bits do not hold) is Null in the row, and the statement, once it has
// read every row, fails with a db::DbError whose NotAnAmount() holds and
// whose NoAmounts() name each such value with the keys the call was given:
// the employee, the payslip (Null for an amount of no payslip, such as a
// statement's) and the column as the clerk finds it ('Basic',
// 'Payslip_Detail_Allowance.Amount'). The keys cost nothing while the
// amounts read.
namespace db {

inline constexpr const char* kAmountSen = "amount_sen";

}  // namespace db
