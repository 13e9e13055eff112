#include "diskfiles/OtherUnitPayslips.h"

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

}  // namespace

OtherUnitPayslips::OtherUnitPayslips(const QString& payPeriod, const ListedUnits& units,
                                     const QStringList& employees)
    : payPeriod_(payPeriod) {
  if (!units || employees.isEmpty()) return;
  // The month as the range of stored pay dates its text reads as (none
  // when it reads as no month); a payslip without a unit lies outside the
  // units listed unless the blank unit is among them.
  const std::optional<QString> month = db::jet::DateRangeCondition(
      QStringLiteral("Payslip.Pay_Date"), QStringLiteral("mm-yyyy"), QStringLiteral("="), payPeriod);
  if (!month) return;
  const QString listed = units->isEmpty()
                             ? QStringLiteral("0")
                             : SystemFunction::ChosenCodesCondition(QStringLiteral("Payslip.BU_Code"), *units);
  DBConnection::CompanyConnection().ReadNative(
      "SELECT Payslip.Employee_No, Payslip.PaySlip_No, Payslip.BU_Code FROM Payslip WHERE Payslip.Employee_No IN (" +
          SqlInList(employees) + ") AND " + *month + " AND NOT COALESCE(" + listed +
          ", 0) ORDER BY Payslip.Employee_No, Payslip.PaySlip_No",
      [&](const db::RowView& row) {
        const QString employeeNo = row.Text(0);
        const QString key = ReturnList::NumberKey(employeeNo);
        if (!named_.contains(key)) employees_ << employeeNo;
        Named& named = named_[key];
        named.payslips << ShownValue(row.Text(1));
        const QString unit = row.Text(2).trimmed();
        const QString shown = unit.isEmpty() ? SystemFunction::kBlankCodeShown : ShownValue(unit);
        if (!named.units.contains(shown)) named.units << shown;
      });
}

QString OtherUnitPayslips::MovedOut(const QString& employeeNo) const {
  const auto named = named_.constFind(ReturnList::NumberKey(employeeNo));
  if (named == named_.cend()) return {};
  const bool payslips = named->payslips.size() > 1;
  return QStringLiteral("his %1 %2 of %3 %4 in the %5 %6 now, which the list was not displayed with, so that the "
                        "units listed do not hold his month as the list shows it: tick %6 under Payroll Station and "
                        "press Display to list the month anew, or move the %1 back to a unit listed in the payroll")
      .arg(payslips ? QStringLiteral("payslips") : QStringLiteral("payslip"), Joined(named->payslips), payPeriod_,
           payslips ? QStringLiteral("are") : QStringLiteral("is"),
           named->units.size() > 1 ? QStringLiteral("units") : QStringLiteral("unit"), Joined(named->units));
}

}  // namespace diskfiles
