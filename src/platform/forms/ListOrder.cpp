/*
 * Orders list texts ignoring case and finds, by halving the range, where a new entry goes.
 */
#include "platform/forms/ListOrder.h"

namespace forms {

int CompareListText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }

int SortedPlace(int count, const std::function<QString(int)>& textAt, const QString& text) {
  int low = 0;
  int high = count;
  while (low < high) {
    const int middle = (low + high) / 2;
    // Equal texts move low past them, so a new entry lands after its equals.
    if (CompareListText(textAt(middle), text) <= 0)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

}  // namespace forms
