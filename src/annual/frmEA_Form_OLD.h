#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "controls/ComboBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"

// The older EA statement screen, on the older statement table EA_Form (one
// row per employee and year, no tax area), laid out by the sections of the
// older form on three tabs. Nothing opens it: an opener presets the year,
// the date and the list, as the launcher does for the current screen. The
// members are declared in the screen's tab order.
class frmEA_Form_OLD : public forms::Form {
 public:
  frmEA_Form_OLD();

  forms::Label lblYear{this, "lblYear"};
  forms::TextBox txtYear{this, "txtYear"};  // locked
  forms::Label lblRemark{this, "lblRemark"};
  forms::TextBox txtRemark{this, "txtRemark"};  // the statement date, "Date"
  forms::ComboBox cboEmployee_From{this, "cboEmployee_From"};  // hidden
  forms::Label lblEmployee_To{this, "lblEmployee_To"};         // hidden
  forms::ComboBox cboEmployee_To{this, "cboEmployee_To"};      // hidden
  forms::TabStrip SSTab1{this, "SSTab1"};

  // "Tab &1": B1 and B2 (a) to (c).
  forms::Frame FramePage1{this, "FramePage1"};
  forms::TextBox txtDetails_Of_Payment{FramePage1, "txtDetails_Of_Payment"};
  forms::TextBox txtB1_3_Amt{FramePage1, "txtB1_3_Amt"};  // hidden
  forms::TextBox txtB1_4_Amt{FramePage1, "txtB1_4_Amt"};
  forms::TextBox txtMotorcars_Actual_Date_Provided{FramePage1, "txtMotorcars_Actual_Date_Provided"};
  forms::TextBox txtB2_A_I_Amt{FramePage1, "txtB2_A_I_Amt"};
  forms::TextBox txtMotorcars_Type{FramePage1, "txtMotorcars_Type"};
  forms::TextBox txtMotorcars_Year{FramePage1, "txtMotorcars_Year"};
  forms::TextBox txtMotorcars_Model{FramePage1, "txtMotorcars_Model"};
  forms::TextBox txtB2_A_II_Amt{FramePage1, "txtB2_A_II_Amt"};
  forms::TextBox txtB2_B_Amt{FramePage1, "txtB2_B_Amt"};
  forms::TextBox txtB2_C_I_Amt{FramePage1, "txtB2_C_I_Amt"};
  forms::TextBox txtB2_C_II_Amt{FramePage1, "txtB2_C_II_Amt"};
  forms::TextBox txtB2_C_III_1_Amt{FramePage1, "txtB2_C_III_1_Amt"};
  forms::TextBox txtB2_C_III_2_Amt{FramePage1, "txtB2_C_III_2_Amt"};
  forms::TextBox txtB2_C_III_3_Amt{FramePage1, "txtB2_C_III_3_Amt"};
  forms::TextBox txtB2_C_III_4_Amt{FramePage1, "txtB2_C_III_4_Amt"};  // hidden
  Report::ComboBox cboEA_Position{FramePage1, "cboEA_Position"};

  // "Tab &2": B2 (d) to (f), B3 to B5, C and E.
  forms::Frame FramePage2{this, "FramePage2"};
  forms::TextBox txtB2_D_Amt{FramePage2, "txtB2_D_Amt"};
  forms::TextBox txtB2_E_Amt{FramePage2, "txtB2_E_Amt"};
  forms::TextBox txtB2_F_Amt{FramePage2, "txtB2_F_Amt"};
  forms::TextBox txtAccomodation_Address{FramePage2, "txtAccomodation_Address"};
  forms::TextBox txtB3_Amt{FramePage2, "txtB3_Amt"};
  forms::TextBox txtB4_Amt{FramePage2, "txtB4_Amt"};
  forms::TextBox txtB5_Amt{FramePage2, "txtB5_Amt"};
  forms::TextBox txtC1_Amt{FramePage2, "txtC1_Amt"};
  forms::TextBox txtC2_Amt{FramePage2, "txtC2_Amt"};
  forms::TextBox txtName_Of_Provident_Fund{FramePage2, "txtName_Of_Provident_Fund"};
  forms::TextBox txtAmount_Of_Contribution{FramePage2, "txtAmount_Of_Contribution"};

  // "Tab &3": the arrears table F row by row, G and the gross adjustment.
  forms::Frame FramePage3{this, "FramePage3"};
  forms::TextBox txtYear_Of_Which_Paid_1{FramePage3, "txtYear_Of_Which_Paid_1"};
  forms::TextBox txtType_Of_Income_1{FramePage3, "txtType_Of_Income_1"};
  forms::TextBox txtTotal_Payment_Amt_1{FramePage3, "txtTotal_Payment_Amt_1"};
  forms::TextBox txtEPF_Contribution_Amt_1{FramePage3, "txtEPF_Contribution_Amt_1"};
  forms::TextBox txtTax_Deduction_Amt_1{FramePage3, "txtTax_Deduction_Amt_1"};
  forms::TextBox txtYear_Of_Which_Paid_2{FramePage3, "txtYear_Of_Which_Paid_2"};
  forms::TextBox txtType_Of_Income_2{FramePage3, "txtType_Of_Income_2"};
  forms::TextBox txtTotal_Payment_Amt_2{FramePage3, "txtTotal_Payment_Amt_2"};
  forms::TextBox txtEPF_Contribution_Amt_2{FramePage3, "txtEPF_Contribution_Amt_2"};
  forms::TextBox txtTax_Deduction_Amt_2{FramePage3, "txtTax_Deduction_Amt_2"};
  forms::TextBox txtTax_Exemption{FramePage3, "txtTax_Exemption"};
  forms::TextBox txtGross_Adjustment{FramePage3, "txtGross_Adjustment"};
  Report::ComboBox cboPerson_In_Charge{FramePage3, "cboPerson_In_Charge"};

  forms::CommandButton cmdPrint{this, "cmdPrint"};
  forms::CommandButton cmdSave{this, "cmdSave"};
  forms::CommandButton cmdCancel{this, "cmdCancel"};
  forms::ListView ListViewEAForm{this, "ListViewEAForm"};

  forms::Menu mnRecordSelect{this, "mnRecordSelect", "RecordSelect"};
  forms::MenuItem mnSelectAll{mnRecordSelect, "mnSelectAll", "Select All"};
  forms::MenuItem mnClearAll{mnRecordSelect, "mnClearAll", "Clear All"};

  // Dates every statement of the year.
  void UpdateHeader(const QString& ThisYear, const QString& Remark);
  // Sets the statement boxes to their cleared texts.
  void BackToNormal();
  // Ticks the rows whose employee lies in the hidden employee range.
  void SetSelectedEmployee();
  // Adds the gross adjustment column to EA_Form once.
  void AddField();
  // Drops the exemption work table when this screen's year holds no
  // exemption for the tax area (annual::RunUpdateExemption); nothing calls
  // it.
  void RunUpdateExemption(QString& TaxArea);

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;

 private:
  void DesignHeader();
  void DesignPages();
  void DesignFieldRules();
  void ConnectHandlers();
  forms::Label& AddCaption(forms::Container page, const QString& caption, double left, double top, double width,
                           int alignment = 0);

  void SSTab1_Click();
  void ListViewEAForm_ColumnClick(forms::ColumnHeader& ColumnHeader);
  void ListViewEAForm_ItemClick(forms::ListItem& Item);
  void ListViewEAForm_MouseDown(int Button, int Shift, double X, double Y);
  void mnSelectAll_Click();
  void mnClearAll_Click();
  void cmdSave_Click();
  void cmdPrint_Click();
  void cmdCancel_Click();
  void cboPerson_In_Charge_LostFocus();
  void txtRemark_GotFocus();
  void txtRemark_LostFocus();
  void ReadPosition(const QString& employeeNo);

  std::vector<std::unique_ptr<forms::Label>> captions_;
  // The employee and year whose statement the boxes hold; empty while none.
  QString loadedEmployee_;
  QString loadedYear_;
};
