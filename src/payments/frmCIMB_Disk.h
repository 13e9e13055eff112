#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

// The CIMB payment dialog; it holds only what the day picker writes so far.
class frmCIMB_Disk : public forms::Form {
 public:
  frmCIMB_Disk();

  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
};
