#pragma once

#include <QSet>
#include <QString>

namespace forms {
class ListView;
}

// The marks of a list that may show an employee on more than one row: one
// mark per employee and period. An employee is admitted once, and not at all
// when one of the employee's rows already shows a mark; the marks read back
// at Display go to the employee's first row, so the list knows every
// employee marked.
class OneMarkPerEmployee {
 public:
  OneMarkPerEmployee(const forms::ListView& list, int markColumn);

  // Whether the employee is to be marked now: the first question for an
  // employee not yet marked.
  bool Admits(const QString& employeeNo);

  // After the marks: every row of an employee just marked shows the mark.
  void ShowOnEveryRow(forms::ListView& list) const;

 private:
  int markColumn_;
  QSet<QString> marked_;    // showing a mark before
  QSet<QString> admitted_;
};
