#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

#include "annual/TypedAmounts.h"

namespace db {
class Connection;
}

// What Generate EA reads and writes besides the computation itself, each
// step one statement or one prepared statement over all the employees.
namespace annual {

// An employee of the tax area as the statement list shows it.
struct ListedEmployee {
  QString employeeNo;
  QString name;
  QString oldIcNo;
  QString newIcNo;
  QString position;
  QString epfNo;
  QString socsoNo;
  QString taxNo;
  QString passportNo;
  QString department;
};

// The employees of the tax area that are not listed yet, by name, with
// their position's description (blank where the position has no row): only
// those without a termination date, or also those who left in the tax year
// or later.
std::vector<ListedEmployee> MissingEmployees(db::Connection& company, const QString& taxArea,
                                             const QStringList& listed, bool onlyWorking, const QString& year);

// A statement's header as Generate EA writes it.
struct StatementHeader {
  QString employeeNo;
  QString name;
  QString icNo;
  QString epfNo;
  QString socsoNo;
  QString passportNo;
  QString department;
};

// Writes each header into the employee's statement of the year and tax
// area, creating the statement when there is none: the computed columns are
// cleared for the computation; the columns entered on the statement screen
// are kept, and so are the designation and a department the header leaves
// empty. Returns the employees whose statements it made.
QStringList RewriteHeaders(db::Connection& company, const QString& year, const QString& taxArea, const QString& date,
                    const std::vector<StatementHeader>& headers);

// The empty amounts of these employees' statements of the year and tax
// area become 0, as the statement screen saves them, so that every box of a
// statement prints a figure.
void ZeroEmptyAmounts(db::Connection& company, const QString& year, const QString& taxArea,
                      const QStringList& employees);

// The payslips of the year of these employees take the employee's current
// tax area; every other payslip is left as it is.
void SetPayslipTaxAreas(db::Connection& company, const QString& year, const QStringList& employees);

// Of the listed employees, those who keep their statement, in upper case:
// paid within the months "YYYYMM" from and to (both included), or not
// terminated before the tax year; in both cases of the tax area now.
QSet<QString> PaidInPeriod(db::Connection& company, const QStringList& listed, const QString& from,
                           const QString& to, const QString& taxArea);
QSet<QString> StillEmployed(db::Connection& company, const QStringList& listed, const QString& taxArea,
                            const QString& year);

// The statements of the year and tax area of the employees who no longer
// qualify: each is deleted, and its employee leaves the list, unless it
// holds an amount the clerk typed; that one is kept, as it stands, and
// stays listed, until the clerk has moved each amount where it belongs and
// emptied its box there: nothing he typed leaves the year's statements but
// by his own hand.
struct PrunedStatements {
  std::vector<TypedStatement> kept;
  std::vector<TypedStatement> deleted;
};
PrunedStatements PruneStatements(db::Connection& company, const QString& year, const QString& taxArea,
                                 const QStringList& leaving);

// The lines that name to the clerk each statement kept, with its amounts
// and what to do with them, and each one deleted; "" when there are none. The
// period ("MM-YYYY to MM-YYYY") is that of a run keeping only the employees
// paid in it, "" for one keeping those who had not left before the year.
QString PrunedNote(const PrunedStatements& pruned, const QString& year, const QString& taxArea,
                   const QString& period);

// Every statement of the year and tax area takes its employee's project
// description as department and position description as designation, where
// the employee has them.
void RefreshDepartmentsAndDesignations(db::Connection& company, const QString& year, const QString& taxArea);

}  // namespace annual
