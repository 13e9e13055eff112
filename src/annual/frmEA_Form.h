#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "controls/ComboBox.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"

// The EA/EC statement screen: the statements of one year and tax area,
// listed with a tick each; a clicked row's statement is shown on five tabs,
// corrected and saved back. The launcher presets the year, the tax area, the
// date and the list at the press of its button; the screen keeps the year and
// the tax area in its two locked boxes, and every load, save, Generate, print
// and file of it is theirs, whatever the launcher shows since. The members
// are declared in the screen's tab order.
class frmEA_Form : public forms::Form {
 public:
  frmEA_Form();

  forms::Label lblYear{this, "lblYear"};
  forms::TextBox txtYear{this, "txtYear"};  // locked
  forms::Label lblRemark{this, "lblRemark"};
  forms::TextBox txtRemark{this, "txtRemark"};  // the statement date, "Date"
  forms::Label lblTax_Area{this, "lblTax_Area"};
  forms::TextBox txtTax_Area{this, "txtTax_Area"};  // locked: the tax area listed, "Branch"
  forms::Label lblEmployee_From{this, "lblEmployee_From"};  // hidden
  forms::ComboBox cboEmployee_From{this, "cboEmployee_From"};  // hidden
  forms::Label lblEmployee_To{this, "lblEmployee_To"};  // hidden
  forms::ComboBox cboEmployee_To{this, "cboEmployee_To"};  // hidden
  forms::CheckBox chkOnly_Generate_EAForm_For_Employee_Work_This_Year{
      this, "chkOnly_Generate_EAForm_For_Employee_Work_This_Year"};
  forms::Frame FrameEA_EC{this, "FrameEA_EC"};
  forms::OptionButton optEA{FrameEA_EC, "optEA"};
  forms::OptionButton optEC{FrameEA_EC, "optEC"};
  forms::ListView ListViewEAForm{this, "ListViewEAForm"};
  forms::CommandButton cmdProcess{this, "cmdProcess"};
  forms::TabStrip SSTab1{this, "SSTab1"};

  // Tab "<A>": particulars of the employee.
  forms::Frame Frame4{this, "Frame4"};
  forms::ComboBox cboCategory_Of_Employee{Frame4, "cboCategory_Of_Employee"};
  forms::ComboBox cboTax_Borne_By_Employer{Frame4, "cboTax_Borne_By_Employer"};
  forms::TextBox txtFull_Name{Frame4, "txtFull_Name"};
  forms::TextBox txtJob_Designation{Frame4, "txtJob_Designation"};
  forms::TextBox txtDepartment{Frame4, "txtDepartment"};
  forms::TextBox txtPayroll_No{Frame4, "txtPayroll_No"};
  forms::TextBox txtIC_No{Frame4, "txtIC_No"};
  forms::TextBox txtPAssport_No{Frame4, "txtPAssport_No"};
  forms::TextBox txtEPF_No{Frame4, "txtEPF_No"};
  forms::TextBox txtSocso_No{Frame4, "txtSocso_No"};
  forms::TextBox txtNo_Of_Children{Frame4, "txtNo_Of_Children"};
  forms::TextBox txtDate_Of_Commencement{Frame4, "txtDate_Of_Commencement"};
  forms::TextBox txtDate_Of_Cessation{Frame4, "txtDate_Of_Cessation"};
  forms::TextBox txtEmployee_No{Frame4, "txtEmployee_No"};  // hidden: the loaded statement's employee

  // Tab "<B>": employment income and benefits.
  forms::Frame FrameEA{this, "FrameEA"};
  forms::Label lblGross_Salary_Wages_Leave_Pay{FrameEA, "lblGross_Salary_Wages_Leave_Pay"};
  forms::TextBox txtGross_Salary_Amt{FrameEA, "txtGross_Salary_Amt"};
  forms::TextBox txtFees_Amt{FrameEA, "txtFees_Amt"};
  forms::TextBox txtDetails_Of_Payment{FrameEA, "txtDetails_Of_Payment"};
  forms::TextBox txtGross_Tip_Amt{FrameEA, "txtGross_Tip_Amt"};
  forms::TextBox txtIncome_Tax_Amt{FrameEA, "txtIncome_Tax_Amt"};
  forms::TextBox txtEmployee_Share_Amt{FrameEA, "txtEmployee_Share_Amt"};
  forms::TextBox txtGratuity_Period_From{FrameEA, "txtGratuity_Period_From"};
  forms::TextBox txtGratuity_Period_To{FrameEA, "txtGratuity_Period_To"};
  forms::TextBox txtGratuity_Amt{FrameEA, "txtGratuity_Amt"};
  forms::TextBox txtBenefit_Of_Leave_Passage_For_Travel{FrameEA, "txtBenefit_Of_Leave_Passage_For_Travel"};

  // Tab "<C>": arrears, benefits in kind, accommodation, compensation, pensions.
  forms::Frame Frame1{this, "Frame1"};
  forms::TextBox txtType_Of_Income_A{Frame1, "txtType_Of_Income_A"};
  forms::TextBox txtType_Of_Income_B{Frame1, "txtType_Of_Income_B"};
  forms::TextBox txtType_Of_Income_Amt{Frame1, "txtType_Of_Income_Amt"};
  forms::TextBox txtBenefits{Frame1, "txtBenefits"};
  forms::TextBox txtBenefits_Amt{Frame1, "txtBenefits_Amt"};
  forms::TextBox txtLiving_Address{Frame1, "txtLiving_Address"};
  forms::TextBox txtValue_Of_Living_Amt{Frame1, "txtValue_Of_Living_Amt"};
  forms::TextBox txtRefund_From_Amt{Frame1, "txtRefund_From_Amt"};
  forms::TextBox txtCompensation_Amt{Frame1, "txtCompensation_Amt"};
  forms::TextBox txtPensions_Amt{Frame1, "txtPensions_Amt"};
  forms::TextBox txtAnnuities_Amt{Frame1, "txtAnnuities_Amt"};
  forms::Label lblTotal_Pensions{Frame1, "lblTotal_Pensions"};  // hidden
  forms::TextBox txtTotal_Pensions{Frame1, "txtTotal_Pensions"};  // hidden: carries the loaded total to the save

  // Tab "<D>": deductions and contributions.
  forms::Frame Frame2{this, "Frame2"};
  forms::TextBox txtMonthly_Tax_Amt{Frame2, "txtMonthly_Tax_Amt"};
  forms::TextBox txtCp_38_Amt{Frame2, "txtCp_38_Amt"};
  forms::TextBox txtZakat_Amt{Frame2, "txtZakat_Amt"};
  forms::TextBox txtApproved_Donations{Frame2, "txtApproved_Donations"};
  forms::TextBox txtRelief_Amt{Frame2, "txtRelief_Amt"};
  forms::TextBox txtZakat_Other_Amt{Frame2, "txtZakat_Other_Amt"};
  forms::TextBox txtTotal_Qualifying_Amt{Frame2, "txtTotal_Qualifying_Amt"};
  forms::TextBox txtName_Provident_Fund{Frame2, "txtName_Provident_Fund"};
  forms::TextBox txtAmount_Compulsory{Frame2, "txtAmount_Compulsory"};
  forms::TextBox txtSOCSO_Amt{Frame2, "txtSOCSO_Amt"};
  forms::TextBox txtTax_Exemption_Amt{Frame2, "txtTax_Exemption_Amt"};

  // Tab "<E>": the tax-exempt allowances, their types first.
  forms::Frame FrameE{this, "FrameE"};
  forms::TextBox txtType_Of_Allowance_Exempted_1{FrameE, "txtType_Of_Allowance_Exempted_1"};
  forms::TextBox txtType_Of_Allowance_Exempted_2{FrameE, "txtType_Of_Allowance_Exempted_2"};
  forms::TextBox txtType_Of_Allowance_Exempted_3{FrameE, "txtType_Of_Allowance_Exempted_3"};
  forms::TextBox txtType_Of_Allowance_Exempted_4{FrameE, "txtType_Of_Allowance_Exempted_4"};
  forms::TextBox txtType_Of_Allowance_Exempted_Amount_1{FrameE, "txtType_Of_Allowance_Exempted_Amount_1"};
  forms::TextBox txtType_Of_Allowance_Exempted_Amount_2{FrameE, "txtType_Of_Allowance_Exempted_Amount_2"};
  forms::TextBox txtType_Of_Allowance_Exempted_Amount_3{FrameE, "txtType_Of_Allowance_Exempted_Amount_3"};
  forms::TextBox txtType_Of_Allowance_Exempted_Amount_4{FrameE, "txtType_Of_Allowance_Exempted_Amount_4"};

  // Never shown: arrears of preceding years, neither loaded nor saved.
  forms::Frame Frame3{this, "Frame3"};
  forms::TextBox txtAmount_Of_Contribution{Frame3, "txtAmount_Of_Contribution"};
  forms::Label lblGross_Adjustment{Frame3, "lblGross_Adjustment"};
  forms::TextBox txtGross_Adjustment{Frame3, "txtGross_Adjustment"};
  forms::TextBox txtYear_Of_Which_Paid_1{Frame3, "txtYear_Of_Which_Paid_1"};
  forms::TextBox txtType_Of_Income_1{Frame3, "txtType_Of_Income_1"};
  forms::TextBox txtTotal_Payment_Amt_1{Frame3, "txtTotal_Payment_Amt_1"};
  forms::TextBox txtEPF_Contribution_Amt_1{Frame3, "txtEPF_Contribution_Amt_1"};
  forms::TextBox txtTax_Deduction_Amt_1{Frame3, "txtTax_Deduction_Amt_1"};
  forms::TextBox txtYear_Of_Which_Paid_2{Frame3, "txtYear_Of_Which_Paid_2"};
  forms::TextBox txtType_Of_Income_2{Frame3, "txtType_Of_Income_2"};
  forms::TextBox txtTotal_Payment_Amt_2{Frame3, "txtTotal_Payment_Amt_2"};
  forms::TextBox txtEPF_Contribution_Amt_2{Frame3, "txtEPF_Contribution_Amt_2"};
  forms::TextBox txtTax_Deduction_Amt_2{Frame3, "txtTax_Deduction_Amt_2"};

  Report::ComboBox cboEA_Position{this, "cboEA_Position"};  // hidden; nothing reads it

  forms::CommandButton cmdSave{this, "cmdSave"};
  forms::CommandButton cmdPrint{this, "cmdPrint"};
  forms::CommandButton cmdBorangE{this, "cmdBorangE"};
  forms::CommandButton cmdDisk{this, "cmdDisk"};
  forms::CommandButton cmdCancel{this, "cmdCancel"};

  forms::Menu mnRecordSelect{this, "mnRecordSelect", "RecordSelect"};
  forms::MenuItem mnSelectAll{mnRecordSelect, "mnSelectAll", "Select All"};
  forms::MenuItem mnClearAll{mnRecordSelect, "mnClearAll", "Clear All"};

  // Statement records and their generation (EaGeneration, frmEA_FormRecords, frmEA_FormGenerate).
  // Computes the statements of the listed employees (each number quoted,
  // joined by ", ") that are ticked in the list, for the screen's year and
  // tax area; a blank list does nothing. The list is rewritten
  // into the condition " AND Employee.Employee_No IN (...)". The writes are
  // all or nothing, and a part of the caller's transaction when one is open.
  void GenerateEARecord(QString& EmployeeNotInEAForm);
  // Adds the Company_Pay_Tax columns the computation groups by; silent.
  void AddField();
  // Drops the exemption work table when the older statements hold no
  // exemption of the year and tax area (annual::RunUpdateExemption);
  // nothing calls it.
  void RunUpdateExemption(QString& TaxArea);
  // Generate EA: regenerates the ticked statements, all or nothing.
  void cmdProcess_Click();

  // Dates every statement of the screen's year and tax area.
  void UpdateHeader(const QString& ThisYear, const QString& Remark);
  // Empties the statement boxes before a statement is loaded.
  void BackToNormal();
  // Before the list is filled again for the year and tax area, which the
  // screen then holds: no statement shown (every box back to its design
  // text), no row listed and the list scrolled to its start, the hidden
  // employee lists empty. Save then waits for a row of the new list to be
  // chosen.
  void StartAfresh(const QString& year, const QString& taxArea);
  // Ticks the rows whose employee lies in the hidden employee range.
  void SetSelectedEmployee();

  // Printing: the EA or EC statements and C.P. 8D through the report
  // catalogue, and the Borang E text file (frmEA_FormPrint.cpp).
  void cmdPrint_Click();
  void cmdBorangE_Click();
  void cmdDisk_Click();
  void ConnectPrintButtons();  // the Click handlers of the three
  // The Borang E file's filters: the decimal digits of the employer's tax
  // code and of the employee's tax number, in their order ("" when none);
  // the argument is left as it is.
  QString Return_TaxCode(const QString& Tax_Code) const;
  QString Return_EmployeeTax(const QString& Employee_Tax_Code) const;
  // The user's desktop folder, where the Borang E file goes, without a
  // separator at its end.
  QString sGetDesktop() const;

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& KeyAscii) override;

 private:
  void DesignHeader();
  void DesignTabs();
  void DesignButtons();
  void DesignFieldRules();
  void ShowDesignTexts();
  void ConnectHandlers();
  // A caption beside a field, held by the form for its lifetime.
  forms::Label& AddCaption(forms::Container frame, const QString& caption, double left, double top, double width,
                        int alignment = 0);

  void SSTab1_Click();
  void ListViewEAForm_ColumnClick(forms::ColumnHeader& ColumnHeader);
  void ListViewEAForm_ItemClick(forms::ListItem& Item);
  void ListViewEAForm_MouseDown(int Button, int Shift, double X, double Y);
  void mnSelectAll_Click();
  void mnClearAll_Click();
  void cmdSave_Click();
  void cmdCancel_Click();
  void optEA_Click();
  void optEC_Click();
  void txtRemark_GotFocus();
  void txtRemark_LostFocus();
  void ShowFieldOf(forms::TextBox& box);
  // Whether the boxes hold the statement of the row highlighted in the list.
  bool ShowsHighlightedStatement() const;
  // Why Save has nothing to write: no row chosen, or the chosen row's
  // statement not shown or not stored.
  QString NothingToSave() const;

  std::vector<std::unique_ptr<forms::Label>> captions_;
};
