#include "diskfiles/LeftOutEmployees.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <utility>

#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/OtherUnitPayslips.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "foundation/TrimBlanks.h"
#include "platform/db/Connection.h"
#include "platform/db/JetDateRange.h"
#include "platform/db/RowView.h"

namespace diskfiles {
namespace {

// Employee numbers compare as the database compares them, ASCII letters in
// any case.
QString Key(const QString& employeeNo) { return ReturnList::NumberKey(employeeNo); }

}  // namespace

QStringList TickedEmployees(const QString& employeeList) {
  const QStringList listed = EmployeeNumbersOf(employeeList);
  QStringList ticked;
  ticked.reserve(listed.size());
  QSet<QString> seen;
  seen.reserve(listed.size());
  for (const QString& employeeNo : listed) {
    const qsizetype before = seen.size();
    seen.insert(Key(employeeNo));
    if (seen.size() != before) ticked << employeeNo;
  }
  return ticked;
}

QString EmployeeName(const QString& employeeNo, const QString& name) {
  const QString shown = SystemFunction::TrimBlanks(name);
  if (shown.isEmpty()) return QStringLiteral("employee %1").arg(ShownValue(employeeNo));
  return QStringLiteral("employee %1 (%2)").arg(ShownValue(employeeNo), ShownValue(shown));
}

void ReadLeftOut::Add(const QString& employeeNo, const QString& name, const QString& why) {
  lines_.insert(Key(employeeNo), {EmployeeName(employeeNo, name), why});
}

void ReadLeftOut::TellMovedOut(const QString& payPeriod, const ListedUnits& units, const TickedRows& shown,
                               const QStringList& changed) {
  const OtherUnitPayslips otherUnits(payPeriod, units, changed, shown);
  for (const QString& employeeNo : changed)
    if (QString moved = otherUnits.MovedOut(employeeNo); !moved.isEmpty()) {
      const auto line = lines_.find(Key(employeeNo));
      if (line != lines_.end()) line->why = std::move(moved);
    }
}

const LeftOutLine* ReadLeftOut::Of(const QString& employeeNo) const {
  const auto found = lines_.constFind(Key(employeeNo));
  return found == lines_.constEnd() ? nullptr : &*found;
}

QString LeftOutOfPeriodText(const QString& payPeriod, const ListedUnits& units, const TickedRows& shown,
                            const QStringList& ticked, const QSet<QString>& written, const ReadLeftOut& read,
                            const std::function<QString(const QString& employeeNo)>& why) {
  // The numbers written are most often their own keys, and then their set
  // is the set of keys.
  QSet<QString> keyed;
  const bool ownKeys = std::all_of(written.cbegin(), written.cend(),
                                   [](const QString& employeeNo) { return Key(employeeNo) == employeeNo; });
  if (!ownKeys) {
    keyed.reserve(written.size());
    for (const QString& employeeNo : written) keyed.insert(Key(employeeNo));
  }
  const QSet<QString>& writtenKeys = ownKeys ? written : keyed;
  QStringList missing, unread;
  for (const QString& employeeNo : ticked) {
    if (writtenKeys.contains(Key(employeeNo))) continue;
    missing << employeeNo;
    if (!read.Of(employeeNo)) unread << employeeNo;
  }
  if (missing.isEmpty()) return {};
  // One statement names all the others: each one's record, and whether he
  // has a payslip of the period in the units read. The period is the range
  // of the stored pay date that the month's text reads as (none when it
  // reads as no month, which no payslip is of). The payslips read are those
  // of these employees in the month, found by an index on the employee and
  // the date where the database has one, else by the month's on the date.
  struct Stored {
    QString employeeNo;
    QString name;
    bool paid = false;
  };
  QHash<QString, Stored> stored;
  if (!unread.isEmpty()) {
    const QString inList = SqlInList(unread);
    const std::optional<QString> month = db::jet::DateRangeCondition(
        QStringLiteral("Payslip.Pay_Date"), QStringLiteral("mm-yyyy"), QStringLiteral("="), payPeriod);
    const QString paidInMonth = month ? "Employee.Employee_No IN (SELECT Payslip.Employee_No FROM Payslip WHERE "
                                        "Payslip.Employee_No IN (" +
                                            inList + ") AND " + *month + ListedUnitsCondition(units) + ")"
                                      : QStringLiteral("0");
    stored.reserve(unread.size());
    DBConnection::CompanyConnection().ReadNative(
        "SELECT Employee.Employee_No, Employee.Employee_Name, " + paidInMonth +
            " FROM Employee WHERE Employee.Employee_No IN (" + inList + ")",
        [&](const db::RowView& row) {
          stored.insert(Key(row.Text(0)), {row.Text(0), row.Text(1), row.Value(2).toInt() != 0});
        });
  }
  // One paid nothing in the units listed may be paid in a unit the list
  // was not displayed with: a payslip moved there since Display.
  QStringList unpaid;
  for (const Stored& employee : std::as_const(stored))
    if (!employee.paid) unpaid << employee.employeeNo;
  const OtherUnitPayslips otherUnits(payPeriod, units, unpaid, shown);
  std::vector<LeftOutLine> lines;
  for (const QString& employeeNo : missing) {
    if (const LeftOutLine* line = read.Of(employeeNo)) {
      lines.push_back(*line);
      continue;
    }
    const auto employee = stored.constFind(Key(employeeNo));
    if (employee == stored.constEnd()) {
      lines.push_back({EmployeeName(employeeNo, {}), NotInEmployeeRecords()});
    } else if (!employee->paid) {
      const QString movedOut = otherUnits.MovedOut(employee->employeeNo);
      lines.push_back({EmployeeName(employee->employeeNo, employee->name),
                       !movedOut.isEmpty() ? movedOut
                                           : QStringLiteral("the employee has no payslip of %1%2 now")
                                                     .arg(ShownValue(payPeriod),
                                                          units ? QStringLiteral(" in the units listed") : QString()) +
                                                 DisplayAgain()});
    } else {
      lines.push_back({EmployeeName(employee->employeeNo, employee->name), why(employee->employeeNo)});
    }
  }
  return LeftOutEmployeesText(static_cast<int>(ticked.size()), lines);
}

QString NotInEmployeeRecords() {
  return QStringLiteral("the employee is not in the payroll's employee records");
}

QString LeftOutEmployeesText(int ticked, const std::vector<LeftOutLine>& employees) {
  return LeftOutLinesText(ticked, QStringLiteral("ticked employee"), employees);
}

QString WithLeftOut(const QString& message, const QString& leftOut) {
  return leftOut.isEmpty() ? message : message + QStringLiteral("\n\n") + leftOut;
}

}  // namespace diskfiles
