#pragma once

#include <QString>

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

  // Computes the statements of the listed employees (each number quoted,
  // joined by ", ") that are ticked in the list. The list is rewritten into
  // the condition " AND Employee.Employee_No IN (...)"; a blank list does
  // nothing. The amounts themselves come with the statement computation;
  // until then the condition of the last run is kept in LastGenerated.
  void GenerateEARecord(QString& EmployeeNotInEAForm);
  QString LastGenerated;

  // Printing: the EA or EC statements and C.P. 8D through the report
  // catalogue, and the Borang E text file (frmEA_FormPrint.cpp).
  forms::CommandButton cmdPrint{this, "cmdPrint"};
  forms::CommandButton cmdBorangE{this, "cmdBorangE"};
  forms::CommandButton cmdDisk{this, "cmdDisk"};
  void cmdPrint_Click();
  void cmdBorangE_Click();
  void cmdDisk_Click();
  void ConnectPrintButtons();  // captions and Click handlers of the three

 protected:
  void Form_Load() override;
};
