#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

// The online banking export screen; it holds only what the day picker writes so far.
class frmOnline_Banking : public forms::Form {
 public:
  frmOnline_Banking();

  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
};
