#pragma once

#include <QString>
#include <QStringList>

namespace diskfiles {

// The employee numbers of an employee list as the return screens hand it to
// the file writers: each number in single quotes, joined by a comma and a
// blank ('E1', 'E2'). An apostrophe inside a number may come doubled or as
// it is ('D''SOUZA' and 'D'SOUZA' both give D'SOUZA): a quote closes its
// number only where a comma or the end follows. An item without quotes is
// taken as it stands, without surrounding blanks; empty items are dropped.
QStringList EmployeeNumbersOf(const QString& employeeList);

// The codes of a list in the same form, where a quoted empty item ('') is
// the blank code "" and is kept.
QStringList CodesOf(const QString& codeList);

// The numbers as the inside of a SQL IN list (db::SqlTextList): quoted
// literals joined by ", ", or for many numbers a query reading them.
QString SqlInList(const QStringList& employeeNumbers);

}  // namespace diskfiles
