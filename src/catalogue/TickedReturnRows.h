#pragma once

#include <QString>

namespace forms {
class ListView;
}

// The ticked rows of a monthly return screen's employee list, as the return
// reports take them.
struct TickedReturnRows {
  // Each ticked employee number between "'ZZZ" and "ZZZ'", joined by commas
  // in list order: 'ZZZE001ZZZ','ZZZE107ZZZ'. The numbers go in as listed.
  QString markers;
  int count = 0;           // every ticked row, whatever its marks say
  long long totalSen = 0;  // the rows' "Amount" column added exactly
};

// A row whose employee number or amount cannot be read still counts, and
// adds nothing to the markers or the total respectively.
TickedReturnRows ReadTickedRows(const forms::ListView& list);
