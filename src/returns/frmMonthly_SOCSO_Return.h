#pragma once

#include "platform/forms/TextBox.h"
#include "returns/MonthlyReturnScreen.h"

// The monthly SOCSO return screen.
class frmMonthly_SOCSO_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_SOCSO_Return();

  // The cheque that pays the return, printed on it.
  forms::TextBox txtCheque_No{this, "txtCheque_No"};
};
