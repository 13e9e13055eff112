#pragma once

#include "returns/MonthlyReturnScreen.h"

// The monthly zakat return screen.
class frmMonthly_Zakat_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_Zakat_Return();
};
