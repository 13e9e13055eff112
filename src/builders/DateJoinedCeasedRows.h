#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db {
class Connection;
}

// The rows of tblTemp_Date_Joined_Ceased_Report: per month "MM-yyyy", the
// employees whose joining or ceasing date falls in it, with their details as
// text. A row is its six texts in the order of the screen's columns: employee
// number, name, I.C. number, passport number, date joined, date ceased.
namespace DateJoinedCeased {

using EmployeeTexts = QStringList;

// The month's stored rows, ordered by employee number.
std::vector<EmployeeTexts> StoredRows(db::Connection& company, const QString& month);

// Replaces the month's rows with those of the employees who joined or ceased
// in it, trimmed, Null as the empty text; the other months' rows stay. The
// replacement is whole or not at all: a failure leaves the month's rows as
// they were and passes to the caller. Returns the employees as read from the
// master table, untrimmed, in the order the database gave them.
std::vector<EmployeeTexts> RebuildMonth(db::Connection& company, const QString& month);

}  // namespace DateJoinedCeased
