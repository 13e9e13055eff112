#pragma once

#include <QDate>
#include <vector>

#include "Random.h"
#include "Workforce.h"
#include "platform/db/Connection.h"

namespace demo {

struct PayrollTotals {
  qint64 payslips = 0;
  int batches = 0;
};

// Writes the payroll of the months from firstMonth to lastMonth (any day of
// each): a monthly batch at each month's end for the monthly-paid and a
// weekly batch on each weeklyPayDay (1 Monday to 7 Sunday) for the
// daily-paid, with the payslips, their lines and the statutory shares.
// Employees who join a payroll already written take the batches written
// (a batch is written only where none is) and number their payslips after
// the payslipsBefore written.
PayrollTotals WritePayroll(db::Connection& connection, const std::vector<Employee>& employees, Random& random,
                           const QDate& firstMonth, const QDate& lastMonth, int weeklyPayDay, qint64 payslipsBefore = 0);

}  // namespace demo
