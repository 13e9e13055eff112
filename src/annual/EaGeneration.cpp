#include "annual/EaGeneration.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <vector>

#include "diskfiles/UnreadAmounts.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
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

// The payslips of the year of the run's employees, over Payslip joined to
// Employee: those the amounts are summed of, of employees whose current tax
// area is the run's ...
QString SummedPayslips(const StatementRun& run) {
  return YearCondition(run.year) + " AND Employee.Tax_Area = " + db::SqlLiteral(run.taxArea) +
         " AND Employee.Employee_No IN (" + db::SqlTextList(run.employees) + ")";
}

// ... and those whose lines the exemption adds up, whatever the area.
QString ExemptPayslips(const StatementRun& run) {
  return YearCondition(run.year) + " AND Payslip.Employee_No IN (" + db::SqlTextList(run.employees) + ")";
}

// The payslip amounts summed, each read by the one reading of a stored
// amount (stored_sum): one stored as text is the figure it reads as.
const QStringList kSummedAmounts = {"Basic",         "Overtime", "Bonus",     "Allowance", "AdjPay",   "LeavePay",
                                    "TaxAfterZakat", "CP38",     "ThisZakat", "EESEPF",    "EESSOCSO", "Others"};

// One row per employee of the tax area with payslips in the year.
QString AmountsSql(const StatementRun& run) {
  return "SELECT Payslip.Employee_No, Employee.Company_Pay_Tax, Employee.M_Status, Employee.Wife_Work, "
         "stored_sum(Payslip.Basic) AS Basic, stored_sum(Payslip.Overtime) AS Overtime, "
         "stored_sum(Payslip.Bonus) AS Bonus, stored_sum(Payslip.[Allowance]) AS [Allowance], "
         "stored_sum(Payslip.AdjPay) AS AdjPay, stored_sum(Payslip.LeavePay) AS LeavePay, "
         "stored_sum(Payslip.TaxAfterZakat) AS MonthlyTaxDeduction, stored_sum(Payslip.CP38) AS CP38, "
         "stored_sum(Payslip.ThisZakat) AS ZakatPaid, Employee.No_Children AS NoOfChildren, "
         "stored_sum(Payslip.EESEPF) AS TotalEPF, stored_sum(Payslip.EESSOCSO) AS TotalSOCSO, "
         "stored_sum(Payslip.Others) AS Others "
         "FROM Payslip, Employee WHERE Payslip.Employee_No = Employee.Employee_No AND " +
         SummedPayslips(run) +
         " GROUP BY Payslip.Employee_No, Employee.Company_Pay_Tax, Employee.M_Status, Employee.Wife_Work, "
         "Employee.No_Children ORDER BY Payslip.Employee_No";
}

// The year's lines of pay codes that are not taxable, bonus lines aside, per
// employee; the tax area plays no part. A line is found by its payslip's
// number: the unary plus keeps the engine from seeking the lines by the
// employee instead, which walks the employee's whole history for each of the
// year's payslips (the comparison itself is the column's, unchanged).
QString ExemptSql(const StatementRun& run) {
  return "SELECT Payslip.Employee_No, stored_sum(Payslip_Details.Amount) AS Exempt "
         "FROM (Payslip_Details INNER JOIN Payslip ON +Payslip_Details.Employee_No = Payslip.Employee_No AND "
         "Payslip_Details.PaySlip_No = Payslip.PaySlip_No) LEFT JOIN tblStatutory ON "
         "Payslip_Details.Details_Type = tblStatutory.Pay_Code AND Payslip_Details.Pay_Type = tblStatutory.Pay_Type "
         "WHERE " +
         ExemptPayslips(run) +
         " AND Payslip_Details.Pay_Type <> 'Bonus Pay' AND Nz(tblStatutory.Pay_Type, '') <> 'Bonus Pay' "
         "AND tblStatutory.TAX = 'NO' GROUP BY Payslip.Employee_No";
}

// Reads the query's rows; a reading that meets an amount of the run's
// payslips or lines stored as no amount fails naming each such amount, so
// that no statement is written of a year added up without it.
db::Recordset ReadNamingUnread(db::Connection& company, const QString& sql, const StatementRun& run) {
  try {
    return company.OpenRecordset(sql);
  } catch (const db::DbError& failure) {
    if (!failure.NotAnAmount()) throw;
    std::vector<diskfiles::UnreadAmount> unread =
        diskfiles::UnreadAmounts(company, SummedPayslips(run), kSummedAmounts);
    const std::vector<diskfiles::UnreadAmount> lines = diskfiles::UnreadLineAmounts(
        company, ExemptPayslips(run), QStringLiteral("Payslip_Details"), QStringLiteral("Details_Type"));
    unread.insert(unread.end(), lines.begin(), lines.end());
    if (unread.empty()) throw;
    throw db::DbError(diskfiles::UnreadAmountsText(
                          unread,
                          QStringLiteral("No statement was computed: an amount of the payroll is stored as no "
                                         "amount, and the year of its employee cannot be added up without it:"),
                          QStringLiteral("press Generate EA")),
                      db::DbError::Cause::NotAnAmount);
  }
}

const char* const kUpdateSql =
    "UPDATE EA_Form_New SET Gross_Salary_Amt = ?1, Bonus_Amt = ?2, Monthly_Tax_Amt = ?3, CP_38_Amt = ?4, "
    "Zakat_Amt = ?5, Number_Of_Children = ?6, Qualifying_Child_Relief_Amt = ?7, Amount_Compulsory_EPF = ?8, "
    "SOCSO_Amt = ?9, Name_Provident_Fund = 'KWSP', Tax_Borne_By_Employee = ?10, Category_Of_Employee = ?11, "
    "Tax_Exempt_Amt = ?12 WHERE Employee_No = ?13 AND EA_Year = ?14 AND TAX_Area = ?15";

QHash<QString, double> ExemptAmounts(db::Connection& company, const StatementRun& run) {
  QHash<QString, double> exempt;
  for (db::Recordset rows = ReadNamingUnread(company, ExemptSql(run), run); !rows.Eof(); rows.MoveNext())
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
  db::Recordset amounts = ReadNamingUnread(company, AmountsSql(run), run);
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
