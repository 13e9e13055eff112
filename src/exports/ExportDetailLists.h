#pragma once

#include <QString>
#include <vector>

#include "exports/ExportStaging.h"

namespace db {
class Connection;
}

// The employee's detail lists for the work table's rows: emergency contacts,
// family members, education and courses as numbered lists in single columns
// (a lone detail row as its plain value), and the allowances spread over one
// column per allowance type. Each is staged per employee by one statement;
// ExportStaging::Write joins them to the rows.
namespace ExportDetailLists {

std::vector<ExportStaging::Part> StageLists(db::Connection& temp);

// An allowance type as its work-table column names it.
struct AllowanceType {
  QString code;
  QString description;
};

// Each allowance column takes the amount of the employee's allowance of that
// type with the highest ID; types the employee lacks stay empty. The types
// are not empty.
ExportStaging::Part StageAllowances(db::Connection& temp, const std::vector<AllowanceType>& types);

}  // namespace ExportDetailLists
