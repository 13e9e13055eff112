#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "diskfiles/LeftOutLines.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/ListedUnits.h"

// The payslips of a month that lie in business units other than those a
// return's list was displayed with. An output reads an employee's payslips
// in the units listed; when one of them was moved to another unit since
// Display, his figures there differ from the list although the payroll
// still holds his month. Such an employee is told so, naming the payslip and
// its unit, with the remedies, rather than with a figure of his month that
// the payroll does not hold; Display keeps with each row the payslips that
// lay outside the units listed then (ReturnList::HeldWithRow), so that a
// payslip the employee already had in another unit is not taken for one
// moved.
namespace diskfiles {

// Each employee's payslips of the pay period ("mm-yyyy") outside the units,
// their numbers as stored, by the employee's number as the database
// compares it: what Display keeps with the rows. One query; none when the
// period reads as no month.
QHash<QString, QStringList> PayslipsOutside(const QString& payPeriod, const QStringList& units);

class OtherUnitPayslips {
 public:
  // Those of the employees given in the pay period, read with one query,
  // less those their ticked row (shown) kept as lying outside the units at
  // Display; none when the units are every unit (no value), or no employee
  // is given.
  OtherUnitPayslips(const QString& payPeriod, const ListedUnits& units, const QStringList& employees,
                    const TickedRows& shown);

  // Why the employee is not taken as the list shows him: "the employee's
  // payslip P2 of 12-2026 is in the unit KL now, which the list was not
  // displayed with, so that the units listed do not hold the employee's
  // month as the list shows it: tick KL under Payroll Station and press
  // Display to list the month anew, or move the payslip back to a unit
  // listed in the payroll". Of an employee none of whose payslips moved out
  // of the units listed since Display, "".
  QString MovedOut(const QString& employeeNo) const;

 private:
  // What is told of an employee's payslips and their units: "P2" or "P2
  // and P3"; "KL" or "KL and HQ".
  struct Named {
    QStringList payslips;
    QStringList units;
  };

  QString payPeriod_;
  QHash<QString, Named> named_;  // by the employee's number as the database compares it
};

// Of the employees a print names as held otherwise than the list shows
// them (the i-th line of `lines` is of the i-th), those a payslip of whose
// moved out of the units listed since Display are told so instead
// (OtherUnitPayslips::MovedOut), whatever else the payroll holds of them.
void TellMovedOut(const QString& payPeriod, const ListedUnits& units, const TickedRows& shown,
                  const QStringList& employees, std::vector<LeftOutLine>& lines);

}  // namespace diskfiles
