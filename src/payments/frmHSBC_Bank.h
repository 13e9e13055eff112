#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// The HSBC dialog: the company's HSBC identifiers and debit account, kept
// for the next time, and the payment reference and date of the HSBC file of
// the print screen's ticked lines. The print screen fills every box before
// showing it; it stays open for another export until Exit.
class frmHSBC_Bank : public forms::Form {
 public:
  frmHSBC_Bank();

  forms::Label lblPayment_Date{this, "lblPayment_Date"};
  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
  forms::CommandButton cmdPay_Date_From{this, "cmdPay_Date_From"};
  forms::Label lblHSBC_Connect_Customer_ID{this, "lblHSBC_Connect_Customer_ID"};
  forms::TextBox txtHSBC_Connect_Customer_ID{this, "txtHSBC_Connect_Customer_ID"};
  forms::Label lblHSBCNet_Customer_ID{this, "lblHSBCNet_Customer_ID"};
  forms::TextBox txtHSBCNet_Customer_ID{this, "txtHSBCNet_Customer_ID"};
  forms::Label lblCompany_Bank_Account_No{this, "lblCompany_Bank_Account_No"};
  forms::TextBox txtCompany_Bank_Account_No{this, "txtCompany_Bank_Account_No"};
  forms::Label lblPayment_Refrence{this, "lblPayment_Refrence"};
  forms::TextBox txtPayment_Refrence{this, "txtPayment_Refrence"};
  forms::CommandButton cmdConfirm{this, "cmdConfirm"};
  forms::CommandButton cmdExit{this, "cmdExit"};

  void cmdConfirm_Click();
  // Writes the HSBC file of the ticked lines to the desktop.
  void HSBCBankPayment();
};
