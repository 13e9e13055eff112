#pragma once

#include <QDateTime>

#include "DemoCompany.h"

namespace demo {

// Writes a company database at result.companyDatabase with the payroll of
// result.firstMonth to result.lastMonth, and counts what it wrote into result.
void WriteCompany(const DemoOptions& options, const QDateTime& now, DemoResult& result);

}  // namespace demo
