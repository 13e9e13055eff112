#pragma once

#include "returns/MonthlyReturnScreen.h"

// The monthly Baitumal fund return screen: a period range, its end locked.
class frmMonthly_BF_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_BF_Return();
  Report::TextBox txtPay_Period_To{this, "txtPay_Period_To"};
};
