#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

// The variance report screen; so far it holds what the period picker writes
// and its Exit button. Its Exit and its unload end the program.
class frmVariance_Report : public forms::Form {
 public:
  frmVariance_Report();

  forms::TextBox txtPeriod_From{this, "txtPeriod_From"};
  forms::TextBox txtPeriod_To{this, "txtPeriod_To"};
  forms::TextBox txtCompare_Period_From{this, "txtCompare_Period_From"};
  forms::TextBox txtCompare_Period_To{this, "txtCompare_Period_To"};
  forms::CommandButton cmdExit{this, "cmdExit"};

 protected:
  void Form_Unload(bool& Cancel) override;
};
