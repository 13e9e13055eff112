#pragma once

#include <vector>

namespace report {

// How the pages chosen to print go out: how many copies the program makes
// of them (one where the printing system makes the copies), whether each
// copy holds every page before the next copy begins (collated) or each page
// comes as many times as there are copies before the next page, and whether
// the last page comes first.
struct PageOrder {
  int copies = 1;
  bool collated = true;
  bool lastPageFirst = false;
};

// The pages (counted from 1, in the report's order) as they go out in that
// order: each page as many times as there are copies.
std::vector<int> PagesInOrder(const std::vector<int>& pages, const PageOrder& order);

}  // namespace report
