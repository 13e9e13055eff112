#include "diskfiles/LeftOutEmployees.h"

#include <QHash>

#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "foundation/TrimBlanks.h"
#include "platform/db/Connection.h"
#include "platform/db/RowView.h"
#include "platform/db/SqlText.h"

namespace diskfiles {
namespace {

// Employee numbers compare as the database compares them, ASCII letters in
// any case.
QString Key(const QString& employeeNo) {
  QString key = employeeNo;
  for (QChar& c : key)
    if (c.unicode() >= u'a' && c.unicode() <= u'z') c = QChar(c.unicode() - 0x20);
  return key;
}

}  // namespace

QStringList TickedEmployees(const QString& employeeList) {
  QStringList ticked;
  QSet<QString> seen;
  for (const QString& employeeNo : EmployeeNumbersOf(employeeList))
    if (!seen.contains(Key(employeeNo))) {
      seen.insert(Key(employeeNo));
      ticked << employeeNo;
    }
  return ticked;
}

QString EmployeeName(const QString& employeeNo, const QString& name) {
  const QString shown = SystemFunction::TrimBlanks(name);
  if (shown.isEmpty()) return QStringLiteral("employee %1").arg(ShownValue(employeeNo));
  return QStringLiteral("employee %1 (%2)").arg(ShownValue(employeeNo), ShownValue(shown));
}

QString LeftOutOfPeriodText(const QString& payPeriod, const QStringList& ticked, const QSet<QString>& written,
                            const std::function<QString(const QString& employeeNo)>& why) {
  QSet<QString> writtenKeys;
  for (const QString& employeeNo : written) writtenKeys.insert(Key(employeeNo));
  QStringList missing;
  for (const QString& employeeNo : ticked)
    if (!writtenKeys.contains(Key(employeeNo))) missing << employeeNo;
  if (missing.isEmpty()) return {};
  db::Connection& company = DBConnection::CompanyConnection();
  const QString inList = SqlInList(missing);
  struct Stored {
    QString employeeNo;
    QString name;
  };
  QHash<QString, Stored> stored;
  company.Read("SELECT Employee_No, Employee_Name FROM Employee WHERE Employee_No IN (" + inList + ")",
               [&](const db::RowView& row) { stored.insert(Key(row.Text(0)), {row.Text(0), row.Text(1)}); });
  QSet<QString> paid;
  company.Read("SELECT DISTINCT Employee_No FROM Payslip WHERE Format(Pay_Date, 'mm-yyyy') = " +
                   db::SqlLiteral(payPeriod) + " AND Employee_No IN (" + inList + ")",
               [&](const db::RowView& row) { paid.insert(Key(row.Text(0))); });
  std::vector<LeftOutLine> lines;
  for (const QString& employeeNo : missing) {
    const QString key = Key(employeeNo);
    const auto employee = stored.constFind(key);
    if (employee == stored.constEnd()) {
      lines.push_back({EmployeeName(employeeNo, {}), NotInEmployeeRecords()});
    } else if (!paid.contains(key)) {
      lines.push_back({EmployeeName(employee->employeeNo, employee->name),
                       QStringLiteral("he has no payslip of %1 now: press Display to list the month anew")
                           .arg(ShownValue(payPeriod))});
    } else {
      lines.push_back({EmployeeName(employee->employeeNo, employee->name), why(employee->employeeNo)});
    }
  }
  return LeftOutEmployeesText(static_cast<int>(ticked.size()), lines);
}

QString NotInEmployeeRecords() {
  return QStringLiteral("he is not in the payroll's employee records");
}

QString LeftOutEmployeesText(int ticked, const std::vector<LeftOutLine>& employees) {
  return LeftOutLinesText(ticked, QStringLiteral("ticked employee"), employees);
}

QString WithLeftOut(const QString& message, const QString& leftOut) {
  return leftOut.isEmpty() ? message : message + QStringLiteral("\n\n") + leftOut;
}

}  // namespace diskfiles
