#pragma once

#include "controls/ComboBox.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "returns/MonthlyReturnScreen.h"

// The monthly EPF return: per month the employees with EPF contributions,
// their employee's and employer's shares, contribution base, EPF number and
// identity numbers. It prints the return (the report type chooses between
// the return and Borang BBCD), and its Disk button opens the chooser of the
// EPF outputs, whose "Disk File" writes the EPF Form A file through EPF_DISK.
class frmMonthly_EPF_Return : public MonthlyReturnScreen {
 public:
  frmMonthly_EPF_Return();

  // The EPF Form A file of the ticked rows for the period as typed.
  void EPF_DISK();

  Report::ComboBox cboReport_Type{this, "cboReport_Type"};
  forms::Label lblOnlinePaymentDate{this, "lblOnlinePaymentDate"};
  forms::TextBox txtCheque_No{this, "txtCheque_No"};
  forms::CommandButton cmdDisk{this, "cmdDisk"};
  // Hidden: nothing makes these visible.
  forms::CommandButton cmdOnline{this, "cmdOnline"};
  forms::Label lblTrans_Type{this, "lblTrans_Type"};
  forms::ComboBox cboUpload_Type{this, "cboUpload_Type"};
  forms::CheckBox chkConfidential{this, "chkConfidential"};
  // Hidden and never filled: its foreigner filter stays off.
  Report::ComboBox cboForeigner{this, "cboForeigner"};

 protected:
  bool RequiredFieldsGiven() const override;
  // Only the two report types the catalogue prints are asked for.
  void cmdViewReport_Click() override;
  QString ListQuery(const ListClauses& clauses) const override;
  QString ListCondition(const ListClauses& clauses) const override;
  std::vector<ListChoice> ListChoices() const override;
  QStringList ListRow(const db::Recordset& record, RowContext& context) const override;

 private:
  void DesignOwnControls();
  QString ForeignerClause() const;

  void cmdDisk_Click();
  void cmdOnline_Click();
  void cboUpload_Type_LostFocus();
  void txtCheque_No_GotFocus();
  void txtCheque_No_KeyPress(int& KeyAscii);
  void txtCheque_No_LostFocus();
};
