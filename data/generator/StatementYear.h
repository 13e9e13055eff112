#pragma once

#include <QDate>
#include <cstdint>
#include <vector>

#include "Workforce.h"

namespace db {
class Connection;
}

namespace demo {

// The yearly statements of the last full year before the clock's year, as
// Generate EA leaves them: one per employee paid in that year and not gone
// before it, under the employee's tax area, with the year's positions. Some
// statements carry what the clerk enters on the statement screen (benefits in
// kind, living accommodation, the tax-exempt allowances, dates of joining or
// leaving within the year, donations), drawn from a random sequence of their
// own so that the rest of the company stays as it is. A company without
// payslips in that year gets none.
void WriteStatementYear(db::Connection& connection, std::uint64_t seed, int year);

// Gives some monthly-paid tax payers without a CP38 order one that runs
// within that year, from a month the payroll covers to December, so that
// the year's statements carry CP38 deductions. Its own random sequence.
void AddStatementYearTaxOrders(std::vector<Employee>& employees, std::uint64_t seed, int year,
                               const QDate& firstMonth);

}  // namespace demo
