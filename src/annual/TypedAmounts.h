#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// The amounts the clerk typed on the statements, and where each belongs.
// Of an employee's statements of a year only the one declaring his year is
// printed and filed (DeclaredYear.h), so an amount typed on another of them
// reaches no print or file until the clerk adds it to the box of its kind
// on that statement and empties it where it was typed. Nothing decides for
// him that one amount is already held by another: a statement holding a
// typed amount is deleted by nothing but his emptying it, and until then it
// is named, with its amounts, wherever his year is printed or filed.
namespace annual {

// The statement's columns the clerk types an amount in: the statement
// screen's amount boxes that neither the computation nor the header writes
// and that are open to typing.
QStringList TypedAmountColumns();

// The columns whose texts say what such an amount is for (a benefit's, the
// details of tips, the types of arrears, an address, a period, the type of
// a tax-exempt allowance).
QStringList TypedAmountTexts();

// An amount typed on a statement, as the clerk is told it: its box as the
// statement screen names it, with the texts that say what it is for
// ("Benefits-in-kind \"CAR\"", a tax-exempt allowance by its stored type),
// and its figure to the sen ("1,200.00"); one stored as no amount by its
// stored text and what to do.
struct TypedAmount {
  QString box;
  QString amount;
  bool isAmount = true;

  QString Told() const;  // "Benefits-in-kind \"CAR\" 1,200.00"
};

// An employee's statement of a year and area with the amounts typed on it.
struct TypedStatement {
  QString employeeNo;
  QString name;           // of his employee record; "" without one
  QString presentArea;    // his tax area now; "" for none
  QString terminateDate;  // "dd-mm-yyyy"; "" for none
  QString area;           // of this statement
  // The statement his typed amounts belong on: the one declaring his year,
  // else his statement of his present area; "" for none.
  QString targetArea;
  bool targetDeclares = false;
  std::vector<TypedAmount> typed;  // each typed amount it shows, in the screen's order

  bool HoldsTyped() const { return !typed.empty(); }
  bool AllowanceAmong() const;  // a tax-exempt allowance among the typed
};

// These employees' statements of the year and area, by employee number.
std::vector<TypedStatement> TypedStatements(db::Connection& company, const QString& year, const QString& area,
                                            const QStringList& employees);

// The statements of the year holding a typed amount that belong on
// another statement of the employee, which some print or file holds or
// will once it holds them: where that statement's area or theirs is one of
// the areas, by employee and area. The condition (" AND Employee...", or
// "") narrows them as the user's access does.
std::vector<TypedStatement> TypedAmountsLeft(db::Connection& company, const QString& year, const QStringList& areas,
                                             const QString& condition = {});

// The lines that name them to the clerk, with what to do; "" for none.
QString TypedAmountsLeftNote(const std::vector<TypedStatement>& statements, const QString& year);

// What the clerk does with the typed amounts of a statement that belongs
// on the target's: "add each to the box of its kind on his statement of
// KL, which declares his year, then empty that box on this one".
QString AddThenEmpty(const TypedStatement& statement, const QString& here);

}  // namespace annual
