#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TextBox.h"

// The payment listing screen; it holds only what the day picker writes so far.
class frmPayment_Listing : public forms::Form {
 public:
  frmPayment_Listing();

  forms::TextBox txtPay_Date_From{this, "txtPay_Date_From"};
  forms::TextBox txtPay_Date_To{this, "txtPay_Date_To"};
  forms::ListView ListViewPaymentToDisk{this, "ListViewPaymentToDisk"};
};
