#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"

// The payment-to-disk screen: the payments of a pay-date range, one row per
// payslip, on two tabs ("Payment" and "Tab 1"), each over a list of its own.
// So far it holds what the loader fills and the launcher selects.
class frmPaymentToDisk : public forms::Form {
 public:
  frmPaymentToDisk();

  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
  forms::TabStrip SSTab1{this, "SSTab1"};
  forms::ListView ListViewPaymentToDisk{this, "ListViewPaymentToDisk"};
  forms::ListView ListViewPaymentToDisk2{this, "ListViewPaymentToDisk2"};
  forms::CommandButton cmdSave{this, "cmdSave"};

 private:
  void SSTab1_Click();
};
