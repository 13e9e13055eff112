#pragma once

#include <QHash>
#include <QString>
#include <optional>

// What the RHB outputs look up in the Employee table for the employees of
// the return list, read with one query instead of one per row.
namespace RhbEmployees {

struct Employee {
  QString socsoNo;  // Socso_Code without dashes and blanks
  bool foreignWorker = false;
};

class Register {
 public:
  // Reads every employee's SOCSO number and foreign-worker mark.
  static Register Read();

  // Nothing for an employee number the table does not hold. Numbers match
  // regardless of case, as the table compares them.
  std::optional<Employee> Find(const QString& employeeNo) const;

 private:
  QHash<QString, Employee> employees_;
};

}  // namespace RhbEmployees
