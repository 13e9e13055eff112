#include "diskfiles/OtherUnitPayslips.h"

#include <QSet>
#include <functional>
#include <optional>

#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/Connection.h"
#include "platform/db/JetDateRange.h"
#include "platform/db/RowView.h"

namespace diskfiles {
namespace {

// "A", "A and B", "A, B and C".
QString Joined(const QStringList& texts) {
  if (texts.size() < 2) return texts.join(QString());
  return texts.mid(0, texts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + texts.last();
}

// Each payslip of the month (the range of stored pay dates its text reads
// as) outside the units, of the employees the condition admits ("" every
// one), given as its employee's number, its own and its unit; `order` ends
// the statement. A payslip without a unit lies outside the units unless
// the blank unit is among them.
void ReadOutside(const QString& payPeriod, const QStringList& units, const QString& employees, const QString& order,
                 const std::function<void(const db::RowView& row)>& payslip) {
  const std::optional<QString> month = db::jet::DateRangeCondition(
      QStringLiteral("Payslip.Pay_Date"), QStringLiteral("mm-yyyy"), QStringLiteral("="), payPeriod);
  if (!month) return;
  const QString listed = units.isEmpty()
                             ? QStringLiteral("0")
                             : SystemFunction::ChosenCodesCondition(QStringLiteral("Payslip.BU_Code"), units);
  DBConnection::CompanyConnection().ReadNative(
      "SELECT Payslip.Employee_No, Payslip.PaySlip_No, Payslip.BU_Code FROM Payslip WHERE " + employees + *month +
          " AND NOT COALESCE(" + listed + ", 0)" + order,
      payslip);
}

}  // namespace

QHash<QString, QStringList> PayslipsOutside(const QString& payPeriod, const QStringList& units) {
  QHash<QString, QStringList> outside;
  ReadOutside(payPeriod, units, QString(), QString(), [&](const db::RowView& row) {
    outside[ReturnList::NumberKey(row.Text(0))] << row.Text(1);
  });
  return outside;
}

OtherUnitPayslips::OtherUnitPayslips(const QString& payPeriod, const ListedUnits& units, const QStringList& employees,
                                     const TickedRows& shown)
    : payPeriod_(payPeriod) {
  if (!units || employees.isEmpty()) return;
  // The payslips each row kept as lying outside the units at Display, by
  // their numbers as the database compares them.
  QHash<QString, QSet<QString>> outsideThen;
  for (const QString& employeeNo : employees)
    if (const forms::ListItem* row = shown.Of(employeeNo))
      for (const QString& payslip : ReturnList::HeldOf(*row).payslipsOutside)
        outsideThen[ReturnList::NumberKey(employeeNo)].insert(ReturnList::NumberKey(payslip));
  // Named in the order of the employees and their payslips.
  ReadOutside(payPeriod, *units, "Payslip.Employee_No IN (" + SqlInList(employees) + ") AND ",
              QStringLiteral(" ORDER BY Payslip.Employee_No, Payslip.PaySlip_No"), [&](const db::RowView& row) {
                const QString key = ReturnList::NumberKey(row.Text(0));
                const QString payslip = row.Text(1);
                if (outsideThen.value(key).contains(ReturnList::NumberKey(payslip))) return;
                Named& named = named_[key];
                named.payslips << ShownValue(payslip);
                const QString unit = row.Text(2).trimmed();
                const QString shownUnit = unit.isEmpty() ? SystemFunction::kBlankCodeShown : ShownValue(unit);
                if (!named.units.contains(shownUnit)) named.units << shownUnit;
              });
}

QString OtherUnitPayslips::MovedOut(const QString& employeeNo) const {
  const auto named = named_.constFind(ReturnList::NumberKey(employeeNo));
  if (named == named_.cend()) return {};
  const bool payslips = named->payslips.size() > 1;
  return QStringLiteral("the employee's %1 %2 of %3 %4 in the %5 %6 now, which the list was not displayed with, so "
                        "that the units listed do not hold the employee's month as the list shows it: tick %6 under "
                        "Payroll Station and press Display to list the month anew, or move the %1 back to a unit "
                        "listed in the payroll")
      .arg(payslips ? QStringLiteral("payslips") : QStringLiteral("payslip"), Joined(named->payslips), payPeriod_,
           payslips ? QStringLiteral("are") : QStringLiteral("is"),
           named->units.size() > 1 ? QStringLiteral("units") : QStringLiteral("unit"), Joined(named->units));
}

void TellMovedOut(const QString& payPeriod, const ListedUnits& units, const TickedRows& shown,
                  const QStringList& employees, std::vector<LeftOutLine>& lines) {
  const OtherUnitPayslips otherUnits(payPeriod, units, employees, shown);
  for (qsizetype i = 0; i < employees.size(); ++i)
    if (QString moved = otherUnits.MovedOut(employees[i]); !moved.isEmpty())
      lines[static_cast<std::size_t>(i)].why = std::move(moved);
}

}  // namespace diskfiles
