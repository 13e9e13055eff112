#pragma once

#include <QString>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/TextBox.h"

// The editor of one online banking layout: the field rows of a bank file
// format and payment type, listed in output order, added, changed, inserted,
// deleted and moved in the list, and written back whole, renumbered, by
// Save. Nothing is written before Save.
class frmOnline_Banking_File_Format : public forms::Form {
 public:
  frmOnline_Banking_File_Format();

  forms::Label lblFormat_Type{this, "lblFormat_Type"};
  forms::ComboBox cboFormat_Type{this, "cboFormat_Type"};
  forms::Label lblDescription{this, "lblDescription"};
  forms::TextBox txtDescription{this, "txtDescription"};
  forms::Label lblRecord_Link{this, "lblRecord_Link"};
  forms::ComboBox cboRecord_Link{this, "cboRecord_Link"};
  forms::Label lblDefault_Value{this, "lblDefault_Value"};
  forms::ComboBox cboDefault_Value{this, "cboDefault_Value"};
  forms::Label lblRemark{this, "lblRemark"};
  forms::TextBox txtRemark{this, "txtRemark"};
  forms::Label lblLenght{this, "lblLenght"};
  forms::TextBox txtLenght{this, "txtLenght"};
  forms::Label lblField_Type{this, "lblField_Type"};
  forms::ComboBox cboField_Type{this, "cboField_Type"};
  forms::Label lblMandatory{this, "lblMandatory"};
  forms::ComboBox cboMandatory{this, "cboMandatory"};
  forms::Label lblSplitter{this, "lblSplitter"};
  forms::TextBox txtSplitter{this, "txtSplitter"};
  forms::TextBox txtFile_Format{this, "txtFile_Format"};
  forms::TextBox txtPayment_Type{this, "txtPayment_Type"};
  forms::TextBox txtIDD{this, "txtIDD"};
  forms::CommandButton cmdAdd{this, "cmdAdd"};
  forms::ListView ListViewFile_Format{this, "ListViewFile_Format"};
  forms::CommandButton cmdInsert_Row{this, "cmdInsert_Row"};
  forms::CommandButton cmdDelete_Row{this, "cmdDelete_Row"};
  forms::CommandButton cmdMove_Down{this, "cmdMove_Down"};
  forms::CommandButton cmdMove_Up{this, "cmdMove_Up"};
  forms::CommandButton cmdSave{this, "cmdSave"};
  forms::CommandButton cmdExit{this, "cmdExit"};

  // Lists the layout of the file format and payment type, in Sort_ID order,
  // and takes both names as the layout Save writes, also for a layout that
  // has no rows yet. Database errors pass to the caller.
  void DisplayRecord(const QString& FileFormat, const QString& PaymentType);

 protected:
  void Form_Load() override;

 private:
  void DisplayComboValue();
  void UpdateRunningNo();
  void cmdAdd_Click();
  void ListViewFile_Format_Click();
  void ListViewFile_Format_KeyPress(int& KeyAscii);
  void cmdInsert_Row_Click();
  void cmdMove_Click(int offset);
  void cmdSave_Click();
  // Writes the list as the layout, all or nothing.
  void SaveLayout();
  // Empties the fields for a new row.
  void ClearFields();
  void ConnectFields();
};
