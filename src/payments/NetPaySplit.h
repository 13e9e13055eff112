#pragma once

#include <vector>

#include "payments/ListingAmounts.h"

namespace payments {

// One of an employee's standing allotments: a fixed amount when it is above
// 0, else a percentage.
struct StandingAllotment {
  Sen fixed = 0;
  double percentage = 0;
};

struct NetPaySplit {
  std::vector<Sen> shares;  // one per allotment, in their order
  Sen leftover = 0;         // what no allotment takes, paid to the employee's own account
};

// Splits a net pay over the allotments in their order, so that the shares
// and the leftover add up to the net pay. A fixed allotment takes its amount,
// or what is left when that is less (a negative net pay goes whole to the
// first fixed allotment). A percentage (0 to 100) is a share of what the
// fixed allotments before it leave, and no more than is left, so that 30%
// and 70% of 3,000.00 pay 900.00 and 2,100.00, and 50% then a fixed 800.00
// of 1,000.00 pay 500.00 and 500.00. Shares round to the sen, halves away
// from zero.
NetPaySplit SplitNetPay(Sen netPay, const std::vector<StandingAllotment>& allotments);

}  // namespace payments
