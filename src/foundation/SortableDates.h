#pragma once

#include <QString>

// Dates written "dd-mm-yyyy" turned into "yyyy-mm-dd", which sorts and
// compares in date order.
namespace SystemFunction {

// The SQL expression that does it to a text column, the name put between
// square brackets whole.
QString DateSortExpression(const QString& columnName);

// The last four characters, "-", characters 4 and 5, "-", the first two. The
// text is only cut and joined, never checked.
QString ToYearMonthDay(const QString& dateText);

}  // namespace SystemFunction
