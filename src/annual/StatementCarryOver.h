#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db {
class Connection;
}

// What the clerk typed on a statement, and nothing computes, is not lost
// when an employee who moved gets a statement in the area he is in now: it
// is carried there from the one statement of another area that declared
// his year until then. Where no one statement did (statements of two or
// more areas he has left), nothing is carried, since nothing tells which
// of them holds the year's amounts, and the amounts typed on them are named
// wherever his statements are printed or written.
namespace annual {

// The statement's columns that only the clerk fills in: the boxes of the
// statement screen that neither the computation nor the header writes,
// with the designation and department, which Generate EA takes from the
// employee's position and project only where those have a row.
QStringList TypedColumns();

// Into the statements of the year and area just made for these employees:
// for each employee now of that area who has exactly one statement of the
// year of another area, that statement's typed columns (the designation and
// department only where the new statement has none), and its category,
// tax-borne flag and children where the new statement has none, for the
// computation to replace when it finds a payslip of the year.
void CarryOverTypedColumns(db::Connection& company, const QString& year, const QString& taxArea,
                           const QStringList& employees);

// An amount typed on an employee's statement of an area he has left that
// does not stand on his statement of his present area, which declares his
// year (it holds an amount): the rule of TypedStatement below.
struct TypedAmountLeft {
  QString employeeNo;
  QString name;
  QString presentArea;
  QString statementArea;  // of the statement holding the amount
  QString box;            // as the statement screen names it, with what the
                          // amount is for; a tax-exempt allowance by its
                          // stored type
  QString amount;         // to the sen, as the clerk is told it: "1,200.00"
  QString standsWhen;     // what the declaring statement holds once the
                          // amount stands there (TypedAmount::standsWhen)
};

// Those of the year where either statement is of one of the areas, by
// employee and area; the condition (" AND Employee...", or "") narrows them
// as the user's access does.
std::vector<TypedAmountLeft> TypedAmountsLeft(db::Connection& company, const QString& year,
                                              const QStringList& areas, const QString& condition = {});

// The lines that name them to the clerk; "" when there are none.
QString TypedAmountsLeftNote(const std::vector<TypedAmountLeft>& amounts, const QString& year);

// An amount typed on a statement, its box named as the statement screen
// names it with the texts that describe the amount (a benefit's, an
// address, a period; a tax-exempt allowance by its stored type).
struct TypedAmount {
  QString box;
  QString amount;      // to the sen, as the clerk is told it: "1,200.00"
  // What the statement declaring the year must hold for the amount to
  // stand there, as the clerk is told it: "Benefits-in-kind with \"CAR\"
  // within its Specify text and a figure of at least 1,200.00".
  QString standsWhen;
};

// An employee's statement of a year and area as a run that would delete it
// sees it. A typed amount is safe to lose only where it stands on the
// statement that declares the employee's year. Every figure is taken to the
// sen as the clerk is told it: the stored value's every digit, a half sen
// rounded away from nothing (0.125 is 0.13), compared exactly at any size;
// one that is 0.00 so is no amount.
// - A tax-exempt allowance (four boxes of one kind) stands where one of the
//   four there holds the same type (trimmed, case ignored) and the same
//   figure, each there answering for one amount here only.
// - Every other typed box is one box of its kind on a statement: the clerk
//   can only combine there what statements of several areas hold. An amount
//   above nothing stands where that box there holds each of its texts (the
//   benefit's, the details, the types of arrears, the address, the period
//   from and to: each within the text there, blanks run together, case
//   ignored; a period of dates may instead lie within the period there), and
//   a figure of at least the sum of the amounts of that box, above nothing,
//   on the employee's statements other than the declaring one whose texts
//   it holds. One below nothing stands where that box holds its texts and
//   the same figure.
// Every run that deletes or rewrites statements keeps the others.
struct TypedStatement {
  QString employeeNo;
  QString name;           // of his employee record; "" without one
  QString presentArea;    // his tax area now; "" for none
  QString terminateDate;  // "dd-mm-yyyy"; "" for none
  QString area;           // of this statement
  QString declaringArea;  // of the statement declaring his year; "" for none
  bool holdsTyped = false;              // some typed amount shows on it
  std::vector<TypedAmount> onlyHere;    // its typed amounts that stand nowhere else
  std::vector<TypedAmount> standing;    // those that stand on the declaring statement

  bool MayBeDeleted() const { return onlyHere.empty(); }
};

// These employees' statements of the year and area, by employee number.
std::vector<TypedStatement> TypedStatements(db::Connection& company, const QString& year, const QString& area,
                                            const QStringList& employees);

}  // namespace annual
