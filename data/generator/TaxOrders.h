#pragma once

#include <QDate>
#include <cstdint>
#include <vector>

#include "Workforce.h"

namespace demo {

// Gives more of the monthly-paid employees with a tax reference a CP38
// order (an instalment of a tax arrear the tax office directs the employer
// to deduct), running through the last months, so that each tax area's
// return has CP38 deductions: some beside the monthly tax, some where the
// employee pays no monthly tax. Drawn from a random sequence of its own, so
// the rest of the company stays as it is.
void AddTaxOrders(std::vector<Employee>& employees, std::uint64_t seed, const QDate& periodEnd);

}  // namespace demo
