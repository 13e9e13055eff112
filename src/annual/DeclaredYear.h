#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// Which statements go to the tax office, and where an employee's year is
// declared. A statement is printed and written when it holds an amount,
// paid or typed (a former employee's car, a gratuity paid outside the
// payroll); one that holds nothing at all is left out, as Generate EA
// makes one for every employee of the area, paid or not. Of the statements
// that hold an amount, each of an employee's statements of a year sums the
// whole year, so exactly one of them may go to the tax office:
// - his statement of the tax area he is in now, when it holds an amount;
// - else his one statement of the year that does, of an area he has left;
// - else (two or more such, of areas he has left) none: no guess is made,
//   and Generate EA of the year in his present area declares him.
// Every print and file of the statements takes this one rule, so that they
// agree, and names the employees it leaves out.
namespace annual {

// The condition under which the statement row `statement` (an EA_Form_New
// row or an alias of one) holds an amount: one of its amount boxes shows
// one, at least a sen once rounded to the sen, so that a remainder of a
// computation (0.0000001) counts as nothing, as it prints 0.00. SQL that
// both dialects read.
QString HoldsAnAmount(const QString& statement = QStringLiteral("EA_Form_New"));

// The condition under which the amount column `column` shows an amount above
// nothing: a remainder below half a sen is none. SQL that both dialects read.
QString ShowsAnAmountAboveNothing(const QString& column);

// The condition under which the statement row `statement` of the employee
// row `employee` is printed and written: it holds an amount and declares
// its employee's year. SQL that both dialects read.
QString DeclaresTheYear(const QString& statement = QStringLiteral("EA_Form_New"),
                        const QString& employee = QStringLiteral("Employee"));

// The join that gives the statement rows (EA_Form_New, with the Employee
// rows before it) the payslips of their year: one row per payslip, and one
// row without a payslip for a statement of someone not paid in the year,
// whose amounts were typed. SQL that both dialects read.
QString PayslipsOfTheYear();

// Of these employees, those now in another tax area than this one (or in
// none) who hold no statement of the year in their present area: Generate
// EA of this area keeps their statements of it as they stand, since nothing
// else declares their year.
QStringList WithoutStatementInPresentArea(db::Connection& company, const QString& year, const QString& taxArea,
                                          const QStringList& employees);

// An employee whose year some print or file of one of the areas leaves out.
struct LeftOutYear {
  QString employeeNo;
  QString name;
  QString presentArea;
  QString declaredArea;          // the area of the statement declaring it; "" for none
  QStringList undeclaredAreas;   // the areas of his statements holding an amount that do not; none for one
                                 // without any
  QStringList emptyAreas;        // for one paid in the year whose statements all hold nothing, their areas;
                                 // none for one without a statement
};

// The employees with a statement of the year holding an amount, of an area
// other than the one they are in now, where the present area or such a
// statement's area is one of the areas and the statement declaring the year
// (if any) is of none of them: a print or file of the areas leaves the year
// out, declared elsewhere or nowhere. With them, the employees of the areas paid in the
// year who have no statement of it in any area that holds an amount (none,
// or only statements Generate EA has not filled). By employee number; the
// condition (" AND Employee...", or "") narrows them as the user's access
// does.
std::vector<LeftOutYear> LeftOutYears(db::Connection& company, const QString& year, const QStringList& areas,
                                      const QString& condition = {});

// The lines that tell the clerk whom "this print", "the file" ... leaves
// out and where each one's year is declared; "" when none is left out.
QString LeftOutNote(const std::vector<LeftOutYear>& employees, const QString& year, const QString& leftOutOf);

// A print of the year and tax area tells the clerk, under its title, whom
// it leaves out, among the employees the condition leaves it: first the
// statements it leaves out as an amount of theirs is stored as no amount
// (the note given, "" for none), then the employees whose year another
// statement declares or none does, then the amounts typed on statements
// that do not declare their employee's year (TypedAmounts.h).
void TellLeftOut(const QString& year, const QString& taxArea, const QString& condition, const QString& leftOutOf,
                 const QString& title, const QString& unread = {});

}  // namespace annual
