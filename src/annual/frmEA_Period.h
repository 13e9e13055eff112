#pragma once

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

// The EA period chooser: the months of the statement screen's tax year
// within which an employee must have been paid to keep a statement. OK
// hands the first and the last month, "MM-YYYY", back in EAPeriodFrom and
// EAPeriodTo; any other way of closing leaves both empty. A first month
// after the last is refused.
class frmEA_Period : public forms::Form {
 public:
  frmEA_Period();

  forms::Label lblEA_Message{this, "lblEA_Message"};
  forms::Label lblPeriod{this, "lblPeriod"};
  forms::ComboBox cboPeriod_From{this, "cboPeriod_From"};
  forms::Label lblPeriod_To{this, "lblPeriod_To"};
  forms::ComboBox cboPeriod_To{this, "cboPeriod_To"};
  forms::CommandButton cmdOK{this, "cmdOK"};
  forms::CommandButton cmdCancel{this, "cmdCancel"};

  void cboPeriod_From_LostFocus();
  void cboPeriod_To_LostFocus();
  void cmdOK_Click();
  void cmdCancel_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(bool& Cancel) override;

 private:
  bool chosen_ = false;
};
