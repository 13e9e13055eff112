#pragma once

#include <QDateTime>
#include <cstdint>

#include "DemoCompany.h"

namespace demo {

// Staff whose names are written in their own script after the romanised
// name, as their payslips print them: Han for the Chinese, Tamil for the
// Indians. A few monthly-paid locals hired into the written company after
// the rest of it, from a random sequence of their own (numbered after its
// employees, their payslips after its payslips), employed the whole period
// and paid in its monthly batches (in the saved listing of the last one
// too), so that the rest of the company stays as it was; its counts take
// them in. Their banks know their accounts by the romanised names.
void AddStaffNamedInScripts(std::uint64_t seed, const QDateTime& now, DemoResult& company);

}  // namespace demo
