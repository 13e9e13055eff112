#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <span>

namespace db {
class Connection;
}

// The computation behind every EA/EC statement: a tax year's payslips summed
// per employee into the employee's statement of that year and tax area.
namespace annual {

struct StatementRun {
  QString year;           // the tax year, four digits
  QString taxArea;        // the statements' tax area, as the clerk chose it
  QString taxBorne;       // Tax_Borne_By_Employee of every statement: "1" or "2"
  QStringList employees;  // whose statements are computed
};

// The statement category of an employee: "1" single without children, "2"
// married with a spouse who does not work, "3" the rest. A spouse recorded
// neither as working nor as not working counts as not working, and a negative
// number of children as none.
QString EmployeeCategory(const QString& maritalStatus, const QVariant& spouseWorks, double children);

// The statement columns the computation writes, and whether a column is one.
std::span<const char* const> ComputedColumns();
bool IsComputed(const char* column);

// Of those, the sums of the year's payslips, which are nothing for an
// employee without any; the others (the category, the tax-borne flag, the
// children, their relief and the fund) the computation takes from the
// employee and the screen only for an employee it finds payslips for, so a
// statement without any keeps them as stored: its Borang E line and its
// print still state them.
std::span<const char* const> SummedColumns();
std::span<const char* const> StatedColumns();

// A sum as the statements keep it: rounded to 15 significant digits, so that
// 0.1 + 0.2 is 0.3.
double StatementAmount(double sum);

// Sums the run's employees' payslips of the year (those employees whose
// current tax area is the run's) and their tax-exempt lines, and writes the
// amounts, category, child relief and tax-borne flag into their existing
// statements of the year and tax area; a statement that does not exist is
// not created. All the statements are written or none, as a part of the
// caller's transaction when one is open.
void ComputeStatements(db::Connection& company, const StatementRun& run);

}  // namespace annual
