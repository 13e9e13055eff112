#include "diskfiles/SocsoFileQueries.h"

#include "diskfiles/CountedShares.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ListedUnits.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/db/JetDateRange.h"
#include "platform/db/RowView.h"
#include "platform/db/SqlText.h"

namespace SocsoFile {
namespace {

QString TextOf(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

// A sum of the row to the sen, as SenOf reads its value; a number is read
// from the row as it is, without a value in between (thousands of rows,
// seven sums each).
qint64 SumSen(const db::RowView& row, int column) {
  if (const std::optional<double> real = row.Real(column)) return diskfiles::SenOfReal(*real);
  if (const std::optional<qint64> whole = row.Integer(column)) return diskfiles::SenOfWhole(*whole);
  return diskfiles::SenOf(row.Value(column));
}

// A count of the row's payslips.
qint64 CountOf(const db::RowView& row, int column) {
  if (const std::optional<qint64> whole = row.Integer(column)) return *whole;
  return row.Value(column).toLongLong();
}

const QString& kSocsoPayslip = diskfiles::kSocsoSharesCounted;
const QString& kEisPayslip = diskfiles::kEisSharesCounted;

// The sums of the file's payslips, then whether one carries the file's
// contribution, whether one carries SOCSO, and the EIS shares of those that
// do. The SOCSO files read the payslips carrying SOCSO; the EIS file those
// carrying EIS and, for what the SOCSO list shows of him, those carrying
// SOCSO, each sum counting its own payslips.
QString Sums(Contribution contribution) {
  if (contribution == Contribution::Socso)
    return QStringLiteral("stored_sum(Payslip.SOCSO_Base), stored_sum(Payslip.EESSOCSO), "
                          "stored_sum(Payslip.EERSOCSO), stored_sum(Payslip.EESSIP), stored_sum(Payslip.EERSIP), 1, 1, "
                          "stored_sum(Payslip.EESSIP), stored_sum(Payslip.EERSIP)");
  const auto of = [](const QString& payslips, const QString& value) {
    return "stored_sum(CASE WHEN " + payslips + " THEN " + value + " ELSE 0 END)";
  };
  return "0, 0, 0, " + of(kEisPayslip, "Payslip.EESSIP") + ", " + of(kEisPayslip, "Payslip.EERSIP") + ", " +
         of(kEisPayslip, "1") + ", " + of(kSocsoPayslip, "1") + ", " + of(kSocsoPayslip, "Payslip.EESSIP") + ", " +
         of(kSocsoPayslip, "Payslip.EERSIP");
}

QString CountedPayslips(Contribution contribution) {
  return contribution == Contribution::Socso ? kSocsoPayslip : "(" + kSocsoPayslip + " OR " + kEisPayslip + ")";
}

}  // namespace

std::optional<EmployerValues> EmployerOf() {
  const db::Recordset company = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT SOCSO_Code, Company_Registration_Number FROM SA_Company_Profile WHERE Company_Id = " +
      db::SqlLiteral(SystemFunction::CompanyId));
  if (company.Eof()) return std::nullopt;
  return EmployerValues{TextOf(company.Fields("SOCSO_Code")), TextOf(company.Fields("Company_Registration_Number"))};
}

std::vector<FileEmployee> PeriodEmployees(Contribution contribution, const QString& payPeriod,
                                          const QStringList& employeeNumbers, const diskfiles::ListedUnits& units) {
  if (employeeNumbers.isEmpty()) return {};
  // The month is the range of stored pay dates its text reads as, which the
  // payslips' index serves; a text that reads as no month is the month of no
  // payslip.
  const std::optional<QString> inMonth = db::jet::DateRangeCondition(
      QStringLiteral("Payslip.Pay_Date"), QStringLiteral("mm-yyyy"), QStringLiteral("="), payPeriod);
  if (!inMonth) return {};
  std::vector<FileEmployee> employees;
  employees.reserve(static_cast<size_t>(employeeNumbers.size()));
  const QString payslips = *inMonth + " AND Payslip.Employee_No IN (" + diskfiles::SqlInList(employeeNumbers) +
                           ")" + diskfiles::ListedUnitsCondition(units);
  // A native statement, its sums of the payslips each carrying its own
  // share counted by the engine itself. Grouped by the employee's key alone,
  // which the employee's index yields in order: the other columns of the
  // employee are one row's. An amount stored as no amount refuses the file,
  // named.
  try {
    DBConnection::CompanyConnection().ReadNative(
        "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.SOCSO_Code, " +
            Sums(contribution) + " FROM Employee, Payslip WHERE Employee.Employee_No = Payslip.Employee_No AND " +
            payslips + " AND " + CountedPayslips(contribution) +
            " GROUP BY Employee.Employee_No ORDER BY Employee.Employee_No",
        [&](const db::RowView& row) {
          FileEmployee& read = employees.emplace_back();
          Employee& e = read.employee;
          e.employeeNo = row.Text(0);
          e.name = row.Text(1);
          e.icNo = row.Text(2);
          e.socsoNumber = row.Text(3);
          e.payPeriod = payPeriod;
          e.wagesSen = SumSen(row, 4);
          e.employerSocsoSen = SumSen(row, 6);
          e.employeeSocsoSen = SumSen(row, 5);
          e.employerEisSen = SumSen(row, 8);
          e.employeeEisSen = SumSen(row, 7);
          e.socsoTotalSen = diskfiles::AddedSen(e.employeeSocsoSen, e.employerSocsoSen);
          e.eisTotalSen = diskfiles::AddedSen(e.employeeEisSen, e.employerEisSen);
          read.carries = CountOf(row, 9) > 0;
          read.listed = CountOf(row, 10) > 0;
          read.listedEmployeeEisSen = SumSen(row, 11);
          read.listedEmployerEisSen = SumSen(row, 12);
        });
  } catch (const db::DbError& error) {
    diskfiles::ThrowNamingUnread(error, payslips, diskfiles::kSocsoAmounts, diskfiles::NoFigureDeclared());
  }
  return employees;
}

}  // namespace SocsoFile
