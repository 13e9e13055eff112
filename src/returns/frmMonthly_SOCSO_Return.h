#pragma once

#include "returns/MonthlyReturnScreen.h"

// The monthly SOCSO return screen.
class frmMonthly_SOCSO_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_SOCSO_Return();
};
