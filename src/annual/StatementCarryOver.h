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
// department only where the new statement has none).
void CarryOverTypedColumns(db::Connection& company, const QString& year, const QString& taxArea,
                           const QStringList& employees);

// An amount typed on an employee's statement of an area he has left, in a
// box that his statement of his present area, which declares his year (it
// holds an amount), holds nothing in.
struct TypedAmountLeft {
  QString employeeNo;
  QString name;
  QString presentArea;
  QString statementArea;  // of the statement holding the amount
  QString box;            // as the statement screen names it; a tax-exempt
                          // allowance by its stored type
  double amount = 0;
};

// Those of the year where either statement is of one of the areas, by
// employee and area; the condition (" AND Employee...", or "") narrows them
// as the user's access does.
std::vector<TypedAmountLeft> TypedAmountsLeft(db::Connection& company, const QString& year,
                                              const QStringList& areas, const QString& condition = {});

// The lines that name them to the clerk; "" when there are none.
QString TypedAmountsLeftNote(const std::vector<TypedAmountLeft>& amounts, const QString& year);

}  // namespace annual
