#include "returns/StoredReturnRows.h"

#include "diskfiles/CountedShares.h"
#include "diskfiles/DiskFileError.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/LeftOutEmployees.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/DBConnection.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/db/DbError.h"
#include "platform/db/JetDateRange.h"
#include "platform/db/RowView.h"

#include <QSet>
#include <QVarLengthArray>
#include <optional>

namespace StoredReturnRows {
namespace {

// Numbers are found as the database compares them (ASCII letters in any
// case).
QString Key(const QString& employeeNo) { return ReturnList::NumberKey(employeeNo); }

// The payslips whose shares the return's list sums, as its Display counts
// them.
QString CountedShares(Return kind) {
  return kind == Return::Epf ? diskfiles::kEpfSharesCounted : diskfiles::kSocsoSharesCounted;
}

bool IsAmountColumn(Return kind, int column) {
  return column == ReturnList::kAmount || column == ReturnList::kEmployeeAmount ||
         column == ReturnList::kEmployerAmount || column == ReturnList::kBase ||
         (kind == Return::Socso && (column == ReturnList::kEisAmount || column == ReturnList::kEmployeeEis ||
                                    column == ReturnList::kEmployerEis));
}

qint64 AmountSen(const Row& stored, int column) {
  switch (column) {
    case ReturnList::kAmount: return stored.amountSen;
    case ReturnList::kEmployeeAmount: return stored.employeeShareSen;
    case ReturnList::kEmployerAmount: return stored.employerShareSen;
    case ReturnList::kBase: return stored.baseSen;
    case ReturnList::kEmployeeEis: return stored.employeeEisSen;
    case ReturnList::kEmployerEis: return stored.employerEisSen;
    default: break;
  }
  return stored.eisSen;
}

// An employee's record, the columns RecordOf reads first, in its order.
const QString kRecordColumns = QStringLiteral(
    "Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.New_IC_No, Employee.Old_IC_No, "
    "Employee.Passport_No, Employee.Foreign_Workers, Employee.Nationality, Employee.EPF_Code, Employee.Socso_Code");
constexpr int kFirstSum = 10;

// The record read from its columns; employeeNo: the first, as read.
Row RecordOf(QString employeeNo, const db::RowView& employee, ReturnList::NationalityCountries& countries) {
  Row row;
  row.employeeNo = std::move(employeeNo);
  row.name = employee.Text(1);
  row.identity = ReturnList::IdentityOf({employee.Text(2), employee.Text(3), employee.Text(4), employee.Text(5),
                                         employee.Value(6), employee.Text(7)},
                                        countries);
  row.epfNo = employee.Text(8);
  row.socsoNo = employee.Text(9).remove('-').remove(' ');
  return row;
}

// The return's sums over an employee's payslips counted: his shares, their
// base and, of the SOCSO return, the EIS shares of the same payslips.
QString Sums(Return kind) {
  return kind == Return::Epf
             ? QStringLiteral("stored_sum(Payslip.EESEPF) AS EmployeeShare, stored_sum(Payslip.EEREPF) AS "
                              "EmployerShare, stored_sum(Payslip.EPF_Base) AS Base")
             : QStringLiteral("stored_sum(Payslip.EESSOCSO) AS EmployeeShare, stored_sum(Payslip.EERSOCSO) AS "
                              "EmployerShare, stored_sum(Payslip.SOCSO_Base) AS Base, stored_sum(Payslip.EESSIP) AS "
                              "EmployeeEis, stored_sum(Payslip.EERSIP) AS EmployerEis");
}

// The same sums read after the record, from kFirstSum.
QString SumColumns(Return kind) {
  return kind == Return::Epf ? QStringLiteral("Sums.EmployeeShare, Sums.EmployerShare, Sums.Base")
                             : QStringLiteral("Sums.EmployeeShare, Sums.EmployerShare, Sums.Base, Sums.EmployeeEis, "
                                              "Sums.EmployerEis");
}

void AddSums(Return kind, const db::RowView& sum, Row& row) {
  try {
    row.employeeShareSen = diskfiles::SenOf(sum.Value(kFirstSum));
    row.employerShareSen = diskfiles::SenOf(sum.Value(kFirstSum + 1));
    row.amountSen = diskfiles::AddedSen(row.employeeShareSen, row.employerShareSen);
    row.baseSen = diskfiles::SenOf(sum.Value(kFirstSum + 2));
    if (kind == Return::Socso) {
      const QVariant employeeEis = sum.Value(kFirstSum + 3), employerEis = sum.Value(kFirstSum + 4);
      row.employeeEisSen = diskfiles::SenOf(employeeEis);
      row.employerEisSen = diskfiles::SenOf(employerEis);
      row.eisSen = diskfiles::AddedSen(row.employeeEisSen, row.employerEisSen);
      const auto stored = [](const QVariant& share) { return !db::Recordset::IsNull(share) && share.toDouble() != 0; };
      row.eisStored = stored(employeeEis) || stored(employerEis);
    }
  } catch (const diskfiles::DiskFileError& error) {
    throw diskfiles::DiskFileError(
        QStringLiteral("The employee %1: %2").arg(diskfiles::ShownValue(row.employeeNo), error.Text()));
  }
  row.paid = true;
}

}  // namespace

Month Month::Read(Return kind, const QString& payPeriod, const QStringList& units,
                  const QStringList& employeeNumbers, bool everyRowListed) {
  Month month;
  if (employeeNumbers.isEmpty()) return month;
  // Native statements, the rows read as they come, each column by its place,
  // a text as it is stored. The month is the range of stored pay dates its
  // text reads as (a text that reads as no month is the month of no
  // payslip). The payslips are summed by their employee number as the
  // database compares it, each sum read with the record of the employee
  // whose number the database takes for the same.
  db::Connection& company = DBConnection::CompanyConnection();
  month.rows_.reserve(employeeNumbers.size());
  ReturnList::NationalityCountries countries;
  const std::optional<QString> inMonth = db::jet::DateRangeCondition(
      QStringLiteral("Payslip.Pay_Date"), QStringLiteral("mm-yyyy"), QStringLiteral("="), payPeriod);
  if (inMonth) {
    // Every row of a list displayed for the month: its employees are those
    // whose payslips of the month carry the shares, read whole by the pay
    // date's index, cheaper than finding each employee's payslips by his
    // number; an employee of the month since added is passed over. Fewer: the
    // list of their numbers, which the engine reads as it is, finds theirs.
    QSet<QString> listed;
    if (everyRowListed) {
      listed.reserve(employeeNumbers.size());
      for (const QString& employeeNo : employeeNumbers) listed.insert(Key(employeeNo));
    }
    const QString payslips =
        *inMonth +
        (units.isEmpty() ? QString() : " AND " + SystemFunction::ChosenCodesCondition("Payslip.BU_Code", units)) +
        (everyRowListed ? QString() : " AND Payslip.Employee_No IN (" + diskfiles::SqlInList(employeeNumbers) + ")");
    // An amount stored as no amount refuses the output, named.
    try {
      company.ReadNative(
          "SELECT " + kRecordColumns + ", " + SumColumns(kind) + " FROM (SELECT Payslip.Employee_No, " + Sums(kind) +
              " FROM Payslip WHERE " + payslips + " AND " + CountedShares(kind) +
              " GROUP BY Payslip.Employee_No) AS Sums INNER JOIN Employee ON Employee.Employee_No = Sums.Employee_No",
          [&](const db::RowView& employee) {
            QString employeeNo = employee.Text(0);
            QString key = Key(employeeNo);
            if (everyRowListed && !listed.contains(key)) return;
            Row row = RecordOf(std::move(employeeNo), employee, countries);
            AddSums(kind, employee, row);
            month.rows_.insert(std::move(key), std::move(row));
          });
    } catch (const db::DbError& error) {
      diskfiles::ThrowNamingUnread(error, payslips,
                                   kind == Return::Epf ? diskfiles::kEpfAmounts : diskfiles::kSocsoAmounts,
                                   diskfiles::NoFigureDeclared());
    }
  }
  // The records of the employees without such a payslip, when there are any.
  QStringList unpaid;
  for (const QString& employeeNo : employeeNumbers)
    if (!month.rows_.contains(Key(employeeNo))) unpaid << employeeNo;
  if (unpaid.isEmpty()) return month;
  company.ReadNative("SELECT " + kRecordColumns + " FROM Employee WHERE Employee.Employee_No IN (" +
                         diskfiles::SqlInList(unpaid) + ")",
                     [&](const db::RowView& employee) {
                       Row row = RecordOf(employee.Text(0), employee, countries);
                       QString key = Key(row.employeeNo);
                       month.rows_.insert(std::move(key), std::move(row));
                     });
  return month;
}

const Row* Month::Find(const QString& employeeNo) const {
  const auto found = rows_.constFind(Key(employeeNo));
  return found == rows_.constEnd() ? nullptr : &*found;
}

QString ShownNow(Return kind, const Row& stored, int column) {
  if (IsAmountColumn(kind, column)) return diskfiles::RinggitText(AmountSen(stored, column));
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
  // A few columns of each of thousands of rows: kept on the stack.
  QVarLengthArray<diskfiles::ListedValue, 8> values;
  values.reserve(static_cast<qsizetype>(columns.size()));
  for (const int column : columns)
    values.push_back(IsAmountColumn(kind, column)
                         ? diskfiles::ListedValue::Amount(column, AmountSen(*stored, column))
                         : diskfiles::ListedValue::Text(column, ShownNow(kind, *stored, column)));
  return diskfiles::ChangedSinceDisplay(kind, row, payPeriod, values);
}

}  // namespace StoredReturnRows
