#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"

// The business-unit summary export screen; so far only its Close button.
// Its Close and its unload end the program.
class frmBusinessUnitSummaryReport : public forms::Form {
 public:
  frmBusinessUnitSummaryReport();

  forms::CommandButton cmdClose{this, "cmdClose"};

 protected:
  void Form_Unload(bool& Cancel) override;
};
