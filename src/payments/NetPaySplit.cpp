#include "payments/NetPaySplit.h"

#include <algorithm>
#include <cmath>

namespace payments {
namespace {

// An amount held within what is left: between 0 and the remainder, on the
// remainder's side of 0.
Sen Within(Sen amount, Sen left) {
  return left >= 0 ? std::clamp(amount, Sen{0}, left) : std::clamp(amount, left, Sen{0});
}

}  // namespace

NetPaySplit SplitNetPay(Sen netPay, const std::vector<StandingAllotment>& allotments) {
  NetPaySplit split;
  Sen left = netPay;
  Sen afterFixed = netPay;
  for (const StandingAllotment& allotment : allotments) {
    Sen share = 0;
    if (allotment.fixed > 0) {
      share = allotment.fixed > left ? left : allotment.fixed;
      afterFixed -= share;
    } else {
      const double percentage = std::clamp(allotment.percentage, 0.0, 100.0);
      share = Within(std::llround(percentage * static_cast<double>(afterFixed) / 100.0), left);
    }
    left -= share;
    split.shares.push_back(share);
  }
  split.leftover = left;
  return split;
}

}  // namespace payments
