#pragma once

#include <vector>

#include "exports/ExportStaging.h"

namespace db {
class Connection;
}

// The employment-history columns of the work table. A source row whose pay
// mode is exactly "M" asks for the monthly-paid history, any other for the
// daily-paid one; only the kind that matches the employee's current pay mode
// finds history rows. A row carries the columns when it, or a later row of
// the same employee, asked for the matching kind, as when the rows are
// written one by one and each one rewrites the employee's rows so far.
namespace ExportHistory {

// Monthly-paid: each column the newest non-blank value of the employee's
// history (newest by IDD, then SortID); the onshore rate the newest not 0;
// the three contract expiry dates those of the first three rows with one.
// Daily-paid: the history row with the latest commencing date.
// Both are staged per employee; ExportStaging::Write joins them to the rows.
std::vector<ExportStaging::Part> Stage(db::Connection& temp);

}  // namespace ExportHistory
