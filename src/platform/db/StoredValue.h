#pragma once

#include <sqlite3.h>

#include <QString>
#include <cstdint>
#include <optional>

// How the one reading of a stored amount takes each value the payroll may
// hold where an amount belongs, for the SQL functions that read amounts
// (StoredAmount.h, AmountSen.h), so that they agree on what is an amount:
// Null, and a text that is empty or blank, hold nothing; a whole number or a
// finite double is itself; a text is the amount a clerk's typing of it
// means (db::PlainAmountText: "1,200.00" is 1200); anything else is no
// amount: infinity (a figure too long for a number column is stored so),
// a blob, a text that reads as no amount ("abc", "1,2,3").
namespace db::jet {

struct StoredValue {
  enum class Kind { Nothing, Whole, Real, NoAmount };
  Kind kind = Kind::Nothing;
  int64_t whole = 0;  // Whole
  double real = 0;    // Real: a double, or the double a text reads as
};

StoredValue ReadStoredValue(sqlite3_value* value);

// The value in whole sen as a format of two places prints it: half a sen
// away from zero on the fifteen digits the format shows of a double (a
// text as the double it reads as, so that "1,234.50" and 1234.5 are the
// same 123450). Nothing for Nothing and NoAmount, and for a figure whose
// sen 64 bits do not hold.
std::optional<int64_t> SenOf(const StoredValue& value);

// The value as a message shows it: a text as stored (the first 40
// characters), "inf" or "-inf", "a blob of N bytes".
QString ShownStoredValue(sqlite3_value* value);

}  // namespace db::jet
