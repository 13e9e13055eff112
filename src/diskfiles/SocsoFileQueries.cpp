#include "diskfiles/SocsoFileQueries.h"

#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ListedUnits.h"
#include "diskfiles/SenAmount.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/RowView.h"
#include "platform/db/SqlText.h"

namespace SocsoFile {
namespace {

QString TextOf(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

double RinggitOf(const QVariant& value) { return db::Recordset::IsNull(value) ? 0.0 : value.toDouble(); }

// Two shares added as ringgit, then made whole sen, so that two half sen
// make one.
qint64 TotalSen(const QVariant& employeeShare, const QVariant& employerShare) {
  return diskfiles::SenOf(QVariant(RinggitOf(employeeShare) + RinggitOf(employerShare)));
}

QString CountedShares(Contribution contribution) {
  return contribution == Contribution::Socso ? QStringLiteral("Payslip.EESSOCSO + Payslip.EERSOCSO > 0")
                                             : QStringLiteral("Payslip.EESSIP + Payslip.EERSIP > 0");
}

}  // namespace

std::optional<EmployerValues> EmployerOf() {
  const db::Recordset company = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT SOCSO_Code, Company_Registration_Number FROM SA_Company_Profile WHERE Company_Id = " +
      db::SqlLiteral(SystemFunction::CompanyId));
  if (company.Eof()) return std::nullopt;
  return EmployerValues{TextOf(company.Fields("SOCSO_Code")), TextOf(company.Fields("Company_Registration_Number"))};
}

std::vector<Employee> PeriodEmployees(Contribution contribution, const QString& payPeriod,
                                      const QStringList& employeeNumbers, const diskfiles::ListedUnits& units) {
  if (employeeNumbers.isEmpty()) return {};
  std::vector<Employee> employees;
  employees.reserve(static_cast<size_t>(employeeNumbers.size()));
  // Grouped by the employee's key alone, which the employee's index yields
  // in order: the other columns of the employee are one row's.
  DBConnection::CompanyConnection().Read(
      "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.SOCSO_Code, "
      "Sum(Payslip.SOCSO_Base), Sum(Payslip.EESSOCSO), Sum(Payslip.EERSOCSO), Sum(Payslip.EESSIP), "
      "Sum(Payslip.EERSIP) FROM Employee, Payslip "
      "WHERE Employee.Employee_No = Payslip.Employee_No AND Format(Payslip.Pay_Date, 'mm-yyyy') = " +
          db::SqlLiteral(payPeriod) + " AND Payslip.Employee_No IN (" + diskfiles::SqlInList(employeeNumbers) +
          ") AND " + CountedShares(contribution) + diskfiles::ListedUnitsCondition(units) +
          " GROUP BY Employee.Employee_No ORDER BY Employee.Employee_No",
      [&](const db::RowView& row) {
        Employee& e = employees.emplace_back();
        e.employeeNo = row.Text(0);
        e.name = row.Text(1);
        e.icNo = row.Text(2);
        e.socsoNumber = row.Text(3);
        e.payPeriod = payPeriod;
        const QVariant wages = row.Value(4), employeeSocso = row.Value(5), employerSocso = row.Value(6),
                       employeeEis = row.Value(7), employerEis = row.Value(8);
        e.wagesSen = diskfiles::SenOf(wages);
        e.employerSocsoSen = diskfiles::SenOf(employerSocso);
        e.employeeSocsoSen = diskfiles::SenOf(employeeSocso);
        e.employerEisSen = diskfiles::SenOf(employerEis);
        e.employeeEisSen = diskfiles::SenOf(employeeEis);
        e.socsoTotalSen = TotalSen(employeeSocso, employerSocso);
        e.eisTotalSen = TotalSen(employeeEis, employerEis);
      });
  return employees;
}

}  // namespace SocsoFile
