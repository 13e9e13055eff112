#pragma once

#include "controls/ComboBox.h"
#include "returns/MonthlyReturnScreen.h"

// The monthly tax return screen; closing it only unloads it.
class frmMonthly_Tax_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_Tax_Return();
  Report::ComboBox cboTax_Area{this, "cboTax_Area"};
};
