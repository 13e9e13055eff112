#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// Asks for the pay date of the RHB BulkPay file and hands it to the print
// screen's RHB writer; the dialog stays loaded while the file is written,
// since the writer reads the box. Only eight digits of a real DDMMYYYY date
// are handed on, for the bank debits on that day. Cancel, Esc and the close
// box leave without a file, using no running number.
class frmRHB_Pay_Date : public forms::Form {
 public:
  frmRHB_Pay_Date();

  forms::Frame Frame1{this, "Frame1"};
  forms::Label lblPayment_Date{Frame1, "lblPayment_Date"};
  forms::TextBox txtPayment_Date{Frame1, "txtPayment_Date"};
  forms::CommandButton cmdConfirm{Frame1, "cmdConfirm"};
  forms::CommandButton cmdCancel{Frame1, "cmdCancel"};

  void cmdConfirm_Click();
};
