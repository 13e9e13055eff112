#pragma once

#include <QString>
#include <vector>

namespace db {
class Connection;
}

// The employee's detail lists on every work-table row: emergency contacts,
// family members, education and courses as numbered lists in single columns
// (a lone detail row as its plain value), and the allowances spread over one
// column per allowance type. Each is one statement over every row.
namespace ExportDetailLists {

void FillLists(db::Connection& temp);

// An allowance type as its work-table column names it.
struct AllowanceType {
  QString code;
  QString description;
};

// Each row's allowance columns take the amount of the employee's allowance
// of that type with the highest ID; types the employee lacks stay empty.
void FillAllowances(db::Connection& temp, const std::vector<AllowanceType>& types);

}  // namespace ExportDetailLists
