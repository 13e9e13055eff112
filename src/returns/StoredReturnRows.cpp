#include "returns/StoredReturnRows.h"

#include "diskfiles/DiskFileError.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "foundation/DBConnection.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/JetDateRange.h"
#include "platform/db/RowView.h"

#include <optional>

namespace StoredReturnRows {
namespace {

// Numbers are found as the database compares them (ASCII letters in any
// case).
QString Key(const QString& employeeNo) { return ReturnList::NumberKey(employeeNo); }

// The payslips whose shares the return's list sums, as its Display counts
// them.
QString CountedShares(Return kind) {
  return kind == Return::Epf ? QStringLiteral("Payslip.EESEPF + Payslip.EEREPF > 0")
                             : QStringLiteral("Payslip.EESSOCSO + Payslip.EERSOCSO > 0");
}

bool IsAmountColumn(Return kind, int column) {
  return column == ReturnList::kAmount || column == ReturnList::kEmployeeAmount ||
         column == ReturnList::kEmployerAmount || column == ReturnList::kBase ||
         (kind == Return::Socso && column == ReturnList::kEisAmount);
}

qint64 AmountSen(Return kind, const Row& stored, int column) {
  switch (column) {
    case ReturnList::kAmount: return stored.amountSen;
    case ReturnList::kEmployeeAmount: return stored.employeeShareSen;
    case ReturnList::kEmployerAmount: return stored.employerShareSen;
    case ReturnList::kBase: return stored.baseSen;
    default: break;
  }
  return kind == Return::Socso ? stored.eisSen : 0;
}

}  // namespace

Month Month::Read(Return kind, const QString& payPeriod, const QStringList& units,
                  const QStringList& employeeNumbers) {
  Month month;
  if (employeeNumbers.isEmpty()) return month;
  // Native statements: the employees' numbers make a long list that the
  // engine reads as it is, and the month is the range of stored pay dates its
  // text reads as, which the payslips' index on the employee and the date
  // serves (a text that reads as no month is the month of no payslip). The
  // rows are read as they come, each column by its place, a text as it is
  // stored.
  db::Connection& company = DBConnection::CompanyConnection();
  const QString inList = diskfiles::SqlInList(employeeNumbers);
  month.rows_.reserve(employeeNumbers.size());
  ReturnList::NationalityCountries countries;
  company.ReadNative(
      "SELECT Employee_No, Employee_Name, IC_No, New_IC_No, Old_IC_No, Passport_No, Foreign_Workers, Nationality, "
      "EPF_Code, Socso_Code FROM Employee WHERE Employee_No IN (" +
          inList + ")",
      [&](const db::RowView& employee) {
        Row row;
        row.employeeNo = employee.Text(0);
        row.name = employee.Text(1);
        row.identity = ReturnList::IdentityOf({employee.Value(2), employee.Value(3), employee.Value(4),
                                               employee.Value(5), employee.Value(6), employee.Value(7)},
                                              countries);
        row.epfNo = employee.Text(8);
        row.socsoNo = employee.Text(9).remove('-').remove(' ');
        QString key = Key(row.employeeNo);
        month.rows_.insert(std::move(key), std::move(row));
      });
  const std::optional<QString> inMonth = db::jet::DateRangeCondition(
      QStringLiteral("Payslip.Pay_Date"), QStringLiteral("mm-yyyy"), QStringLiteral("="), payPeriod);
  if (!inMonth || month.rows_.isEmpty()) return month;
  const QString sums =
      kind == Return::Epf
          ? QStringLiteral("Sum(Payslip.EESEPF), Sum(Payslip.EEREPF), Sum(Payslip.EPF_Base), 0, 0")
          : QStringLiteral("Sum(Payslip.EESSOCSO), Sum(Payslip.EERSOCSO), Sum(Payslip.SOCSO_Base), "
                           "Sum(Payslip.EESSIP), Sum(Payslip.EERSIP)");
  // The payslips are summed by their employee number as the database
  // compares it; a sum goes to the employee read above whose number the
  // database takes for the same.
  company.ReadNative(
      "SELECT Payslip.Employee_No, " + sums + " FROM Payslip WHERE " + *inMonth + " AND " + CountedShares(kind) +
          (units.isEmpty() ? QString() : " AND " + SystemFunction::ChosenCodesCondition("Payslip.BU_Code", units)) +
          " AND Payslip.Employee_No IN (" + inList + ") GROUP BY Payslip.Employee_No",
      [&](const db::RowView& sum) {
        const QString employeeNo = sum.Text(0);
        const auto found = month.rows_.find(Key(employeeNo));
        if (found == month.rows_.end()) return;
        Row& row = *found;
        const QVariant employeeEis = sum.Value(4), employerEis = sum.Value(5);
        try {
          row.employeeShareSen = diskfiles::SenOf(sum.Value(1));
          row.employerShareSen = diskfiles::SenOf(sum.Value(2));
          row.amountSen = diskfiles::AddedSen(row.employeeShareSen, row.employerShareSen);
          row.baseSen = diskfiles::SenOf(sum.Value(3));
          row.eisSen = diskfiles::SharesSen(employeeEis, employerEis);
        } catch (const diskfiles::DiskFileError& error) {
          throw diskfiles::DiskFileError(
              QStringLiteral("The employee %1: %2").arg(diskfiles::ShownValue(row.employeeNo), error.Text()));
        }
        const auto stored = [](const QVariant& share) {
          return !db::Recordset::IsNull(share) && share.toDouble() != 0;
        };
        row.eisStored = stored(employeeEis) || stored(employerEis);
        row.paid = true;
      });
  return month;
}

const Row* Month::Find(const QString& employeeNo) const {
  const auto found = rows_.constFind(Key(employeeNo));
  return found == rows_.constEnd() ? nullptr : &*found;
}

QString ShownNow(Return kind, const Row& stored, int column) {
  if (IsAmountColumn(kind, column)) return diskfiles::RinggitText(AmountSen(kind, stored, column));
  switch (column) {
    case 0: return stored.name;
    case ReturnList::kEmployeeNo: return stored.employeeNo;
    case ReturnList::kOldIcNo: return stored.identity.oldIcNo;
    case ReturnList::kNewIcNo: return stored.identity.newIcNo;
    case ReturnList::kPassportNo: return stored.identity.passportNo;
    case ReturnList::kMalaysian: return stored.identity.malaysian;
    case ReturnList::kCountryCode: return stored.identity.countryCode;
    case ReturnList::kIcNo: return stored.identity.icNo;
    default: break;
  }
  return column == ReturnList::kAgencyNo && kind == Return::Epf ? stored.epfNo : QString();
}

QString Changed(Return kind, const forms::ListItem& row, const Row* stored, const QString& payPeriod,
                std::initializer_list<int> columns) {
  if (!stored) return diskfiles::NotInEmployeeRecords();
  if (!stored->paid) return diskfiles::NoContributionNow(kind, payPeriod);
  std::vector<diskfiles::ListedValue> values;
  values.reserve(columns.size());
  for (const int column : columns)
    values.push_back(IsAmountColumn(kind, column)
                         ? diskfiles::ListedValue::Amount(column, AmountSen(kind, *stored, column))
                         : diskfiles::ListedValue::Text(column, ShownNow(kind, *stored, column)));
  return diskfiles::ChangedSinceDisplay(kind, row, payPeriod, values);
}

}  // namespace StoredReturnRows
