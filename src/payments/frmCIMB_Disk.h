#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// The CIMB payment dialog: the payment date and description of the CIMB
// file, which Confirm writes to the desktop for the print screen's bank
// lines; it stays open for another export until Cancel.
class frmCIMB_Disk : public forms::Form {
 public:
  frmCIMB_Disk();

  forms::Label lblPayment_Date{this, "lblPayment_Date"};
  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
  forms::CommandButton cmdPay_Date_From{this, "cmdPay_Date_From"};
  forms::Label lblPaymentDescription{this, "lblPaymentDescription"};
  forms::TextBox txtPaymentDescription{this, "txtPaymentDescription"};
  forms::CommandButton cmdConfirm{this, "cmdConfirm"};
  forms::CommandButton cmdCancel{this, "cmdCancel"};

  void cmdConfirm_Click();

 protected:
  void Form_Load() override;
};
