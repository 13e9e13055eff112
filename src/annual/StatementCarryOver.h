#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// What the clerk typed on a statement that does not add up is not lost
// when an employee who moved gets a statement in the area he is in now: his
// dates of joining and leaving, a designation his position cannot give and
// his department are carried there from the one statement of another area
// that declared his year until then. An amount typed there is not: a copy
// would stand on both statements, to be added to the new one again when
// the clerk moves it as he is told (TypedAmounts.h). Where he has
// statements of two or more other areas, nothing is carried, since nothing
// tells which of them holds his year.
namespace annual {

// The statement's columns that only the clerk fills in and that say the
// same on every statement of the employee's year: the boxes of the
// statement screen that neither the computation nor the header writes,
// other than the typed amounts and the texts that say what they are for.
QStringList CarriedColumns();

// Into the statements of the year and area just made for these employees:
// for each employee now of that area who has exactly one statement of the
// year of another area, that statement's carried columns (the designation
// and department only where the new statement has none), and its category,
// tax-borne flag and children where the new statement has none, for the
// computation to replace when it finds a payslip of the year.
void CarryOverTypedColumns(db::Connection& company, const QString& year, const QString& taxArea,
                           const QStringList& employees);

}  // namespace annual
