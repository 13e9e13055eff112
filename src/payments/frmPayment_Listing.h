#pragma once

#include <QString>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TextBox.h"

// The payment listing screen of "Bank Listing (Monthly)" and "Bank Listing
// (Daily)": a batch and a span of pay dates computed into the lines paid out
// of their payslips, saved under a reference "yyyy/MM/NNN", found again,
// updated, deleted and printed. The caption of cmdSave is the screen's mode:
// "&Save" for a new listing, "&Update" for the saved one the reference box
// shows. Its Exit and its unload end the program.
class frmPayment_Listing : public forms::Form {
 public:
  frmPayment_Listing();

  forms::Label lblPayment_Ref_No{this, "lblPayment_Ref_No"};
  forms::TextBox txtPayment_Ref_No{this, "txtPayment_Ref_No"};
  forms::CommandButton cmdPayment_Search{this, "cmdPayment_Search"};
  forms::Label lblDate_Create{this, "lblDate_Create"};
  forms::TextBox txtDate_Create{this, "txtDate_Create"};
  forms::Label lblDescription{this, "lblDescription"};
  forms::TextBox txtDescription{this, "txtDescription"};
  forms::Label lblMandatory_Description{this, "lblMandatory_Description"};
  forms::Label lblPay_Period{this, "lblPay_Period"};
  forms::TextBox txtPay_Date_From{this, "txtPay_Date_From"};
  forms::CommandButton cmdPay_Date_From{this, "cmdPay_Date_From"};
  forms::Label Label1{this, "Label1"};
  forms::TextBox txtPay_Date_To{this, "txtPay_Date_To"};
  forms::CommandButton cmdPay_Date_To{this, "cmdPay_Date_To"};
  forms::Label lblMandatory_Pay_Period{this, "lblMandatory_Pay_Period"};
  forms::Label lblBatch{this, "lblBatch"};
  forms::ComboBox cboBatch{this, "cboBatch"};
  forms::Label lblMandatory_Batch{this, "lblMandatory_Batch"};
  forms::Label lblPerson_In_Charge{this, "lblPerson_In_Charge"};
  forms::ComboBox cboPerson_In_Charge{this, "cboPerson_In_Charge"};
  forms::CommandButton cmdProcess{this, "cmdProcess"};
  forms::ListView ListViewPaymentToDisk{this, "ListViewPaymentToDisk"};
  forms::Label lblTotal{this, "lblTotal"};
  forms::Label lblTotalPayslipAmt{this, "lblTotalPayslipAmt"};
  forms::CommandButton cmdNew{this, "cmdNew"};
  forms::CommandButton cmdSave{this, "cmdSave"};
  forms::CommandButton cmdDelete{this, "cmdDelete"};
  forms::CommandButton cmdPrint{this, "cmdPrint"};
  forms::CommandButton cmdCancel{this, "cmdCancel"};

  // Loads the saved listing into the screen: header, lines and total; Print
  // follows whether it has lines. The mode is the caller's to set.
  void DisplayResult(QString& PaymentRefNo);
  // Clears the screen for a new listing of this month.
  void BackToNormal();
  void AddComboValue();
  // The next free reference of the creation date's month ("dd-MM-yyyy"):
  // one past the greatest number used in that month, at least three digits,
  // a fourth and further digits past 999.
  QString AutomaticNumber(const QString& DateCreated);
  // Replaces the stored lines of the listing with the list's rows.
  void InsertIntoDetails(const QString& refno);
  // Computes the listing of the batch and pay dates into the list.
  void ProcessBankListing();
  void CalculateTotalPayslipAmount();

  void cmdNew_Click();
  void cmdSave_Click();
  void cmdDelete_Click();
  void cmdPrint_Click();
  void cmdPayment_Search_Click();
  void cmdProcess_Click();

 protected:
  void Form_Load() override;
  void Form_Unload(bool& Cancel) override;

 private:
  void Design();
  void DesignList();
  void ConnectFields();
  void ComputeList();
  bool SaveChecksPass();
  void WriteHeader(const QString& reference, bool isNew);
  void EnablePrintByList();
  // The batch and pay dates the list was last computed or loaded for; a
  // save with other values computes the list for them first, so that a
  // listing's lines are always those of its batch and dates.
  struct ListSource {
    bool known = false;
    QString batch, from, to;
  };
  ListSource CurrentSource() const;
  ListSource listSource_;
};
