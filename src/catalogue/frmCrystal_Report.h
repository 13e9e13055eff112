#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

// The report viewer window. Until the report engine arrives it shows a line
// saying that there is no report yet.
class frmCrystal_Report : public forms::Form {
 public:
  frmCrystal_Report();

  forms::Label lblNoReport{this, "lblNoReport"};

 protected:
  void Form_Resize() override;
};
