#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TextBox.h"

// The payment listing screen; so far it holds what the day picker writes
// and its Exit button. Its Exit and its unload end the program.
class frmPayment_Listing : public forms::Form {
 public:
  frmPayment_Listing();

  forms::TextBox txtPayment_Ref_No{this, "txtPayment_Ref_No"};
  forms::TextBox txtDate_Create{this, "txtDate_Create"};
  forms::TextBox txtDescription{this, "txtDescription"};
  forms::TextBox txtPay_Date_From{this, "txtPay_Date_From"};
  forms::TextBox txtPay_Date_To{this, "txtPay_Date_To"};
  forms::ListView ListViewPaymentToDisk{this, "ListViewPaymentToDisk"};
  forms::CommandButton cmdCancel{this, "cmdCancel"};

 protected:
  void Form_Unload(bool& Cancel) override;
};
