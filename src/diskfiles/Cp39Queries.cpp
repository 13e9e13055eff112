/*
 * Reads from the company database what the CP39 file and its checks need: the employer's
 * income-tax number of an area, the listed employees' tax and CP38 summed over a month, each
 * employee's stored tax area, and the texts that explain why an employee is left out or differs
 * from the list. PeriodEmployees builds one payslip condition and uses it twice: in its query, and
 * in the error it raises when a summed amount cannot be read. ChangedSinceListed compares an
 * Employee read here with his ticked row, using the same figures the detail record writes. Every
 * query goes through DBConnection::CompanyConnection(), and nothing is kept between calls.
 */
#include "diskfiles/Cp39Queries.h"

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
#include "platform/db/RowView.h"
#include "platform/db/SqlText.h"

namespace Cp39 {
namespace {

// A Null field becomes an empty QString, so a stored Null and a stored "" read alike to every
// caller.
QString TextOf(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

}  // namespace

QString EmployerNumberColumn(const QString& taxArea) {
  // Both comparisons are exact, so "kk" or "KL " fall through to the Kuching column.
  if (taxArea == QLatin1String("KK")) return QStringLiteral("Kota_Kinabalu_Tax_Code");
  if (taxArea == QLatin1String("KL")) return QStringLiteral("Kuala_Lumpur_Tax_Code");
  return QStringLiteral("Kuching_Tax_Code");
}

QString EmployerNumber(const QString& taxArea) {
  // The column name is one of three fixed names from EmployerNumberColumn, so only the company id
  // enters the SQL as a literal.
  const QString column = EmployerNumberColumn(taxArea);
  const db::Recordset company = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT " + column + " FROM SA_Company_Profile WHERE Company_Id = " + db::SqlLiteral(SystemFunction::CompanyId));
  if (company.Eof())
    throw diskfiles::DiskFileError(
        QStringLiteral("The company %1 has no company profile.").arg(SystemFunction::CompanyId));
  // Only the first row is read; field 0 is the one column selected.
  return TextOf(company.Fields(0));
}

std::vector<Employee> PeriodEmployees(const QString& payPeriod, const QStringList& employeeNumbers,
                                      const QString& taxArea, const diskfiles::ListedUnits& units,
                                      std::vector<Employee>* withoutTax) {
  // An empty list returns at once without any query, and withoutTax is left untouched.
  if (employeeNumbers.isEmpty()) return {};
  std::vector<Employee> employees;
  employees.reserve(static_cast<size_t>(employeeNumbers.size()));
  // The condition is kept in its own string because it is also handed to ThrowNamingUnread, so an
  // unreadable amount is named against the same payslips; ListedUnitsCondition appends the unit
  // filter last.
  const QString payslips = "Format(Payslip.Pay_Date, 'mm-yyyy') = " + db::SqlLiteral(payPeriod) +
                           " AND Payslip.Employee_No IN (" + diskfiles::SqlInList(employeeNumbers) +
                           ") AND Employee.Tax_Area = " + db::SqlLiteral(taxArea) +
                           diskfiles::ListedUnitsCondition(units);
  // Read row by row, each column by its place; an amount stored as no
  // amount refuses the file and the print, named.
  try {
    // Every non-summed column is grouped, which gives one row per employee; ordering by name and
    // then number keeps the order of employees who share a name fixed.
    DBConnection::CompanyConnection().Read(
        "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.Old_IC_No, Employee.New_IC_No, "
        "Employee.Tax_Code, Employee.Sex, Employee.M_Status, Nationality.Country_Code, Employee.Passport_No, "
        "stored_sum(Payslip.TaxAfterZakat) AS TaxAfterZakat, stored_sum(Payslip.CP38) AS CP38 "
        "FROM (Employee INNER JOIN Payslip ON Employee.Employee_No = Payslip.Employee_No) "
        "LEFT JOIN Nationality ON Nationality.Nationality_Code = Employee.Nationality WHERE " + payslips +
            " GROUP BY Employee.Employee_No, Employee.Employee_Name, Employee.Old_IC_No, Employee.New_IC_No, "
            "Employee.Tax_Code, Employee.Sex, Employee.M_Status, Nationality.Country_Code, Employee.Passport_No "
            "ORDER BY Employee.Employee_Name, Employee.Employee_No",
        [&](const db::RowView& row) {
          Employee e;
          e.employeeNo = row.Text(0);
          e.name = row.Text(1);
          e.oldIcNo = row.Text(2);
          e.newIcNo = row.Text(3);
          e.taxCode = row.Text(4);
          e.sex = row.Text(5);
          e.maritalStatus = row.Text(6);
          e.countryCode = row.Text(7);
          e.passportNo = row.Text(8);
          // Places 9 and 10 must match the SELECT's order, so reordering its columns silently
          // misreads the amounts.
          e.taxSen = diskfiles::SenOf(row.Value(9));
          e.cp38Sen = diskfiles::SenOf(row.Value(10));
          // Only the sum is tested, not each figure. With tax -500 sen and CP38 1000 sen the sum
          // is 500, so the employee is kept here, and DetailRecord later refuses the negative tax.
          // A sum of exactly 0 goes to withoutTax when it is given, and is otherwise dropped.
          if (e.taxSen + e.cp38Sen > 0)
            employees.push_back(std::move(e));
          else if (withoutTax)
            withoutTax->push_back(std::move(e));
        });
  } catch (const db::DbError& error) {
    // The database error is rethrown as one that names both summed columns and the payslip
    // condition used.
    diskfiles::ThrowNamingUnread(error, payslips, {"TaxAfterZakat", "CP38"}, diskfiles::NoFigureDeclared());
  }
  return employees;
}

QString OffersTaxArea(const QString& column) {
  // Nz turns a Null code into '' so that Trim treats it as blank; TaxAreasOf selects this
  // expression as a column and reads it as a bool.
  return column + " IN (SELECT Tax_Area.Tax_Area_Code FROM Tax_Area WHERE Trim(Nz(Tax_Area.Tax_Area_Code, '')) <> '')";
}

QHash<QString, StoredTaxArea> TaxAreasOf(const QStringList& employeeNumbers) {
  QHash<QString, StoredTaxArea> areas;
  if (employeeNumbers.isEmpty()) return areas;
  DBConnection::CompanyConnection().Read(
      "SELECT Employee.Employee_No, Employee.Tax_Area, " + OffersTaxArea(QStringLiteral("Employee.Tax_Area")) +
          " FROM Employee WHERE Employee.Employee_No IN (" + diskfiles::SqlInList(employeeNumbers) + ")",
      [&](const db::RowView& row) {
        // The key is NumberKey, so lookups match numbers the way the database compares them; an
        // employee with no record gets no entry.
        areas.insert(ReturnList::NumberKey(row.Text(0)), {TextOf(row.Value(1)), row.Value(2).toBool()});
      });
  return areas;
}

QString OutsideTaxArea(const QString& taxArea, const StoredTaxArea& stored) {
  const QString onNoList = QStringLiteral(
      "so that no area of the Tax Area list holds the employee on its list, return or CP39 file: give the employee "
      "one of the tax areas that list offers, in the employee's record in the payroll, then press Display");
  // A blank area, trimmed, is tested before `offered`, so a missing area gets the no-area text
  // rather than the not-offered one.
  if (stored.area.trimmed().isEmpty())
    return QStringLiteral("the employee has no tax area in the payroll's employee records, ") + onNoList;
  if (!stored.offered)
    return QStringLiteral("the employee's tax area in the payroll's employee records is %1, which the Tax Area list "
                          "does not offer, %2")
        .arg(diskfiles::QuotedValue(stored.area), onNoList);
  // This text is reached for any offered, non-blank area; the function itself never compares
  // stored.area with taxArea.
  return QStringLiteral("the employee's tax area in the payroll's employee records is %1, not %2, the area listed: "
                        "choose the tax area %1 and press Display, or untick the employee")
      .arg(diskfiles::QuotedValue(stored.area), diskfiles::QuotedValue(taxArea));
}

QString ChangedSinceListed(const diskfiles::TickedRows& shown, const Employee& e, const QString& payPeriod) {
  const forms::ListItem* row = shown.Of(e.employeeNo);
  // With no ticked row there is nothing to compare, and "" reads as unchanged.
  if (!row) return {};
  // IcNumbersOf settles which identity numbers the list shows and whether it shows the passport; a
  // passport it does not show is compared as empty.
  const ReturnList::IcNumbers ic = ReturnList::IcNumbersOf(e.newIcNo, e.oldIcNo);
  using diskfiles::ListedValue;
  // Column 0 holds the name. The agency number is compared with the tax code stripped of dashes
  // and blanks, so "SG 123-45" is compared as "SG12345".
  const ListedValue values[] = {
      ListedValue::Amount(ReturnList::kAmount, diskfiles::AddedSen(e.taxSen, e.cp38Sen)),
      ListedValue::Amount(ReturnList::kMonthlyTax, e.taxSen),
      ListedValue::Amount(ReturnList::kCp38, e.cp38Sen),
      ListedValue::Text(0, e.name),
      ListedValue::Text(ReturnList::kNewIcNo, ic.newIcNo),
      ListedValue::Text(ReturnList::kOldIcNo, ic.oldIcNo),
      ListedValue::Text(ReturnList::kPassportNo, ic.passportShown ? e.passportNo : QString()),
      ListedValue::Text(ReturnList::kCountryCode, e.countryCode),
      ListedValue::Text(ReturnList::kAgencyNo, QString(e.taxCode).remove('-').remove(' '))};
  return diskfiles::ChangedSinceDisplay(diskfiles::ListedReturn::Tax, *row, payPeriod, values);
}

}  // namespace Cp39
