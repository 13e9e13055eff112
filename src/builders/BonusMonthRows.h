#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The performance-bonus rows of the variance report for a pay month and the
// month before it, for the monthly-paid employees of a range of numbers:
// per bonus payslip the bonus, the employee's EPF on it and the income tax
// it caused (the month's tax less the schedule's tax on the month's
// earnings without the bonus), and per employee and kind the advances of
// each month, all in whole sen (each payslip amount by the one reading of a
// stored amount, the EPF and the tax worked out to the sen, half a sen away
// from nothing). They replace the rows of an earlier run in one transaction
// (Variance_Side "Bonus"); a failure leaves the table as it was and passes
// to the caller as db::DbError.
namespace BonusMonthRows {

struct Request {
  QString month;  // "MM-yyyy"
  QString employeeFrom;
  QString employeeTo;
  QStringList businessUnits;  // empty: every business unit
  QString companyCode;
};

// The EPF rate on a bonus paid in the year, by the employee's scheme.
double EpfRate(int payYear, const QString& scheme);

void Build(db::Connection& company, db::Connection& temp, const Request& request);

}  // namespace BonusMonthRows
