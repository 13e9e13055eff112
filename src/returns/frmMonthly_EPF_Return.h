#pragma once

#include "controls/ComboBox.h"
#include "returns/MonthlyReturnScreen.h"

// The monthly EPF return screen.
class frmMonthly_EPF_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_EPF_Return();
  Report::ComboBox cboReport_Type{this, "cboReport_Type"};
};
