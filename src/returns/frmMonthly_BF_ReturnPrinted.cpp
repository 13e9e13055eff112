// What the Baitumal fund return prints of the ticked employees, compared
// with what the list showed of them at Display: the print reads the payroll
// when it is made, so that a deduction changed since would otherwise be
// printed unsaid.
#include <QHash>
#include <QMap>
#include <QSet>
#include <vector>

#include "diskfiles/EmployeeListText.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/LeftOutLines.h"
#include "diskfiles/ListedRows.h"
#include "diskfiles/ListedUnits.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/DBConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RowView.h"
#include "returns/frmMonthly_BF_Return.h"

namespace {

constexpr auto kBaitumal = diskfiles::ListedReturn::Baitumal;

// An employee's month as the print adds it: his deductions of the month in
// the units listed, to the sen.
struct PrintedMonth {
  QString employeeNo;
  QString name;
  QString month;  // "yyyy-MM", as the list's rows show it
  qint64 sen = 0;
};

// The key of an employee's month, the number as the database compares it.
QString MonthKey(const QString& employeeNo, const QString& month) {
  return ReturnList::NumberKey(employeeNo) + QLatin1Char('\n') + month;
}

}  // namespace

QString frmMonthly_BF_Return::NotPrintedAsListed(const QStringList& ticked) const {
  if (!PayrollChangedSinceDisplay()) return {};
  // Each ticked employee once, in the list's order; his every row of the
  // list, ticked or not, is a month the print declares.
  QStringList employees;
  QHash<QString, QString> listedName;
  for (const QString& employeeNo : ticked)
    if (!listedName.contains(ReturnList::NumberKey(employeeNo))) {
      listedName.insert(ReturnList::NumberKey(employeeNo), QString());
      employees << employeeNo;
    }
  QHash<QString, const forms::ListItem*> rows;
  const forms::ListItemCollection& items = ListViewAdvance.ListItems();
  for (int i = 1; i <= items.Count(); ++i) {
    const forms::ListItem& row = items(i);
    const QString key = ReturnList::NumberKey(row.SubItems(ReturnList::kEmployeeNo));
    const auto name = listedName.find(key);
    if (name == listedName.end()) continue;
    if (name->isEmpty()) *name = row.Text();
    rows.insert(MonthKey(row.SubItems(ReturnList::kEmployeeNo), row.SubItems(ReturnList::kAmount)), &row);
  }

  const QString condition = MonthsCondition() + " AND Payslip.Employee_No IN (" + diskfiles::SqlInList(employees) +
                            ")" + diskfiles::ListedUnitsCondition(ListedBusinessUnits());
  std::vector<PrintedMonth> printed;
  try {
    DBConnection::CompanyConnection().Read(
        "SELECT Employee.Employee_No, Employee.Employee_Name, Format(Payslip.Pay_Date, 'yyyy-MM'), "
        "stored_sum(Payslip.BF) FROM Employee INNER JOIN Payslip ON Employee.Employee_No = Payslip.Employee_No "
        "WHERE " + condition + " AND " + kWithDeduction +
            " GROUP BY Employee.Employee_No, Employee.Employee_Name, Format(Payslip.Pay_Date, 'yyyy-MM')",
        [&](const db::RowView& row) {
          printed.push_back({row.Text(0), row.Text(1), row.Text(2), diskfiles::SenOf(row.Value(3))});
        });
  } catch (const db::DbError& error) {
    if (!error.NotAnAmount()) throw;
    const std::vector<diskfiles::UnreadAmount> unread =
        diskfiles::UnreadAmounts(condition, diskfiles::kBaitumalAmounts);
    if (unread.empty()) throw;
    return QStringLiteral("The return is not shown: %1")
        .arg(diskfiles::UnreadAmountsText(unread, diskfiles::NoFigureDeclared(), diskfiles::ListAnew(true)));
  }

  // A list no Display filled has no rows to compare with.
  if (!Listed()) return {};

  // Each employee's reasons by month: the first month told.
  QHash<QString, QMap<QString, QString>> why;
  for (const PrintedMonth& month : printed) {
    const forms::ListItem* row = rows.take(MonthKey(month.employeeNo, month.month));
    const diskfiles::ListedValue values[] = {diskfiles::ListedValue::Amount(ReturnList::kBaitumalFund, month.sen),
                                             diskfiles::ListedValue::Text(0, month.name)};
    const QString reason = row ? diskfiles::ChangedSinceDisplay(kBaitumal, *row, month.month, values)
                               : diskfiles::ListedWithout(kBaitumal, ReturnList::kBaitumalFund, month.month, month.sen);
    if (!reason.isEmpty()) why[ReturnList::NumberKey(month.employeeNo)].insert(month.month, reason);
  }
  for (const forms::ListItem* row : std::as_const(rows)) {
    const QString month = row->SubItems(ReturnList::kAmount);
    why[ReturnList::NumberKey(row->SubItems(ReturnList::kEmployeeNo))].insert(
        month, diskfiles::NoContributionNow(kBaitumal, month));
  }
  std::vector<diskfiles::LeftOutLine> changed;
  for (const QString& employeeNo : employees) {
    const QString key = ReturnList::NumberKey(employeeNo);
    const auto reasons = why.constFind(key);
    if (reasons == why.cend()) continue;
    changed.push_back({diskfiles::EmployeeName(employeeNo, listedName.value(key)), reasons->first()});
  }
  return diskfiles::NotShownText(static_cast<std::size_t>(employees.size()), changed);
}
