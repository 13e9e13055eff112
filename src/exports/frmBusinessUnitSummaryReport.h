#pragma once

#include "controls/ComboBox.h"
#include "exports/ExportRequest.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"

// The business-unit summary export screen. The clerk chooses up to 160
// fields (or loads a saved profile of them), the pay dates, business units,
// employees, projects and pay mode, and exports the payslip (or employee)
// rows with their detail lists and employment history into the temporary
// database's work table Employee_Details_Export and result table
// BreltPayrollExport. The launcher opens it in its own place: closing it ends
// the program.
class frmBusinessUnitSummaryReport : public forms::Form {
 public:
  frmBusinessUnitSummaryReport();

  // The most fields the move buttons put into the export list.
  static constexpr int kMostFields = 160;

  // Fills the profile box and shows the first profile's description.
  void AddComboValue();
  // Fills the field lists for the profile in the profile box, the business
  // units (all ticked) and the employees (none ticked).
  void AddListViewValue();

  void cboProfile_LostFocus();
  void cmdMove_Click();
  void cmdMoveAll_Click();
  void cmdMoveBack_Click();
  void cmdMoveBackAll_Click();
  void cmdSaveProfile_Click();
  void cmdExport_Click();
  void cmdClose_Click();

  forms::Label lblProfile{this, "lblProfile"};
  forms::ComboBox cboProfile{this, "cboProfile"};
  forms::TextBox txtProfile_Description{this, "txtProfile_Description"};
  forms::CommandButton cmdSaveProfile{this, "cmdSaveProfile"};
  forms::ListView ListViewField{this, "ListViewField"};
  forms::ListView ListViewFieldExport{this, "ListViewFieldExport"};
  forms::CommandButton cmdMove{this, "cmdMove"};
  forms::CommandButton cmdMoveAll{this, "cmdMoveAll"};
  forms::CommandButton cmdMoveBack{this, "cmdMoveBack"};
  forms::CommandButton cmdMoveBackAll{this, "cmdMoveBackAll"};
  forms::OptionButton optPayslip{this, "optPayslip"};
  forms::OptionButton optEmployee{this, "optEmployee"};
  forms::Label lblPayDateFrom{this, "lblPayDateFrom"};
  forms::TextBox txtPayDateFrom{this, "txtPayDateFrom"};
  forms::Label lblPayDateTo{this, "lblPayDateTo"};
  forms::TextBox txtPayDateTo{this, "txtPayDateTo"};
  Report::ComboBox cboPay_Mode{this, "cboPay_Mode"};
  Report::ComboBox cboProject_From{this, "cboProject_From"};
  Report::ComboBox cboProject_To{this, "cboProject_To"};
  Report::ComboBox cboEmployeeNoFrom{this, "cboEmployeeNoFrom"};
  Report::ComboBox cboEmployeeNoTo{this, "cboEmployeeNoTo"};
  forms::Label Label1{this, "Label1"};
  forms::ListView ListViewBusinessUnit{this, "ListViewBusinessUnit"};
  forms::Label lblEmployeeNo{this, "lblEmployeeNo"};
  forms::ListView ListViewEmployeeNo{this, "ListViewEmployeeNo"};
  forms::CommandButton cmdExport{this, "cmdExport"};
  forms::CommandButton cmdClose{this, "cmdClose"};

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Form_Unload(bool& Cancel) override;

 private:
  void DesignProfileAndFields();
  void DesignFilters();
  void DesignLists();
  void ConnectHandlers();
  void HandlePayDate(forms::TextBox& box);

  // The start-up's steps after the lists: the temporary database reset and
  // opened with a column per allowance type, then the user's pay-mode lock.
  // Each tells the clerk what failed; the screen opens all the same.
  void PrepareTemporaryDatabase();
  void LockPayModeOfUser();

  // The field list refilled with every field, and the profile's fields moved
  // into the export list.
  void FillFieldList();
  void LoadProfileFields();
  // Appends a field row, with its three columns, to a list.
  static void AddFieldRow(forms::ListView& list, const forms::ListItem& row);

  ExportRequest Request() const;
};
