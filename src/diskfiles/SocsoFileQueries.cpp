#include "diskfiles/SocsoFileQueries.h"

#include "diskfiles/EmployeeListText.h"
#include "diskfiles/SenAmount.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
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
                                      const QStringList& employeeNumbers) {
  if (employeeNumbers.isEmpty()) return {};
  db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.SOCSO_Code, "
      "Sum(Payslip.SOCSO_Base) AS SOCSO_Base, "
      "Sum(Payslip.EESSOCSO) AS EESSOCSO, Sum(Payslip.EERSOCSO) AS EERSOCSO, Sum(Payslip.EESSIP) AS EESSIP, "
      "Sum(Payslip.EERSIP) AS EERSIP FROM Employee, Payslip "
      "WHERE Employee.Employee_No = Payslip.Employee_No AND Format(Payslip.Pay_Date, 'mm-yyyy') = " +
      db::SqlLiteral(payPeriod) + " AND Payslip.Employee_No IN (" + diskfiles::SqlInList(employeeNumbers) +
      ") AND " + CountedShares(contribution) +
      " GROUP BY Employee.Employee_No, Employee.Employee_Name, Employee.IC_No, Employee.SOCSO_Code "
      "ORDER BY Employee.Employee_No");
  std::vector<Employee> employees;
  employees.reserve(static_cast<size_t>(rows.RecordCount()));
  for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
    Employee e;
    e.employeeNo = TextOf(rows.Fields("Employee_No"));
    e.name = TextOf(rows.Fields("Employee_Name"));
    e.socsoNumber = TextOf(rows.Fields("SOCSO_Code"));
    e.icNo = TextOf(rows.Fields("IC_No"));
    e.payPeriod = payPeriod;
    e.wagesSen = diskfiles::SenOf(rows.Fields("SOCSO_Base"));
    e.employerSocsoSen = diskfiles::SenOf(rows.Fields("EERSOCSO"));
    e.employeeSocsoSen = diskfiles::SenOf(rows.Fields("EESSOCSO"));
    e.employerEisSen = diskfiles::SenOf(rows.Fields("EERSIP"));
    e.employeeEisSen = diskfiles::SenOf(rows.Fields("EESSIP"));
    e.socsoTotalSen = TotalSen(rows.Fields("EESSOCSO"), rows.Fields("EERSOCSO"));
    e.eisTotalSen = TotalSen(rows.Fields("EESSIP"), rows.Fields("EERSIP"));
    employees.push_back(e);
  }
  return employees;
}

QSet<QString> MarkedEmployees(const QString& period) {
  const db::Recordset marks = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Employee_No FROM MonthlySOCSODisk WHERE Pay_Period = " + db::SqlLiteral(period));
  QSet<QString> employees;
  for (const db::Recordset::Row& row : marks.Rows()) employees.insert(TextOf(row[0]));
  return employees;
}

}  // namespace SocsoFile
