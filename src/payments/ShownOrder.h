#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace payments {

// What a message names, each by the "No." its row or line shows on the
// screen, put in the order the screen numbers them, whatever order they were
// met in: every message of the payment screens names lines in that one order.
template <class Named>
std::vector<Named> InShownOrder(std::vector<std::pair<int, Named>> numbered) {
  const auto byNo = [](const auto& a, const auto& b) { return a.first < b.first; };
  // Most often met in that order already.
  if (!std::is_sorted(numbered.begin(), numbered.end(), byNo)) std::stable_sort(numbered.begin(), numbered.end(), byNo);
  std::vector<Named> named;
  named.reserve(numbered.size());
  for (auto& [shownNo, item] : numbered) named.push_back(std::move(item));
  return named;
}

}  // namespace payments
