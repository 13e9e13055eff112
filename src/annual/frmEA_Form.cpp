#include "annual/frmEA_Form.h"

#include "foundation/DBConnection.h"
#include "platform/db/DbError.h"

namespace {

const char* const kListColumns[] = {"No.",      "Employee No", "Employee Name", "Field1",      "Old IC No.",
                                    "IC No. ",  "Position",    "EPF No.",       "SOCSO NO.",   "Tax No.",
                                    "Passport No.", "DeleteStatus", "Department"};

// The statements carry whether the company pays the tax; older databases
// lack the column. An existing column ends the step.
const char* const kCompanyPayTaxColumns[] = {
    "ALTER TABLE [Payslip_Employee] ADD COLUMN Company_Pay_Tax TEXT  ",
    "ALTER TABLE [Employee] ADD COLUMN Company_Pay_Tax TEXT  ",
};

constexpr int kPassportNoColumn = 11;
constexpr int kPassportNoPosition = 7;

}  // namespace

frmEA_Form::frmEA_Form() : Form("frmEA_Form") {
  txtYear.SetLocked(true);
  SSTab1.Tabs().Add("Details");
  ListViewEAForm.SetCheckboxes(true);
  for (const char* caption : kListColumns) ListViewEAForm.ColumnHeaders().Add(caption);
  cboEmployee_From.SetVisible(false);
  cboEmployee_To.SetVisible(false);
  ConnectPrintButtons();
}

void frmEA_Form::Form_Load() {
  try {
    for (const char* sql : kCompanyPayTaxColumns) DBConnection::CompanyConnection().Execute(sql);
  } catch (const db::DbError&) {
    // The column is there already.
  }
  ListViewEAForm.ColumnHeaders()(kPassportNoColumn).SetPosition(kPassportNoPosition);
  SSTab1.SetSelectedItem(SSTab1.Tabs()(1));
}

void frmEA_Form::GenerateEARecord(QString& EmployeeNotInEAForm) {
  if (EmployeeNotInEAForm.trimmed().isEmpty()) return;
  EmployeeNotInEAForm = " AND Employee.Employee_No IN (" + EmployeeNotInEAForm + ")";
  LastGenerated = EmployeeNotInEAForm;
}
