#include <QSet>

#include "annual/EaGeneration.h"
#include "annual/ExemptionWorkTable.h"
#include "annual/frmEA_Form.h"
#include "diskfiles/EmployeeListText.h"
#include "foundation/DBConnection.h"
#include "foundation/TrimBlanks.h"
#include "platform/db/DbError.h"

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
  run.taxArea = txtTax_Area.Text();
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

void frmEA_Form::RunUpdateExemption(QString& TaxArea) {
  annual::RunUpdateExemption(DBConnection::CompanyConnection(), txtYear.Text(), TaxArea);
}
