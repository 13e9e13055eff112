#pragma once

#include <QString>

namespace DataStep {

// A range of codes typed on a parameter screen, as conditions on a column:
// the screen's default bounds, "00000000" and "ZZZZZZZZ", stand for the
// first and the last code, so a bound left at its default sets no limit and
// the defaults take every row (a blank or Null code, and a code sorting
// outside them, among them). Each condition starts with "and"; "" for none.
QString CodeRangeSql(const QString& column, const QString& from, const QString& to);
// The same range as selection formula terms on a field, comparing it with
// the two parameters that hold the bounds.
QString CodeRangeFormula(const QString& field, const QString& fromParameter, const QString& toParameter,
                         const QString& from, const QString& to);

}  // namespace DataStep
