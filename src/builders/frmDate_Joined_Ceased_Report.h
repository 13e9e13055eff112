#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

// The date joined/ceased screen; so far it holds the month that the
// launcher's View Report hands over before showing it modally.
class frmDate_Joined_Ceased_Report : public forms::Form {
 public:
  frmDate_Joined_Ceased_Report();

  forms::TextBox txtMonth{this, "txtMonth"};  // "mm-yyyy"
};
