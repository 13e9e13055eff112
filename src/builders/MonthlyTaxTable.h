#pragma once

#include <QString>

// The monthly income tax that the company's tax schedule sets for a monthly
// tax base and an employee: the schedule of the pay month (TAX_Table before
// April 2009, TAX_Table_New from then on), the column of the employee's tax
// category, and above the highest band the company's over-limit rate.
namespace MonthlyTaxTable {

// PayDate is "dd-MM-yyyy". Database errors, a missing employee, an empty
// child count or birth date and a PayDate of another form pass to the caller
// as db::DbError.
double TaxFor(double taxBase, const QString& payDate, const QString& employeeNo);

// The schedule's column of the employee: "Single", "MWoman", or "MMWW" /
// "MMNWW" followed by the number of children.
QString CategoryOf(const QString& maritalStatus, const QString& sex, bool wifeWorks, int children);

}  // namespace MonthlyTaxTable
