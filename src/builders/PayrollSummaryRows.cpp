#include "builders/PayrollSummaryRows.h"

#include <QStringList>

#include "builders/SenAmountSql.h"
#include "foundation/PayslipTotalsSql.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

namespace PayrollSummaryRows {
namespace {

// The schema name under which the company database is attached.
const QString kCompany = QStringLiteral("company_data");

// The company database attached to the temporary one for as long as it
// lives, so that one statement reads the one and writes the other.
class AttachedCompany {
 public:
  AttachedCompany(db::Connection& temp, const QString& companyDatabase) : temp_(temp) {
    temp_.ExecuteNative("ATTACH DATABASE " + db::SqlLiteral(companyDatabase) + " AS " + kCompany);
  }
  ~AttachedCompany() {
    try {
      temp_.ExecuteNative("DETACH DATABASE " + kCompany);
    } catch (...) {
      // Detaching fails only while a statement still reads it; the
      // connection then keeps it until it closes, which harms nothing.
    }
  }
  AttachedCompany(const AttachedCompany&) = delete;
  AttachedCompany& operator=(const AttachedCompany&) = delete;

 private:
  db::Connection& temp_;
};

// The payslip's amounts the summaries print, each read in whole sen.
const char* const kAmounts[] = {"Basic",   "Overtime", "Allowance", "Bonus",     "LeavePay", "AdjPay",
                                "Others",  "Advance",  "EESEPF",    "EEREPF",    "EESSOCSO", "EERSOCSO",
                                "EESSIP",  "EERSIP",   "BF",        "ThisZakat", "TaxAfterZakat", "CP38",
                                "Deduction"};

// The gross pay, the deductions and the nett pay as the payroll adds them
// up, here of the amounts in whole sen, so that each row's totals are the
// sums of the figures the summaries print beside them, however large.
const QString kGross = PayslipTotalsSql::Sql(PayslipTotalsSql::Total::Gross, QStringLiteral("r"));
const QString kDeductions = PayslipTotalsSql::Sql(PayslipTotalsSql::Total::Deductions, QStringLiteral("r"));
const QString kNett = PayslipTotalsSql::Sql(PayslipTotalsSql::Total::Nett, QStringLiteral("r"));

// The unit and project are the copy's, where a code that holds nothing is
// the blank code, so that the summaries group such payslips with the blank
// code's rather than apart from every unit.
QString StageStatement(const QString& stagingTable, bool inRange) {
  const QString c = kCompany + '.';
  QStringList columns, amounts, staged;
  for (const char* amount : kAmounts) {
    const QString column = '"' + QString::fromLatin1(amount) + '"';
    columns << column;
    // One that holds nothing counts as nothing.
    amounts << "IFNULL(" + SenAmountSql("p." + column, QString::fromLatin1(amount)) + ", 0) AS " + column;
    staged << "r." + column;
  }
  return "INSERT INTO main." + stagingTable +
         " (PaySlip_No, Pay_Date, Pay_Mode, Employee_No, Employee_Name, BU_Code, BU_Description, Project, "
         "Project_Description, Position_Description, " + columns.join(", ") + ", Gross, TotalDeduction, NettPay) "
         "SELECT r.PaySlip_No, r.Pay_Date, r.Pay_Mode, r.Employee_No, r.Employee_Name, r.BU_Code, "
         "r.BU_Description, r.Project, r.Project_Description, r.Position_Description, " +
         staged.join(", ") + ", " + kGross + ", " + kDeductions + ", " + kNett +
         " FROM (SELECT p.PaySlip_No, p.Pay_Date, p.Pay_Mode, p.Employee_No, e.Employee_Name, t.BU_Code, "
         "c.Description AS BU_Description, t.Project, j.Description AS Project_Description, "
         "o.Position_Description, " +
         amounts.join(", ") +
         " FROM main.Payslip t INNER JOIN " + c + "Payslip p ON p.PaySlip_No = t.PaySlip_No "
         "LEFT JOIN " + c + "Employee e ON e.Employee_No = p.Employee_No "
         "LEFT JOIN " + c + "Category c ON c.Category_Code = t.BU_Code "
         "LEFT JOIN " + c + "Project j ON j.Project_Code = t.Project "
         "LEFT JOIN " + c + "\"Position\" o ON o.Position_Code = t.Position_Code "
         + (inRange ? QStringLiteral("WHERE t.Employee_No BETWEEN ? AND ?") : QString()) + ") r";
}

}  // namespace

void Stage(db::Connection& temp, const QString& companyDatabase, const QString& stagingTable,
           const std::optional<EmployeeRange>& employees) {
  AttachedCompany attached(temp, companyDatabase);
  db::Transaction transaction(temp);
  temp.ExecuteNative("DELETE FROM main." + stagingTable);
  temp.ExecuteNative("DELETE FROM main.Report_Payslip_Summary_Temp");
  const auto stage = temp.Prepare(StageStatement(stagingTable, employees.has_value()));
  if (employees) {
    stage->Bind(1, employees->from);
    stage->Bind(2, employees->to);
  }
  stage->Run();
  transaction.Commit();
}

}  // namespace PayrollSummaryRows
