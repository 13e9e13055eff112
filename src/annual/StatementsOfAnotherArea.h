#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// An employee's year is declared once, under the tax area he is in now: a
// statement kept in an area he has since left (it stays until that area is
// generated again) is neither printed nor written, and the clerk is told
// which were left out.
namespace annual {

struct StatementOfAnotherArea {
  QString employeeNo;
  QString name;
  QString statementArea;
  QString presentArea;
};

// The statements of the year whose tax area is not their employee's present
// one, where either is one of the areas, by employee number and area. The
// condition (" AND Employee...", or "") narrows them as the print does.
std::vector<StatementOfAnotherArea> StatementsOfAnotherArea(db::Connection& company, const QString& year,
                                                            const QStringList& areas,
                                                            const QString& condition = {});

// The lines that tell the clerk which statements were left out of what
// ("this print", "the file"); "" when none was.
QString LeftOutNote(const std::vector<StatementOfAnotherArea>& statements, const QString& leftOutOf);

// A print of the year and tax area tells the clerk, under its title, whose
// statements of another area it leaves out, if any, among the employees the
// condition leaves it.
void TellLeftOut(const QString& year, const QString& taxArea, const QString& condition, const QString& leftOutOf,
                 const QString& title);

}  // namespace annual
