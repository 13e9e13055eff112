#include "annual/frmEA_Form.h"

namespace {

const char* const kListColumns[] = {"No.",      "Employee No", "Employee Name", "Field1",      "Old IC No.",
                                    "IC No. ",  "Position",    "EPF No.",       "SOCSO NO.",   "Tax No.",
                                    "Passport No.", "DeleteStatus", "Department"};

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
  // Statement generation.
  cboTax_Borne_By_Employer.SetText("No");
  chkOnly_Generate_EAForm_For_Employee_Work_This_Year.SetCaption(
      "Generate EA forms only for employees who are still working in the company");
  cmdProcess.SetCaption("&Generate EA");
  cmdProcess.Click = [this] { cmdProcess_Click(); };
}

void frmEA_Form::Form_Load() {
  AddField();
  ListViewEAForm.ColumnHeaders()(kPassportNoColumn).SetPosition(kPassportNoPosition);
  SSTab1.SetSelectedItem(SSTab1.Tabs()(1));
}
