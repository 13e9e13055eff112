#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "diskfiles/LeftOutLines.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/ListedUnits.h"

// What a statutory file tells the clerk of the ticked employees it holds no
// line for, as the bank files tell of the lines they leave out: each named,
// with why, so that a file short of what was ticked never says only that it
// is complete.
namespace diskfiles {

// The employee numbers of the list a return screen hands a writer (its
// ticked rows, EmployeeListText.h), each once, in the list's order.
QStringList TickedEmployees(const QString& employeeList);

// The employee as the clerk finds him on the return screen: "employee E003
// (NUR AINA)", or "employee E003" without a name.
QString EmployeeName(const QString& employeeNo, const QString& name);

// The employees a file read and leaves out, each as the clerk finds him on
// the screen with why, found by number as the database compares numbers.
class ReadLeftOut {
 public:
  // employeeNo and name as the file read them.
  void Add(const QString& employeeNo, const QString& name, const QString& why);
  // Tells each employee of `changed` (added as the list shows the employee
  // otherwise) a payslip of whose moved out of the units listed since
  // Display that it did, with its unit and the remedies, whatever else the
  // payroll holds of the employee (OtherUnitPayslips). One query for them
  // all.
  void TellMovedOut(const QString& payPeriod, const ListedUnits& units, const TickedRows& shown,
                    const QStringList& changed);
  // Nothing for an employee not added.
  const LeftOutLine* Of(const QString& employeeNo) const;

 private:
  QHash<QString, LeftOutLine> lines_;
};

// The text naming the ticked employees (their numbers, in the list's order,
// each once) of a file of the pay period ("mm-yyyy") that `written` does not
// hold, each with why, in the list's order: one the file read, as `read`
// tells him; else one not in the payroll's employee records, or without a
// payslip of the period in the units the file reads (those its list was
// displayed with, who then has none since the list was shown: press
// Display; or, where a payslip of the month moved since Display to a unit
// the list was not displayed with, that it did, OtherUnitPayslips over the
// ticked rows `shown`), is told so; of any other, `why` says what of the
// employee's payslips keeps the employee out (the file's own rule); it is
// asked with the number as the employee records hold it. Only the employees
// neither written nor read are looked up. Empty when the file holds every
// one.
QString LeftOutOfPeriodText(const QString& payPeriod, const ListedUnits& units, const TickedRows& shown,
                            const QStringList& ticked, const QSet<QString>& written, const ReadLeftOut& read,
                            const std::function<QString(const QString& employeeNo)>& why);

// Why a ticked employee not in the payroll's employee records (gone since
// the list was shown, or a number that names none) has no line.
QString NotInEmployeeRecords();

// The text that names them (LeftOutLinesText of "ticked employee"s), empty
// when none is left out.
QString LeftOutEmployeesText(int ticked, const std::vector<LeftOutLine>& employees);

// A message followed by the text naming the ticked employees left out, when
// there is any: "Operation completed.\n\n2 of the 5 ticked employees ...".
QString WithLeftOut(const QString& message, const QString& leftOut);

}  // namespace diskfiles
