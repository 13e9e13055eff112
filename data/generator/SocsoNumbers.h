#pragma once

#include <cstdint>
#include <vector>

#include "Workforce.h"

namespace demo {

// Writes some employees' SOCSO numbers as sites keep them: the identity-card
// number with its dashes, in five groups of digits, with blanks, and the
// older numbers of eight, nine and ten digits. The SOCSO files clean each
// field in their own way, so the demo shows every form they meet. Drawn
// from a random sequence of its own, so the rest of the company stays as it is.
void VarySocsoNumbers(std::vector<Employee>& employees, std::uint64_t seed);

}  // namespace demo
