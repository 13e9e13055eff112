#pragma once

#include <QString>

namespace DataStep {

// A range of codes typed on a parameter screen, as conditions on a column:
// the screen's default bounds, "00000000" and "ZZZZZZZZ", stand for the
// first and the last code, so a bound left at its default sets no limit and
// the defaults take every row (a blank or Null code, and a code sorting
// outside them, among them). A Null code compares as the blank code "", as
// a report's formula compares a Null of the data beside a text: a range
// from "" takes it, a range starting above "" leaves it out. Each condition
// starts with "and"; "" for none. The column is read in the Jet dialect.
QString CodeRangeSql(const QString& column, const QString& from, const QString& to);

}  // namespace DataStep
