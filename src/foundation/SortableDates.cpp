/*
 * Reorders dd-mm-yyyy date text to yyyy-mm-dd, in SQL or in memory.
 */
#include "foundation/SortableDates.h"

namespace SystemFunction {

QString DateSortExpression(const QString& columnName) {
  // Mid counts from 1, so 4 here is mid(3) below.
  return "Right([" + columnName + "],4) & '-' & Mid([" + columnName + "],4,2) & '-' & Left([" + columnName + "],2)";
}

QString ToYearMonthDay(const QString& dateText) {
  return dateText.right(4) + '-' + dateText.mid(3, 2) + '-' + dateText.left(2);
}

}  // namespace SystemFunction
