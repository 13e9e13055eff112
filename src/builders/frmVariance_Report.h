#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

// The variance report screen; it holds only what the period picker writes so far.
class frmVariance_Report : public forms::Form {
 public:
  frmVariance_Report();

  forms::TextBox txtPeriod_From{this, "txtPeriod_From"};
  forms::TextBox txtPeriod_To{this, "txtPeriod_To"};
  forms::TextBox txtCompare_Period_From{this, "txtCompare_Period_From"};
  forms::TextBox txtCompare_Period_To{this, "txtCompare_Period_To"};
};
