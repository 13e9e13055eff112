#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/Timer.h"

// A small "please wait" window: once loaded, its bar fills by a sixth each
// second, and when it is full the window goes and the report viewer shows.
class frmProcess : public forms::Form {
 public:
  frmProcess();

  forms::Timer Timer1{this, "Timer1"};
  forms::ProgressBar ProgressBar1{this, "ProgressBar1"};
  forms::Label Label1{this, "Label1"};

  void Timer1_Timer();

 protected:
  void Form_Load() override;
};
