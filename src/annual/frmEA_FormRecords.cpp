#include <QSet>

#include "annual/EaGeneration.h"
#include "annual/frmEA_Form.h"
#include "diskfiles/EmployeeListText.h"
#include "foundation/DBConnection.h"
#include "foundation/LauncherService.h"
#include "foundation/TrimBlanks.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

namespace {

constexpr int kEmployeeNoColumn = 1;

// The statements group by whether the company pays the tax; older databases
// lack the column. The first column already there ends the step.
const char* const kCompanyPayTaxColumns[] = {
    "ALTER TABLE [Payslip_Employee] ADD COLUMN Company_Pay_Tax TEXT  ",
    "ALTER TABLE [Employee] ADD COLUMN Company_Pay_Tax TEXT  ",
};

QStringList TickedEmployees(const forms::ListView& list) {
  QStringList ticked;
  const forms::ListItemCollection& rows = list.ListItems();
  for (int i = 1; i <= rows.Count(); ++i)
    if (rows(i).Checked()) ticked << rows(i).SubItems(kEmployeeNoColumn);
  return ticked;
}

}  // namespace

void frmEA_Form::GenerateEARecord(QString& EmployeeNotInEAForm) {
  if (SystemFunction::TrimBlanks(EmployeeNotInEAForm).isEmpty()) return;
  const QStringList listed = diskfiles::EmployeeNumbersOf(EmployeeNotInEAForm);
  EmployeeNotInEAForm = " AND Employee.Employee_No IN (" + EmployeeNotInEAForm + ")";

  // Only the listed employees whose row is ticked are written.
  const QSet<QString> listedSet(listed.begin(), listed.end());
  annual::StatementRun run;
  for (const QString& employeeNo : TickedEmployees(ListViewEAForm))
    if (listedSet.contains(employeeNo)) run.employees << employeeNo;
  run.year = txtYear.Text();
  run.taxArea = LauncherService::Current().ComboBoxField1();
  run.taxBorne = cboTax_Borne_By_Employer.Text() == QLatin1String("No") ? "2" : "1";
  annual::ComputeStatements(DBConnection::CompanyConnection(), run);
}

void frmEA_Form::AddField() {
  try {
    for (const char* sql : kCompanyPayTaxColumns) DBConnection::CompanyConnection().Execute(sql);
  } catch (const db::DbError&) {
    // The column is there already.
  }
}

// The older statements' exemptions of the year and tax area; when they sum
// to nothing, the exemption work table is dropped so that it is built
// afresh. The stored action queries that would rebuild it have no
// counterpart in the company database, which keeps only plain queries.
void frmEA_Form::RunUpdateExemption(QString& TaxArea) {
  db::Connection& company = DBConnection::CompanyConnection();
  double exemptions = 0;
  try {
    const db::Recordset sum = company.OpenRecordset(
        "SELECT Sum(EA_Form.Tax_Exemption) AS Tax_ExemptionOfSum FROM EA_Form INNER JOIN Employee ON "
        "EA_Form.Employee_No = Employee.Employee_No WHERE EA_Form.EA_Year = " +
        db::SqlLiteral(txtYear.Text()) + " AND Employee.Tax_Area = " + db::SqlLiteral(TaxArea));
    if (!sum.Eof()) exemptions = sum.Fields(0).toDouble();
  } catch (const db::DbError&) {
    // Passed over: the next step runs.
  }
  if (exemptions > 0) return;
  try {
    company.Execute("DROP TABLE Tax_Exemption_Update");
  } catch (const db::DbError&) {
    // Passed over: there is no work table to drop.
  }
}
