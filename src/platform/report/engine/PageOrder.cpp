/*
 * Expands chosen pages into the order they go out: reversed if asked, then repeated per copy.
 */
#include "platform/report/engine/PageOrder.h"

#include <algorithm>

namespace report {

std::vector<int> PagesInOrder(const std::vector<int>& pages, const PageOrder& order) {
  std::vector<int> ordered(pages);
  if (order.lastPageFirst) std::reverse(ordered.begin(), ordered.end());
  // Copies below one count as one.
  const int copies = std::max(order.copies, 1);
  std::vector<int> out;
  out.reserve(ordered.size() * static_cast<size_t>(copies));
  if (order.collated) {
    // Pages 1, 2 with two copies: collated gives 1, 2, 1, 2; otherwise 1, 1, 2, 2.
    for (int copy = 0; copy < copies; ++copy) out.insert(out.end(), ordered.begin(), ordered.end());
  } else {
    for (const int page : ordered) out.insert(out.end(), static_cast<size_t>(copies), page);
  }
  return out;
}

}  // namespace report
