#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// The pay date of the RHB BulkPay file, DDMMYYYY; Confirm hands it to the
// print screen's writer and closes the dialog when the writer is done.
class frmRHB_Pay_Date : public forms::Form {
 public:
  frmRHB_Pay_Date();

  forms::Label lblPayment_Date{this, "lblPayment_Date"};
  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
  forms::CommandButton cmdConfirm{this, "cmdConfirm"};

  void cmdConfirm_Click();
};
