#include "diskfiles/EpfFormAQueries.h"

#include "diskfiles/CountedShares.h"
#include "diskfiles/EmployeeListText.h"
#include "diskfiles/ListedUnits.h"
#include "diskfiles/SenAmount.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/DBConnection.h"
#include "foundation/SystemGlobals.h"
#include "platform/db/DbError.h"
#include "platform/db/RowView.h"
#include "platform/db/SqlText.h"

namespace EpfFormA {
namespace {

// The payslips of the period of the listed employees in the listed units.
QString Payslips(const QString& payPeriod, const QStringList& employeeNumbers, const diskfiles::ListedUnits& units) {
  return "Format(Payslip.Pay_Date, 'mm-yyyy') = " + db::SqlLiteral(payPeriod) + " AND Payslip.Employee_No IN (" +
         diskfiles::SqlInList(employeeNumbers) + ") " + diskfiles::ListedUnitsCondition(units);
}

// Those of them that carry EPF shares.
QString CountedPayslips(const QString& payPeriod, const QStringList& employeeNumbers,
                        const diskfiles::ListedUnits& units) {
  return "Employee, Payslip WHERE Employee.Employee_No = Payslip.Employee_No AND " +
         Payslips(payPeriod, employeeNumbers, units) + " AND " + diskfiles::kEpfSharesCounted + " ";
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
  std::vector<MemberRow> rows;
  rows.reserve(static_cast<size_t>(employeeNumbers.size()));
  // Every payslip read is of the period, whose text its pay date formats
  // as: the members' rows carry it as handed in. Read row by row, each
  // column by its place; an amount stored as no amount refuses the file,
  // named.
  try {
    DBConnection::CompanyConnection().Read(
        "SELECT Employee.Employee_No, Employee.Employee_Name, EPF_Code, IC_No, stored_sum(Payslip.EESEPF), "
        "stored_sum(Payslip.EEREPF), stored_sum(Payslip.EPF_Base) FROM " +
            CountedPayslips(payPeriod, employeeNumbers, units) +
            "GROUP BY Employee.Employee_No, Employee.Employee_Name, EPF_Code, IC_No ORDER BY Employee.Employee_No",
        [&](const db::RowView& row) {
          rows.push_back({Member{row.Text(0), row.Text(1), row.Text(2), row.Text(3), diskfiles::SenOf(row.Value(5)),
                                 diskfiles::SenOf(row.Value(4)), diskfiles::SenOf(row.Value(6))},
                          payPeriod});
        });
  } catch (const db::DbError& error) {
    diskfiles::ThrowNamingUnread(error, Payslips(payPeriod, employeeNumbers, units), diskfiles::kEpfAmounts,
                                 diskfiles::NoFigureDeclared());
  }
  return rows;
}

}  // namespace EpfFormA
