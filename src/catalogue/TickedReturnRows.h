#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace forms {
class ListView;
}

// The ticked rows of a monthly return screen's employee list, as the return
// reports take them.
struct TickedReturnRows {
  // The ticked rows' employee numbers in list order, as listed.
  QStringList employees;
  int count = 0;  // every ticked row, whatever its marks say
  // The rows' "Amount" column added exactly, its thousands separators read
  // past; nothing when the total is past what whole sen can count.
  std::optional<long long> totalSen = 0;
};

// A row whose employee number or amount cannot be read still counts, and
// adds nothing to the employees or the total respectively.
TickedReturnRows ReadTickedRows(const forms::ListView& list);

// The same rows' employees and count alone, the total left at 0: for a
// report that prints no total of the list, or a list whose "Amount" column
// holds no amount (the Baitumal fund's holds the row's month), where reading
// every row's text as an amount would only cost.
TickedReturnRows ReadTickedEmployees(const forms::ListView& list);
