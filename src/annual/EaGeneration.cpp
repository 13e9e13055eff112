#include "annual/EaGeneration.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"
#include "platform/db/SqlTextList.h"

namespace annual {
namespace {

constexpr double kReliefPerChild = 2000;

const char* const kSummedColumns[] = {"Gross_Salary_Amt",      "Bonus_Amt", "Monthly_Tax_Amt", "CP_38_Amt",
                                      "Zakat_Amt",             "Amount_Compulsory_EPF",
                                      "SOCSO_Amt",             "Tax_Exempt_Amt"};
const char* const kStatedColumns[] = {"Number_Of_Children",  "Qualifying_Child_Relief_Amt", "Name_Provident_Fund",
                                      "Tax_Borne_By_Employee", "Category_Of_Employee"};

double Number(const db::Recordset& rows, const char* field) {
  const QVariant value = rows.Fields(field);
  return db::Recordset::IsNull(value) ? 0.0 : value.toDouble();
}

QString YearCondition(const QString& year) { return "Format(Payslip.Pay_Date, 'yyyy') = " + db::SqlLiteral(year); }

// One row per employee of the tax area with payslips in the year.
QString AmountsSql(const StatementRun& run) {
  return "SELECT Payslip.Employee_No, Employee.Company_Pay_Tax, Employee.M_Status, Employee.Wife_Work, "
         "Sum(Payslip.Basic) AS Basic, Sum(Payslip.Overtime) AS Overtime, Sum(Payslip.Bonus) AS Bonus, "
         "Sum(Payslip.[Allowance]) AS [Allowance], Sum(Payslip.AdjPay) AS AdjPay, Sum(Payslip.LeavePay) AS LeavePay, "
         "Sum(Payslip.TaxAfterZakat) AS MonthlyTaxDeduction, Sum(Payslip.CP38) AS CP38, "
         "Sum(Payslip.ThisZakat) AS ZakatPaid, Employee.No_Children AS NoOfChildren, Sum(Payslip.EESEPF) AS TotalEPF, "
         "Sum(Payslip.EESSOCSO) AS TotalSOCSO, Sum(Payslip.Others) AS Others "
         "FROM Payslip, Employee WHERE Payslip.Employee_No = Employee.Employee_No AND " +
         YearCondition(run.year) + " AND Employee.Tax_Area = " + db::SqlLiteral(run.taxArea) +
         " AND Employee.Employee_No IN (" + db::SqlTextList(run.employees) +
         ") GROUP BY Payslip.Employee_No, Employee.Company_Pay_Tax, Employee.M_Status, Employee.Wife_Work, "
         "Employee.No_Children ORDER BY Payslip.Employee_No";
}

// The year's lines of pay codes that are not taxable, bonus lines aside, per
// employee; the tax area plays no part. A line is found by its payslip's
// number: the unary plus keeps the engine from seeking the lines by the
// employee instead, which walks the employee's whole history for each of the
// year's payslips (the comparison itself is the column's, unchanged).
QString ExemptSql(const StatementRun& run) {
  return "SELECT Payslip.Employee_No, Sum(Payslip_Details.Amount) AS Exempt "
         "FROM (Payslip_Details INNER JOIN Payslip ON +Payslip_Details.Employee_No = Payslip.Employee_No AND "
         "Payslip_Details.PaySlip_No = Payslip.PaySlip_No) LEFT JOIN tblStatutory ON "
         "Payslip_Details.Details_Type = tblStatutory.Pay_Code AND Payslip_Details.Pay_Type = tblStatutory.Pay_Type "
         "WHERE " +
         YearCondition(run.year) + " AND Payslip.Employee_No IN (" + db::SqlTextList(run.employees) +
         ") AND Payslip_Details.Pay_Type <> 'Bonus Pay' AND Nz(tblStatutory.Pay_Type, '') <> 'Bonus Pay' "
         "AND tblStatutory.TAX = 'NO' GROUP BY Payslip.Employee_No";
}

const char* const kUpdateSql =
    "UPDATE EA_Form_New SET Gross_Salary_Amt = ?1, Bonus_Amt = ?2, Monthly_Tax_Amt = ?3, CP_38_Amt = ?4, "
    "Zakat_Amt = ?5, Number_Of_Children = ?6, Qualifying_Child_Relief_Amt = ?7, Amount_Compulsory_EPF = ?8, "
    "SOCSO_Amt = ?9, Name_Provident_Fund = 'KWSP', Tax_Borne_By_Employee = ?10, Category_Of_Employee = ?11, "
    "Tax_Exempt_Amt = ?12 WHERE Employee_No = ?13 AND EA_Year = ?14 AND TAX_Area = ?15";

QHash<QString, double> ExemptAmounts(db::Connection& company, const StatementRun& run) {
  QHash<QString, double> exempt;
  for (db::Recordset rows = company.OpenRecordset(ExemptSql(run)); !rows.Eof(); rows.MoveNext())
    exempt.insert(rows.Fields("Employee_No").toString().toUpper(), Number(rows, "Exempt"));
  return exempt;
}

}  // namespace

QString EmployeeCategory(const QString& maritalStatus, const QVariant& spouseWorks, double children) {
  if (maritalStatus == QLatin1String("S")) return children > 0 ? "3" : "1";
  if (maritalStatus == QLatin1String("M")) return !db::Recordset::IsNull(spouseWorks) && spouseWorks.toBool() ? "3" : "2";
  return "3";
}

std::span<const char* const> ComputedColumns() {
  static const std::vector<const char*> columns = [] {
    std::vector<const char*> all(std::begin(kSummedColumns), std::end(kSummedColumns));
    all.insert(all.end(), std::begin(kStatedColumns), std::end(kStatedColumns));
    return all;
  }();
  return columns;
}

bool IsComputed(const char* column) {
  for (const char* computed : ComputedColumns())
    if (QLatin1String(column) == QLatin1String(computed)) return true;
  return false;
}

std::span<const char* const> SummedColumns() { return kSummedColumns; }

std::span<const char* const> StatedColumns() { return kStatedColumns; }

double StatementAmount(double sum) { return QString::number(sum, 'g', 15).toDouble(); }

void ComputeStatements(db::Connection& company, const StatementRun& run) {
  if (run.employees.isEmpty()) return;
  db::Recordset amounts = company.OpenRecordset(AmountsSql(run));
  if (amounts.Eof()) return;
  const QHash<QString, double> exemptOf = ExemptAmounts(company, run);
  const QSet<QString> wanted(run.employees.begin(), run.employees.end());

  db::Transaction statements(company);
  const auto update = company.Prepare(kUpdateSql);
  for (; !amounts.Eof(); amounts.MoveNext()) {
    const QString employeeNo = amounts.Fields("Employee_No").toString();
    if (!wanted.contains(employeeNo)) continue;
    const double exempt = std::max(0.0, exemptOf.value(employeeNo.toUpper()));
    const double gross = Number(amounts, "Basic") + Number(amounts, "Overtime") + Number(amounts, "Allowance") +
                         Number(amounts, "AdjPay") + Number(amounts, "LeavePay") + Number(amounts, "Others") - exempt;
    const double children = Number(amounts, "NoOfChildren");
    const QVariant values[] = {StatementAmount(gross),
                               StatementAmount(Number(amounts, "Bonus")),
                               StatementAmount(Number(amounts, "MonthlyTaxDeduction")),
                               StatementAmount(Number(amounts, "CP38")),
                               StatementAmount(Number(amounts, "ZakatPaid")),
                               StatementAmount(children),
                               StatementAmount(children * kReliefPerChild),
                               StatementAmount(Number(amounts, "TotalEPF")),
                               StatementAmount(Number(amounts, "TotalSOCSO")),
                               run.taxBorne,
                               EmployeeCategory(amounts.Fields("M_Status").toString(), amounts.Fields("Wife_Work"),
                                                children),
                               StatementAmount(exempt),
                               employeeNo,
                               run.year,
                               run.taxArea};
    for (int i = 0; i < std::ssize(values); ++i) update->Bind(i + 1, values[i]);
    update->Run();
  }
  statements.Commit();
}

}  // namespace annual
