#pragma once

#include <QString>
#include <array>

// What a user may see, from the access rights kept in tblBU_Control.
namespace SystemFunction {

// The codes one user is granted, per access category in the order Category,
// Project, Group, Grade, Pay_Mode: each code in single quotes, joined by ", ";
// empty for a category the user has no row of.
using AccessGrants = std::array<QString, 5>;

AccessGrants ReadAccessGrants(const QString& userId);

// The query that lists the employees the grants admit; "" when no category
// restricts them.
QString EmployeeAccessSql(const AccessGrants& grants);

// A condition to append right after a column name: " IN ('A', 'B')" or "".
// Kinds: "Employee_No" lists the employees the user may see (a code that
// matches no employee when there is none); "Payroll_Station",
// "Department/Worksite", "Section", "Grade" and "Pay_Mode" list the codes of
// that master table the user may see (every code when the user has no row of
// that category). "" for the user "admin", when access control is off, for
// any other kind, and when a master table yields no code.
QString GetAccessFilter(const QString& kind, const QString& userId);

}  // namespace SystemFunction
