/*
 * Collects the employees whose stored name is blank and refuses the whole file with one message
 * that names all of them. Check is called for each employee the file would carry, and it keeps
 * only the first sighting of each employee's number key. RefuseAny is called after the checks and
 * throws only if at least one employee was recorded.
 */
#include "diskfiles/NamelessEmployees.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/ReturnList.h"

namespace diskfiles {

// trimmed() strips white space from both ends, so a name of only spaces or tabs is empty here,
// just as a null QString is.
bool HasNoName(const QString& name) { return name.trimmed().isEmpty(); }

void NamelessEmployees::Check(const QString& employeeNo, const QString& name) {
  if (!HasNoName(name)) return;
  // Duplicates are matched by the number key rather than the raw text, so two spellings of one
  // number are named once, under the first spelling checked.
  const QString key = ReturnList::NumberKey(employeeNo);
  if (keys_.contains(key)) return;
  keys_.insert(key);
  nameless_ << employeeNo;
}

void NamelessEmployees::RefuseAny(const QString& nothingDone) const {
  if (nameless_.isEmpty()) return;
  // The leading space attaches the caller's sentence to the message's last sentence; an empty
  // nothingDone adds nothing.
  const QString done = nothingDone.isEmpty() ? QString() : ' ' + nothingDone;
  const bool one = nameless_.size() == 1;
  const QString whose = QStringLiteral("the name of each employee it carries");
  // A listed file must be ticked again once named, so the remedy includes that step, worded for
  // one employee or several.
  const QString again = listed_ ? QStringLiteral("press Display, tick %1 and ask for the file again")
                                      .arg(one ? QStringLiteral("the employee") : QStringLiteral("them"))
                                : QStringLiteral("ask for the file again");
  // One employee is named inside the sentence; several are counted and then listed one per line,
  // separated by ";\n", in the order checked.
  if (one)
    throw DiskFileError(QStringLiteral("The %1 has no name in the payroll's employee records, and the file declares "
                                       "%2: enter the employee's name in the employee's record in the payroll, then "
                                       "%3.%4")
                            .arg(EmployeeName(nameless_.front(), {}), whose, again, done));
  QStringList named;
  for (const QString& employeeNo : nameless_) named << EmployeeName(employeeNo, {});
  throw DiskFileError(QStringLiteral("These %1 employees have no name in the payroll's employee records, and the "
                                     "file declares %2:\n%3.\nEnter each one's name in the employee's record "
                                     "in the payroll, then %4.%5")
                          .arg(QString::number(nameless_.size()), whose, named.join(QStringLiteral(";\n")), again,
                               done));
}

}  // namespace diskfiles
