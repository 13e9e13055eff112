/*
 * Reads the whole Employee table in one query into a hash keyed by the case-folded employee
 * number, so Find matches numbers regardless of case. SOCSO codes lose their dashes and blanks,
 * and a Null foreign-worker flag reads as false.
 */
#include "diskfiles/RhbEmployees.h"

#include "foundation/DBConnection.h"
#include "platform/db/Recordset.h"

namespace RhbEmployees {

Register Register::Read() {
  Register found;
  const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
      QStringLiteral("SELECT Employee_No, Socso_Code, Foreign_Workers FROM Employee"));
  for (const db::Recordset::Row& row : rows.Rows()) {
    Employee employee;
    employee.socsoNo = row[1].toString().remove('-').remove(' ');
    employee.foreignWorker = !db::Recordset::IsNull(row[2]) && row[2].toBool();
    // A repeated folded number keeps the later row.
    found.employees_.insert(row[0].toString().toCaseFolded(), employee);
  }
  return found;
}

std::optional<Employee> Register::Find(const QString& employeeNo) const {
  const auto found = employees_.constFind(employeeNo.toCaseFolded());
  if (found == employees_.constEnd()) return std::nullopt;
  return *found;
}

}  // namespace RhbEmployees
