#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"

// The home allotment screen; so far only its Cancel button, which ends the
// program. Closing the window only unloads it.
class frmHomeAllotment : public forms::Form {
 public:
  frmHomeAllotment();

  forms::CommandButton cmdCancel{this, "cmdCancel"};
};
