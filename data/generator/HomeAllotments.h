#pragma once

#include <QDate>
#include <cstdint>
#include <vector>

#include "Workforce.h"
#include "platform/db/Connection.h"

namespace demo {

// A Maybank employee's home allotment lines go into the Maybank diskette
// file, whose account field holds 12 characters and refuses a longer
// account: such an employee is paid in a batch only at an account that fits.
bool FitsMaybankFiles(const Employee& e, const QString& accountNo);

// Writes the home allotment batch of the last month, as a clerk keys one:
// employees banking at several banks, most paying a holder of their family,
// one employee with two lines, one line of an employee terminated since, and
// a negative adjustment, at a bank other than Maybank, that takes back an
// amount paid twice. Drawn from a random sequence of its own, so the rest
// of the company stays as it is.
void WriteHomeAllotmentOfLastMonth(db::Connection& connection, const std::vector<Employee>& employees,
                                   std::uint64_t seed, const QDate& periodEnd);

}  // namespace demo
