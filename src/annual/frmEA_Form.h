#pragma once

#include <QString>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"

// The EA/EC statement screen; so far it holds what the launcher's EA/EC
// hand-over writes and reads, and the Generate hand-over's entry point.
class frmEA_Form : public forms::Form {
 public:
  frmEA_Form();

  forms::TextBox txtYear{this, "txtYear"};      // locked
  forms::TextBox txtRemark{this, "txtRemark"};  // the statement date, "Date"
  forms::TabStrip SSTab1{this, "SSTab1"};
  forms::ListView ListViewEAForm{this, "ListViewEAForm"};
  forms::ListBox cboEmployee_From{this, "cboEmployee_From"};  // hidden
  forms::ListBox cboEmployee_To{this, "cboEmployee_To"};      // hidden

  // Statement records and their generation (EaGeneration, frmEA_FormRecords, frmEA_FormGenerate).
  forms::ComboBox cboTax_Borne_By_Employer{this, "cboTax_Borne_By_Employer"};  // "Yes" / "No"
  forms::CheckBox chkOnly_Generate_EAForm_For_Employee_Work_This_Year{
      this, "chkOnly_Generate_EAForm_For_Employee_Work_This_Year"};
  forms::CommandButton cmdProcess{this, "cmdProcess"};  // "&Generate EA"
  // Computes the statements of the listed employees (each number quoted,
  // joined by ", ") that are ticked in the list, for the year and the
  // launcher's tax area; a blank list does nothing. The list is rewritten
  // into the condition " AND Employee.Employee_No IN (...)". The writes are
  // all or nothing, and a part of the caller's transaction when one is open.
  void GenerateEARecord(QString& EmployeeNotInEAForm);
  // Adds the Company_Pay_Tax columns the computation groups by; silent.
  void AddField();
  // Drops the exemption work table when the older statements hold no
  // exemption of the year and tax area; nothing calls it, and every failing
  // step is passed over.
  void RunUpdateExemption(QString& TaxArea);
  // Generate EA: regenerates the ticked statements, all or nothing.
  void cmdProcess_Click();

 protected:
  void Form_Load() override;
};
