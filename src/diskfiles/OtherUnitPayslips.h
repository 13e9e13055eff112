#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "diskfiles/ListedUnits.h"

// The payslips of a month that lie in business units other than those a
// return's list was displayed with. An output reads an employee's payslips
// in the units listed; when one of them was moved to another unit since
// Display, his figures there differ from the list although the payroll
// still holds his month as listed. Such an employee is told so, naming the
// payslip and its unit, with the remedy, rather than with a figure of his
// month that the payroll does not hold.
namespace diskfiles {

class OtherUnitPayslips {
 public:
  // Those of the employees given in the pay period ("mm-yyyy"), read with
  // one query; none when the units are every unit (no value), or no
  // employee is given.
  OtherUnitPayslips(const QString& payPeriod, const ListedUnits& units, const QStringList& employees);

  // The employees with such a payslip, each once, as the payroll holds
  // their numbers: an output reads their month again over every unit, and
  // where it then finds them as the list shows them, the payslips moved are
  // why (MovedOut).
  const QStringList& Employees() const { return employees_; }

  // Why the employee is not taken as the list shows him: "his payslip P2
  // of 12-2026 is in the unit KL now, which the list was not displayed
  // with, so that the units listed do not hold his month as the list shows
  // it: tick KL under Payroll Station and press Display to list the month
  // anew, or move the payslip back to a unit listed in the payroll". Of an
  // employee who has none, "".
  QString MovedOut(const QString& employeeNo) const;

 private:
  // What is told of an employee's payslips and their units: "P2" or "P2
  // and P3"; "KL" or "KL and HQ".
  struct Named {
    QStringList payslips;
    QStringList units;
  };

  QString payPeriod_;
  QStringList employees_;
  QHash<QString, Named> named_;  // by the employee's number as the database compares it
};

}  // namespace diskfiles
