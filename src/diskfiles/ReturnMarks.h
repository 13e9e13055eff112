#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "diskfiles/ListedUnits.h"

namespace db {
class Connection;
}

namespace forms {
class ListItem;
class ListView;
}  // namespace forms

// The marking protocol of the return lists' submission files: each ticked
// row whose mark column reads "No" (and that the caller admits) gets
// "INSERT INTO <markTable> VALUES(employee number, the mark values...,
// 'Yes')", every value bound as text, and then reads "Yes". A list shows the
// marks as they were when it was filled: a mark that the table holds already
// (another program stored it meanwhile, or the list does not show the stored
// marks) is not written again, and its row reads "Yes" too, so that each
// employee has one mark per period (see MarkTable). The print marks are
// written from the rows on the paper, not from the list (see the viewer's
// print marks).
namespace ReturnMarks {

// Whether a ticked, unmarked row's employee is to be marked.
using Admits = std::function<bool(const QString& employeeNo)>;

// What a submission file marks as sent, handed to its writer by the return
// screen that asks for the file: the screen's list, whose ticked rows with
// "No" in the Disk column the file may mark, and the values every mark
// carries after the employee number (the period, and the tax area), as the
// screen shows them; and the business units the list was displayed with,
// whose payslips alone the file reads, and with which the file compares
// what it writes of each employee with his ticked row of that list
// (diskfiles::TickedRows). Without units (a caller whose employees come
// from no displayed list) the file reads every unit and compares nothing.
struct DiskMarks {
  forms::ListView& list;
  QStringList values;
  diskfiles::ListedUnits businessUnits;
};

// The same marks for an output that the marks record (a submission file),
// every mark carrying the same values: the ticked rows whose mark column
// reads "No" and that the caller admits, as they are when the object is
// made. Store() writes the marks the table holds none of yet, in one
// statement, inside the transaction that puts the output in place (on
// the company connection, or the one named), so that output and marks go
// together, all or nothing; Show() makes the rows read "Yes" once both
// stand.
class OutputMarks {
 public:
  OutputMarks(forms::ListView& list, int markColumn, QString markTable, QStringList markValues,
              const Admits& admits);

  void Store() const;
  void Store(db::Connection& connection) const;
  void Show() const;

 private:
  QStringList employees_;  // the rows' employees, read with them (so made first)
  std::vector<forms::ListItem*> rows_;
  int markColumn_;
  QString markTable_;
  QStringList markValues_;
};

}  // namespace ReturnMarks
