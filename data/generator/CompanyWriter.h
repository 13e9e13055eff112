#pragma once

#include <QDateTime>
#include <cstdint>

#include "DemoCompany.h"

namespace demo {

// Writes a company database at result.companyDatabase with the payroll of
// result.firstMonth to result.lastMonth, and counts what it wrote into result.
void WriteCompany(const DemoOptions& options, const QDateTime& now, DemoResult& result);

// Writes the statements of the year before the clock's into the company
// database at result.companyDatabase: once every employee and payslip of
// the company is written, so that they cover everyone paid in that year.
void WriteStatementsOfLastYear(std::uint64_t seed, const QDateTime& now, const DemoResult& result);

}  // namespace demo
