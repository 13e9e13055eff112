#pragma once

#include "builders/VarianceChoice.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"

// The employee variance report screen: the present period and the one it is
// compared with, the pay mode, the business units, projects and employees,
// and the fields to report, each with a condition (an amount comparison;
// for the six detail fields also the codes, or GROUP for one row). Print
// builds the report's rows from these choices and shows the report. The
// launcher opens it in its own place: Exit and closing it end the program.
//
// frmVariance_Report.cpp holds the window, start-up, lists, Print and end;
// VarianceFieldList.cpp the field list and its condition editor.
class frmVariance_Report : public forms::Form {
 public:
  frmVariance_Report();

  void AddComboValue();
  void AddListViewValue();
  void CheckListView(bool GetCheck, forms::ListView& GetListViewControl);
  // Ticks exactly the codes of the condition list named in the codes text.
  void CheckPreviousSelectedValue(const QString& ValueInSelectedFieldDescription);
  // The " IN('A1', ...)" codes text of a code query's rows, "" when none.
  static QString InField(const QString& sql);

  // The screen's choices as the variance table reads them.
  VarianceChoice Choice() const;

  void cboPay_Mode_Validate(bool& Cancel);
  void cmdPrint_Click();
  void cmdExit_Click();
  void mnClearAll_Click();
  void mnSelectAll_Click();
  void ListViewSelectField_ItemCheck(forms::ListItem& Item);
  void ListViewSelectField_ItemClick(forms::ListItem& Item);
  void chkGroup_Click();
  void cmdOK_Click();

  forms::ListView ListViewSelectField{this, "ListViewSelectField"};
  forms::Frame FrameSelection{this, "FrameSelection"};
  forms::Label lblPeriod_From{FrameSelection, "lblPeriod_From"};
  forms::TextBox txtPeriod_From{FrameSelection, "txtPeriod_From"};
  forms::CommandButton cmdPeriodFrom{FrameSelection, "cmdPeriodFrom"};
  forms::Label lblPeriod_To{FrameSelection, "lblPeriod_To"};
  forms::TextBox txtPeriod_To{FrameSelection, "txtPeriod_To"};
  forms::CommandButton cmdPeriodTo{FrameSelection, "cmdPeriodTo"};
  forms::Label lblCompare_Period_From{FrameSelection, "lblCompare_Period_From"};
  forms::TextBox txtCompare_Period_From{FrameSelection, "txtCompare_Period_From"};
  forms::CommandButton cmdComparePeriodFrom{FrameSelection, "cmdComparePeriodFrom"};
  forms::Label lblCompare_Period_To{FrameSelection, "lblCompare_Period_To"};
  forms::TextBox txtCompare_Period_To{FrameSelection, "txtCompare_Period_To"};
  forms::CommandButton cmdComparePeriodTo{FrameSelection, "cmdComparePeriodTo"};
  forms::Label lblCompare{FrameSelection, "lblCompare"};
  forms::Label lblPay_Mode{FrameSelection, "lblPay_Mode"};
  forms::ComboBox cboPay_Mode{FrameSelection, "cboPay_Mode"};
  forms::TabStrip SSTabBUProjectEmployee{FrameSelection, "SSTabBUProjectEmployee"};
  forms::ListView ListViewBU{FrameSelection, "ListViewBU"};
  forms::ListView ListViewProject{FrameSelection, "ListViewProject"};
  forms::ListView ListViewEmployeeNo{FrameSelection, "ListViewEmployeeNo"};
  forms::Frame FrameCondition{this, "FrameCondition"};
  forms::Label lblCondition{FrameCondition, "lblCondition"};
  forms::ComboBox cboCondition{FrameCondition, "cboCondition"};
  forms::TextBox txtCondition{FrameCondition, "txtCondition"};
  forms::CheckBox chkGroup{FrameCondition, "chkGroup"};
  forms::CommandButton cmdOK{FrameCondition, "cmdOK"};
  forms::ListView ListViewCondition{FrameCondition, "ListViewCondition"};
  forms::CommandButton cmdPrint{this, "cmdPrint"};
  forms::CommandButton cmdExit{this, "cmdExit"};

  forms::Menu mnPopUp{this, "mnPopUp", "PopUp"};
  forms::MenuItem mnClearAll{mnPopUp, "mnClearAll", "Clear All"};
  forms::MenuItem mnSelectAll{mnPopUp, "mnSelectAll", "Select All"};

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;
  void Form_Unload(bool& Cancel) override;

 private:
  void DesignSelection();
  void DesignFieldList();
  void ConnectHandlers();
  void ConnectFieldList();
  void ShowTab();
  // The editor's layout: the tops of its controls, and whether the code
  // list and the Group box show.
  void LayOutEditor(double labelTop, double operatorTop, double valueTop, double setTop, bool detail);
  void FillFieldList();
  void FillCodeConditions();
  void FillEmployees(const QString& sql, bool ticked);
  forms::ListView* ShownList();
};
