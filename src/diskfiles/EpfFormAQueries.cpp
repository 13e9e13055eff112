#include "diskfiles/EpfFormAQueries.h"

#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ListedUnits.h"
#include "diskfiles/SenAmount.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/SqlText.h"

namespace EpfFormA {
namespace {

// The payslips of the period that carry EPF shares, of the listed employees
// in the listed units.
QString CountedPayslips(const QString& payPeriod, const QStringList& employeeNumbers,
                        const diskfiles::ListedUnits& units) {
  return "Employee, Payslip WHERE Employee.Employee_No = Payslip.Employee_No AND Format(Payslip.Pay_Date, "
         "'mm-yyyy') = " +
         db::SqlLiteral(payPeriod) + " AND Payslip.Employee_No IN (" + diskfiles::SqlInList(employeeNumbers) +
         ") AND (Payslip.EESEPF + Payslip.EEREPF) > 0 " + diskfiles::ListedUnitsCondition(units);
}

QString TextOf(const QVariant& value) { return db::Recordset::IsNull(value) ? QString() : value.toString(); }

}  // namespace

std::optional<QString> EmployerEpfNumber() {
  const db::Recordset company = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Company_Name, Person_In_Charge, EPF_Code FROM SA_Company_Profile WHERE Company_Id = " +
      db::SqlLiteral(SystemFunction::CompanyId));
  if (company.Eof()) return std::nullopt;
  return TextOf(company.Fields("EPF_Code"));
}

Totals TotalsOf(const std::vector<MemberRow>& members) {
  Totals totals;
  for (const MemberRow& row : members) {
    totals.employerShareSen = diskfiles::AddedSen(totals.employerShareSen, row.member.employerShareSen);
    totals.employeeShareSen = diskfiles::AddedSen(totals.employeeShareSen, row.member.employeeShareSen);
  }
  return totals;
}

std::vector<MemberRow> PeriodMembers(const QString& payPeriod, const QStringList& employeeNumbers,
                                     const diskfiles::ListedUnits& units) {
  if (employeeNumbers.isEmpty()) return {};
  db::Recordset members = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Employee.Employee_No, Employee.Employee_Name, Format(Payslip.Pay_Date, 'mm-yyyy') as PayPeriod, "
      "EPF_Code, IC_No, Sum(Payslip.EESEPF) AS EESEPF, Sum(Payslip.EEREPF) AS EEREPF, Sum(EPF_Base) AS EEWages "
      "FROM " +
      CountedPayslips(payPeriod, employeeNumbers, units) +
      "GROUP BY Employee.Employee_No, Employee.Employee_Name, Format(Payslip.Pay_Date, 'mm-yyyy'), EPF_Code, "
      "IC_No ORDER BY Employee.Employee_No");
  std::vector<MemberRow> rows;
  for (members.MoveFirst(); !members.Eof(); members.MoveNext()) {
    Member member{TextOf(members.Fields("Employee_No")),
                  TextOf(members.Fields("Employee_Name")),
                  TextOf(members.Fields("EPF_Code")),
                  TextOf(members.Fields("IC_No")),
                  diskfiles::SenOf(members.Fields("EEREPF")),
                  diskfiles::SenOf(members.Fields("EESEPF")),
                  diskfiles::SenOf(members.Fields("EEWages"))};
    rows.push_back({member, TextOf(members.Fields("PayPeriod"))});
  }
  return rows;
}

}  // namespace EpfFormA
