#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// The "ODBC Bank" dialog: the company's name, account and branch at the
// bank, kept for the next time, and the payment date of the bank's file of
// the print screen's ticked lines. The branch is taken in digits alone, as
// the file's header carries it. It stays open for another export until
// Close.
class frmODBC_Bank : public forms::Form {
 public:
  frmODBC_Bank();

  forms::Label lblPayment_Date{this, "lblPayment_Date"};
  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
  forms::CommandButton cmdPay_Date_From{this, "cmdPay_Date_From"};
  forms::Label lblBranch_No{this, "lblBranch_No"};
  forms::TextBox txtBranch_No{this, "txtBranch_No"};
  forms::Label lblBranch_Digits{this, "lblBranch_Digits"};
  forms::Label lblCompany_Name{this, "lblCompany_Name"};
  forms::TextBox txtCompany_Name{this, "txtCompany_Name"};
  forms::Label lblCompany_AC{this, "lblCompany_AC"};
  forms::TextBox txtCompany_AC{this, "txtCompany_AC"};
  forms::CommandButton cmdConfirm{this, "cmdConfirm"};
  forms::CommandButton cmdClose{this, "cmdClose"};

  void cmdConfirm_Click();

 protected:
  void Form_Load() override;
};
