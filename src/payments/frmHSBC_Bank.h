#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

// The HSBC payment dialog; it holds only what the day picker writes so far.
class frmHSBC_Bank : public forms::Form {
 public:
  frmHSBC_Bank();

  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
};
