#pragma once

// An amount to the sen as a report prints it, read back as a number, in SQL:
//   sen_amount(x)  CDbl(Format(x, '0.00')): half a sen away from zero on
//                  the fifteen digits the format shows, the same double the
//                  printed text reads as, without writing and reading the
//                  text. Null is Null; a text is read as CDbl reads it.
// A report that rounds each figure once, so that its totals add the figures
// printed, calls it several times a line: it costs a multiplication where
// the text costs a formatting and a reading.
namespace db {

inline constexpr const char* kSenAmount = "sen_amount";

}  // namespace db
