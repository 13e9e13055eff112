#pragma once

#include <QDate>

#include "Money.h"
#include "Workforce.h"

// The zakat on income the payroll deducts for the employees who pay it
// through their employer (Employee::monthlyZakat above 0).
namespace demo::zakat {

// The first day of the month from which the employee's zakat is deducted:
// three months after joining, once the employee has asked the zakat office.
QDate Commences(const Employee& e);

// The zakat of the payslip of the month ending monthEnd: none before it
// commences, the employee's monthly zakat from then on.
Sen OfMonth(const Employee& e, const QDate& monthEnd);

}  // namespace demo::zakat
