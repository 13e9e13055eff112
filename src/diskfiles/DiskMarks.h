#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace forms {
class ListView;
}

namespace diskfiles {

// Logs the employees just sent on file as a return screen's list shows them:
// each row that is ticked, whose Disk column (sub-item 3) reads "No" and
// whose employee number (sub-item 1) is one of those sent gets the row
// "INSERT INTO <markTable> VALUES(employee number, period values..., 'Yes')",
// every value bound as text, and then reads "Yes".
//
// The marks go in one transaction, committed up to the first that fails: the
// rows before it keep their marks and read "Yes", that row and the rows after
// it stay "No", and the database's error reaches the caller.
void MarkSentEmployees(forms::ListView& list, const QString& markTable, const QStringList& periodValues,
                       const QSet<QString>& sentEmployees);

}  // namespace diskfiles
