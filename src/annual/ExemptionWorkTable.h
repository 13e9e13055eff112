#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace annual {

// The exemption work table of the older statements: dropped, to be built
// afresh, when the older statements (EA_Form) of the year whose employee is
// now of the tax area hold no exemption in sum. A sum that cannot be read
// leaves the table alone; a table that cannot be dropped (there is none) is
// passed over. Nothing is told either way. The year and the area are
// values, never SQL.
//
// The stored action queries that would build the table again are not run:
// the company database keeps its stored queries as views, which can only
// read, and a make-table query has no form the database can hold.
void RunUpdateExemption(db::Connection& company, const QString& year, const QString& taxArea);

}  // namespace annual
