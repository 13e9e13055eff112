#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

// The "ODBC Bank" payment dialog; it holds only what the day picker writes so far.
class frmODBC_Bank : public forms::Form {
 public:
  frmODBC_Bank();

  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
};
