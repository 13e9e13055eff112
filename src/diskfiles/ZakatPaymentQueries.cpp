/*
 * Reads what the zakat payment file declares from the company database: the company's name and
 * each employee's zakat summed over the pay period's payslips. PeriodDetails builds one payslip
 * condition that serves both the grouped query and, when that query fails, ThrowNamingUnread's
 * search. ChangedSinceListed compares a detail with the row the screen displays.
 */
#include "diskfiles/ZakatPaymentQueries.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ListedUnits.h"
#include "diskfiles/ReturnList.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

namespace ZakatPayment {
namespace {

// A null field reads as empty text.
QString TextOf(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

}  // namespace

std::optional<QString> CompanyName() {
  const db::Recordset company = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Company_Name FROM SA_Company_Profile WHERE Company_Id = " + db::SqlLiteral(SystemFunction::CompanyId));
  // Without a profile row the result is nullopt, which CompanyNameOf refuses; a row without a name
  // is refused here.
  if (company.Eof()) return std::nullopt;
  const QVariant name = company.Fields("Company_Name");
  if (db::Recordset::IsNull(name))
    throw diskfiles::DiskFileError(
        QStringLiteral("The company %1 has no name in its company profile.").arg(SystemFunction::CompanyId));
  return name.toString();
}

std::vector<Detail> PeriodDetails(const QString& payPeriod, const QStringList& employeeNumbers,
                                  const diskfiles::ListedUnits& units) {
  // When no employee is ticked, nothing is queried.
  if (employeeNumbers.isEmpty()) return {};
  // The pay date is formatted as mm-yyyy so that it compares with the period text.
  const QString payslips = "Format(Payslip.Pay_Date, 'mm-yyyy') = " + db::SqlLiteral(payPeriod) +
                           " AND Payslip.Employee_No IN (" + diskfiles::SqlInList(employeeNumbers) + ")" +
                           diskfiles::ListedUnitsCondition(units);
  // An amount stored as no amount refuses the file and the print, named.
  db::Recordset rows;
  try {
    // Payslips with zero zakat are left out before the per-employee sum; the rows come ordered by
    // employee number.
    rows = DBConnection::CompanyConnection().OpenRecordset(
        "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.Old_IC_No, Employee.New_IC_No, "
        "stored_sum(Payslip.ThisZakat) AS TotalZakat "
        "FROM Payslip INNER JOIN Employee ON Payslip.Employee_No = Employee.Employee_No "
        "WHERE Payslip.ThisZakat <> 0 AND " + payslips +
        " GROUP BY Employee.Employee_No, Employee.Employee_Name, Employee.Old_IC_No, Employee.New_IC_No "
        "ORDER BY Employee.Employee_No");
  } catch (const db::DbError& error) {
    // Declared noreturn: it either names the stored zakat values that are no amount or throws the
    // failure itself.
    diskfiles::ThrowNamingUnread(error, payslips, diskfiles::kZakatAmounts, diskfiles::NoFigureDeclared());
  }
  std::vector<Detail> details;
  for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
    // zakatSen starts at 0 and is filled below, so that a failed conversion can name the employee.
    Detail detail{TextOf(rows.Fields("Employee_No")), TextOf(rows.Fields("Employee_Name")),
                  TextOf(rows.Fields("Old_IC_No")), TextOf(rows.Fields("New_IC_No")), 0};
    try {
      detail.zakatSen = diskfiles::SenOf(rows.Fields("TotalZakat"));
    } catch (const diskfiles::DiskFileError& error) {
      throw diskfiles::DiskFileError(
          QStringLiteral("The employee %1: %2").arg(diskfiles::ShownValue(detail.employeeNo), error.Text()));
    }
    details.push_back(detail);
  }
  return details;
}

QString ChangedSinceListed(const diskfiles::TickedRows& shown, const Detail& detail, const QString& payPeriod) {
  const forms::ListItem* row = shown.Of(detail.employeeNo);
  // An employee the list does not show has nothing to compare with, so no change is reported.
  if (!row) return {};
  const ReturnList::IcNumbers ic = ReturnList::IcNumbersOf(detail.newIcNo, detail.oldIcNo);
  using diskfiles::ListedValue;
  // The sen total, the name in column 0 and both IC numbers are set against the displayed row; the
  // caller treats non-empty text as a change.
  const ListedValue values[] = {ListedValue::Amount(ReturnList::kAmount, detail.zakatSen),
                                ListedValue::Text(0, detail.employeeName),
                                ListedValue::Text(ReturnList::kNewIcNo, ic.newIcNo),
                                ListedValue::Text(ReturnList::kOldIcNo, ic.oldIcNo)};
  return diskfiles::ChangedSinceDisplay(diskfiles::ListedReturn::Zakat, *row, payPeriod, values);
}

}  // namespace ZakatPayment
