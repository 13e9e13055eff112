/*
 * Lays out the EA/EC statement screen and wires its list, tabs and menu. The constructor places
 * the header, the five tab frames and the buttons. It then applies the field table: each box's
 * maximum length, accessible name, right alignment for amounts and counts, and grey locking. It
 * fills each box with its design text and connects the handlers last. Every row is placed through
 * Row, so the tabs line up, and the captions are owned by captions_. Form_Load adds the grouping
 * columns, moves the passport column and shows tab "<A>"; from then on SSTab1_Click shows only the
 * chosen tab's frame.
 */
#include "annual/frmEA_Form.h"

#include "annual/EaStatementFields.h"
#include "foundation/DBConnection.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/SendKeys.h"
#include "platform/db/DbError.h"

namespace {

// The headers and kListColumnWidths are paired by index in DesignHeader's loop, so both arrays
// must keep the same length, 13 each. "Field1", "Old IC No.", "DeleteStatus" and "Department" have
// width 0 and stay hidden.
const char* const kListColumns[] = {"No.",      "Employee No", "Employee Name", "Field1",      "Old IC No.",
                                    "IC No. ",  "Position",    "EPF No.",       "SOCSO NO.",   "Tax No.",
                                    "Passport No.", "DeleteStatus", "Department"};
// Widths in twips; the hidden columns are present with no width. "No." holds
// the tick box and a number of three digits whole.
const double kListColumnWidths[] = {840, 1200, 2600, 0, 0, 1500, 1800, 1200, 1200, 1200, 1300, 0, 0};

// Headers are counted from 1, so header 11 is "Passport No.". Moving it to position 7 shows it
// after "IC No. ", because positions 4 and 5 hold the two zero-width columns.
constexpr int kPassportNoColumn = 11;
constexpr int kPassportNoPosition = 7;
// 13 is Enter's character code. 2 is the right mouse button. The alignments are 1 for right and 2
// for centre. kGrey is the light grey that marks a locked box.
constexpr int kEnterKey = 13;
constexpr int kRightButton = 2;
constexpr int kRightJustify = 1;
constexpr int kCentre = 2;
constexpr long kGrey = 0xC0C0C0;

// The five tabs' frames share one place under the tab strip.
constexpr double kFrameLeft = 240, kFrameTop = 3360, kFrameWidth = 10785, kFrameHeight = 4710;
// Row(n) = 270 + 315·n. For example, Row(13) = 4365, and with a row height of 285 the last row
// ends at 4650, inside the frame height of 4710. A row added below 13 would overflow the frame.
constexpr double kRowHeight = 285, kRowPitch = 315, kFirstRow = 270;
// The amount column ends at 8760 + 1800 = 10560, within the frame width of 10785.
constexpr double kAmountLeft = 8760, kAmountWidth = 1800;

double Row(int row) { return kFirstRow + row * kRowPitch; }

}  // namespace

// The layout runs before DesignFieldRules because the rules fill and lock the boxes that the
// layout has placed. Key preview lets Form_KeyPress see the Enter key whichever box has focus.
frmEA_Form::frmEA_Form() : Form("frmEA_Form") {
  SetCaption("EA Form");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  SetKeyPreview(true);
  Move(0, 0, 11265, 9150);
  DesignHeader();
  DesignTabs();
  DesignButtons();
  DesignFieldRules();
  ConnectHandlers();
  ConnectPrintButtons();
}

forms::Label& frmEA_Form::AddCaption(forms::Container frame, const QString& caption, double left, double top,
                                  double width, int alignment) {
  // The labels are named "Label1", "Label2" and so on from the count already held. Since captions_
  // only grows, each name is unique.
  auto label = std::make_unique<forms::Label>(frame, "Label" + QString::number(captions_.size() + 1));
  label->SetCaption(caption);
  label->SetAlignment(alignment);
  // The caption is dropped by 30 and shortened by 30 so that its text sits level with the text of
  // the box on the same row.
  label->Move(left, top + 30, width, kRowHeight - 30);
  captions_.push_back(std::move(label));
  // The returned reference stays valid as captions_ grows, because the vector moves only the
  // pointers and never the labels. Callers use it to set bold on headings.
  return *captions_.back();
}

void frmEA_Form::DesignHeader() {
  lblYear.SetCaption("&Year");
  lblYear.Move(120, 156, 540, 252);
  txtYear.Move(660, 120, 855, kRowHeight);
  // The year and tax area boxes are locked and greyed like the locked fields of the field table,
  // so the clerk cannot retype them on this screen.
  txtYear.SetLocked(true);
  txtYear.SetBackColor(kGrey);
  lblRemark.SetCaption("Date");
  lblRemark.Move(1680, 156, 480, 252);
  txtRemark.Move(2160, 120, 1215, kRowHeight);
  // The tax area beside the EA/EC choice, named as the launcher names it.
  lblTax_Area.SetCaption("Branch");
  lblTax_Area.Move(3960, 606, 720, 252);
  txtTax_Area.Move(4680, 570, 855, kRowHeight);
  txtTax_Area.SetLocked(true);
  txtTax_Area.SetBackColor(kGrey);
  chkOnly_Generate_EAForm_For_Employee_Work_This_Year.SetCaption(
      "Generate EA forms only for employees who are still working in the company");
  chkOnly_Generate_EAForm_For_Employee_Work_This_Year.Move(3600, 120, 7425, kRowHeight);

  // The employee range is never shown: it lies beyond the right edge.
  lblEmployee_From.SetCaption("Employee No.");
  lblEmployee_To.SetCaption("To");
  lblEmployee_From.Move(11400, 156, 1000, 252);
  cboEmployee_From.Move(12400, 120, 1500, kRowHeight);
  lblEmployee_To.Move(14000, 156, 300, 252);
  cboEmployee_To.Move(14400, 120, 1500, kRowHeight);
  // The employee range exists only for SetSelectedEmployee, which ticks the rows between the two
  // hidden boxes' texts.
  for (forms::Control* hidden : std::initializer_list<forms::Control*>{&lblEmployee_From, &cboEmployee_From,
                                                                       &lblEmployee_To, &cboEmployee_To})
    hidden->SetVisible(false);

  FrameEA_EC.Move(120, 450, 3615, 540);
  optEA.SetCaption("EA Form");
  optEA.Move(240, 195, 1455, 255);
  optEC.SetCaption("EC Form");
  optEC.Move(1920, 195, 1455, 255);
  // EA is chosen on opening, so one of the two options is always set.
  optEA.SetValue(true);

  ListViewEAForm.Move(120, 1080, 9432, 1812);
  ListViewEAForm.SetCheckboxes(true);
  ListViewEAForm.SetFullRowSelect(true);
  ListViewEAForm.SetLabelEdit(forms::lvwManual);
  // Each header takes the width at its own index; a zero width hides a column that still carries
  // data.
  for (std::size_t i = 0; i < std::size(kListColumns); ++i)
    ListViewEAForm.ColumnHeaders().Add(kListColumns[i]).SetWidth(kListColumnWidths[i]);
  cmdProcess.SetCaption("&Generate EA");
  // The Generate button is as tall as the list and sits beside it.
  cmdProcess.Move(9672, 1080, 1455, 1812);

  cboEA_Position.SetLabelName("EA Position");
  cboEA_Position.SetLabelWidth(1200);
  cboEA_Position.SetCombo(true);
  cboEA_Position.SetSQL("SELECT [POSITION].POSITION_DESCRIPTION FROM [POSITION] ORDER BY "
                        "[POSITION].POSITION_DESCRIPTION;");
  cboEA_Position.SetColumnWidths("6300;");
  cboEA_Position.SetListWidth("6500");
  cboEA_Position.Move(11400, 600, 5000, kRowHeight);
  // The position box is hidden and lies beyond the right edge like the employee range.
  cboEA_Position.SetVisible(false);
}

void frmEA_Form::DesignTabs() {
  SSTab1.Move(120, 3000, 11025, 5100);
  // The tabs are added in this order, so Tabs()(1) is "<A>" and index n shows the nth frame of
  // SSTab1_Click's list.
  for (const char* caption : {"<A>", "<B>", "<C>", "<D>", "<E>"}) SSTab1.Tabs().Add(caption);
  // These frames must stay in the same order as in SSTab1_Click, or a tab would show another tab's
  // frame.
  for (forms::Frame* frame : {&Frame4, &FrameEA, &Frame1, &Frame2, &FrameE})
    frame->Move(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight);
  // Frame3 is placed at a top of 9400, below the form's height of 9150, and is also hidden.
  Frame3.Move(kFrameLeft, 9400, kFrameWidth, kFrameHeight);
  Frame3.SetVisible(false);

  // "<A>"
  Frame4.SetCaption("PARTICULARS OF EMPLOYEE");
  const double boxLeft = 4560;
  // The category's texts are long: its box takes the whole width.
  AddCaption(Frame4, "Category Of Employee", 240, Row(0), 2000);
  cboCategory_Of_Employee.Move(2280, Row(0), 8280, kRowHeight);
  AddCaption(Frame4, "Tax Borne By Employer", 240, Row(1), 4200);
  cboTax_Borne_By_Employer.Move(boxLeft, Row(1), 1500, kRowHeight);
  cboCategory_Of_Employee.SetAccessibleName("Category Of Employee");
  cboTax_Borne_By_Employer.SetAccessibleName("Tax Borne By Employer");
  const std::pair<forms::TextBox*, const char*> particulars[] = {
      {&txtFull_Name, "1. Full Name of Employee/Pensioner (Mr./Miss/Madam)"},
      {&txtJob_Designation, "2. Job Designation"},
      {&txtDepartment, "Department"},
      {&txtPayroll_No, "3. Staff No./Payroll No."},
      {&txtIC_No, "4. New I.C. No."},
      {&txtPAssport_No, "5. Passport No."},
      {&txtEPF_No, "6. EPF No."},
      {&txtSocso_No, "7. SOCSO No."},
      {&txtNo_Of_Children, "8. Number Of Children Qualified For Tax Relief"}};
  // The particulars start at row 2, under the category and tax-borne rows. Rows 2 to 4 (name,
  // designation, department) get boxes 6000 wide and the rest 2400. The nine entries fill rows 2
  // to 10, which leaves row 11 for item 9.
  int row = 2;
  for (const auto& [box, caption] : particulars) {
    AddCaption(Frame4, caption, 240, Row(row), 4200);
    box->Move(boxLeft, Row(row), row <= 4 ? 6000 : 2400, kRowHeight);
    ++row;
  }
  // This narrows the children box after the loop has given it 2400.
  txtNo_Of_Children.SetWidth(700);
  AddCaption(Frame4, "9. If the period of employment is less then a year, please state :", 240, Row(11), 6000);
  AddCaption(Frame4, "(a) Date of commencement", 600, Row(12), 3840);
  txtDate_Of_Commencement.Move(boxLeft, Row(12), 1335, kRowHeight);
  AddCaption(Frame4, "(dd-mm-yyyy)", boxLeft + 1455, Row(12), 1200);
  AddCaption(Frame4, "(b) Date of cessation", 600, Row(13), 3840);
  txtDate_Of_Cessation.Move(boxLeft, Row(13), 1335, kRowHeight);
  AddCaption(Frame4, "(dd-mm-yyyy)", boxLeft + 1455, Row(13), 1200);
  // The hidden employee number shares row 13 with the cessation date, to the right of its format
  // caption.
  txtEmployee_No.Move(9000, Row(13), 1500, kRowHeight);
  txtEmployee_No.SetVisible(false);

  // "<B>"
  FrameEA.SetCaption("EMPLOYMENT ICOME, BENEFITS AND LIVING ACCOMMODATION    (Excluding Tax Exempt Allowances/ "
                     "Perquisites/ Gifts/ Benefits)");
  // The label width is 8760 − 360 = 8400, so a label starting at 240 ends at 8640, 120 before the
  // amount column.
  const double labelWidth = kAmountLeft - 360;
  AddCaption(FrameEA, "RM", kAmountLeft, Row(0), kAmountWidth, kCentre);
  lblGross_Salary_Wages_Leave_Pay.SetCaption("-  Gross salary, wages or leave pay (including overtime pay)");
  lblGross_Salary_Wages_Leave_Pay.Move(240, Row(1) + 30, labelWidth, kRowHeight - 30);
  txtGross_Salary_Amt.Move(kAmountLeft, Row(1), kAmountWidth, kRowHeight);
  AddCaption(FrameEA, "-  Fees (including director fees), commission or bonus", 240, Row(2), labelWidth);
  txtFees_Amt.Move(kAmountLeft, Row(2), kAmountWidth, kRowHeight);
  AddCaption(FrameEA, "-  Gross tips, perquisites, awards/rewards or other allowances (Details of payment :", 240,
          Row(3), labelWidth);
  txtDetails_Of_Payment.Move(600, Row(4), 7800, kRowHeight);
  AddCaption(FrameEA, ")", 8460, Row(4), 200);
  txtGross_Tip_Amt.Move(kAmountLeft, Row(4), kAmountWidth, kRowHeight);
  AddCaption(FrameEA, "-  Income tax borne by the employer in respect of his employee", 240, Row(5), labelWidth);
  txtIncome_Tax_Amt.Move(kAmountLeft, Row(5), kAmountWidth, kRowHeight);
  AddCaption(FrameEA, "-  Employee Share Option Scheme (ESOS) benefit", 240, Row(6), labelWidth);
  txtEmployee_Share_Amt.Move(kAmountLeft, Row(6), kAmountWidth, kRowHeight);
  AddCaption(FrameEA, "-  Gratuity for the period from", 240, Row(7), 2400);
  txtGratuity_Period_From.Move(2700, Row(7), 2200, kRowHeight);
  AddCaption(FrameEA, "to", 5000, Row(7), 300, kCentre);
  txtGratuity_Period_To.Move(5400, Row(7), 2200, kRowHeight);
  txtGratuity_Amt.Move(kAmountLeft, Row(7), kAmountWidth, kRowHeight);
  AddCaption(FrameEA, "-  Benefit of Leave Passage for Travel (if applicable)", 240, Row(8), labelWidth);
  txtBenefit_Of_Leave_Passage_For_Travel.Move(kAmountLeft, Row(8), kAmountWidth, kRowHeight);

  // "<C>"
  const double textLeft = 5300, textWidth = kAmountLeft - textLeft - 120;
  // The texts run from 5300 with width 8760 − 5300 − 120 = 3340, stopping 120 short of the amount
  // column.
  AddCaption(Frame1, "2.  Details of arrears and others for preceding years paid in the current year", 240, Row(0),
          labelWidth);
  AddCaption(Frame1, "Type of income          (a)", 600, Row(1), 3840);
  txtType_Of_Income_A.Move(textLeft, Row(1), textWidth, kRowHeight);
  AddCaption(Frame1, "                                         (b)", 600, Row(2), 3840);
  txtType_Of_Income_B.Move(textLeft, Row(2), textWidth, kRowHeight);
  // Both arrears types share the one amount, which sits on the row of (b).
  txtType_Of_Income_Amt.Move(kAmountLeft, Row(2), kAmountWidth, kRowHeight);
  AddCaption(Frame1, "3.  Benefits-in-kind                                                        (Specify:)", 240,
          Row(3), 5000);
  txtBenefits.Move(textLeft, Row(3), textWidth, kRowHeight);
  txtBenefits_Amt.Move(kAmountLeft, Row(3), kAmountWidth, kRowHeight);
  AddCaption(Frame1, "4. Value of Living Accommodation provided    (Address:)", 240, Row(4), 5000);
  txtLiving_Address.Move(textLeft, Row(4), textWidth, kRowHeight);
  txtValue_Of_Living_Amt.Move(kAmountLeft, Row(4), kAmountWidth, kRowHeight);
  AddCaption(Frame1, "5.  Refund from unapproved Provident/Pension Fund", 240, Row(5), labelWidth);
  txtRefund_From_Amt.Move(kAmountLeft, Row(5), kAmountWidth, kRowHeight);
  AddCaption(Frame1, "6.  Compensation for loss of employment ", 240, Row(6), labelWidth);
  txtCompensation_Amt.Move(kAmountLeft, Row(6), kAmountWidth, kRowHeight);
  // The returned label lets a section heading be made bold.
  AddCaption(Frame1, "PENSIONS AND OTHERS", 240, Row(8), labelWidth).SetFontBold(true);
  AddCaption(Frame1, "1.  Pensions", 240, Row(9), labelWidth);
  txtPensions_Amt.Move(kAmountLeft, Row(9), kAmountWidth, kRowHeight);
  AddCaption(Frame1, "2.  Annuities or other Periodical Payments", 240, Row(10), labelWidth);
  txtAnnuities_Amt.Move(kAmountLeft, Row(10), kAmountWidth, kRowHeight);
  lblTotal_Pensions.SetCaption("TOTAL");
  lblTotal_Pensions.Move(7800, Row(11) + 30, 840, kRowHeight - 30);
  txtTotal_Pensions.Move(kAmountLeft, Row(11), kAmountWidth, kRowHeight);
  lblTotal_Pensions.SetVisible(false);
  // The total of pensions is hidden but placed so that it can still hold a value.
  txtTotal_Pensions.SetVisible(false);

  // "<D>"
  Frame2.SetCaption("TOTAL DEDUCTION");
  const std::pair<forms::TextBox*, const char*> deductions[] = {
      {&txtMonthly_Tax_Amt, "1.  Monthly Tax Deductions (MTD) remitted to LHDNM"},
      {&txtCp_38_Amt, "2.  CP 38 Deductions"},
      {&txtZakat_Amt, "3.  Zakat paid via salary deduction"},
      {&txtApproved_Donations, "4.  Approved donations / gifts / contributions via salary deduction"}};
  // The row counter is reused for tab "<D>", starting again at its top row.
  row = 0;
  for (const auto& [box, caption] : deductions) {
    AddCaption(Frame2, caption, 240, Row(row), labelWidth);
    box->Move(kAmountLeft, Row(row), kAmountWidth, kRowHeight);
    ++row;
  }
  // Item 5 is a heading only; its two parts (a) and (b) take the amounts on rows 5 and 6, indented
  // to 600 and shortened by the same 360.
  AddCaption(Frame2, "5.  Total claim for deduction by employee via Form TP1 in respect of: ", 240, Row(4), labelWidth);
  AddCaption(Frame2,
          "(a)     Relief                                                                                           "
          "                RM",
          600, Row(5), labelWidth - 360);
  txtRelief_Amt.Move(kAmountLeft, Row(5), kAmountWidth, kRowHeight);
  AddCaption(Frame2, "(b)     Zakat other than that paid via monthly salary deduction            RM", 600, Row(6),
          labelWidth - 360);
  txtZakat_Other_Amt.Move(kAmountLeft, Row(6), kAmountWidth, kRowHeight);
  AddCaption(Frame2, "6.  Total qualifying child relief", 240, Row(7), labelWidth);
  txtTotal_Qualifying_Amt.Move(kAmountLeft, Row(7), kAmountWidth, kRowHeight);
  AddCaption(Frame2,
          "CONTRIBUTIONS CONTRIBUTIONS PAID BY EMPLOYEE TO APPROVED PROVIDENT FUND/PENSION FUND AND SOCSO", 240,
          Row(8), kFrameWidth - 480)
      .SetFontBold(true);
  AddCaption(Frame2, "1.   Name of Provident Fund", 240, Row(9), 4200);
  txtName_Provident_Fund.Move(textLeft, Row(9), 3000, kRowHeight);
  AddCaption(Frame2,
          "Amount of compulsory contribution paid (state the employee's share of contribution only)             "
          "          RM",
          600, Row(10), labelWidth - 360);
  txtAmount_Compulsory.Move(kAmountLeft, Row(10), kAmountWidth, kRowHeight);
  AddCaption(Frame2,
          "2.   SOCSO : Amount of compulsory contribution paid (state the employee's share of contribution only)     "
          "RM",
          240, Row(11), labelWidth);
  txtSOCSO_Amt.Move(kAmountLeft, Row(11), kAmountWidth, kRowHeight);
  AddCaption(Frame2,
          "Total Tax Exemption Allowance / Perquisites / Gifts / Benefits                                          "
          "        RM",
          240, Row(12), labelWidth);
  txtTax_Exemption_Amt.Move(kAmountLeft, Row(12), kAmountWidth, kRowHeight);

  // "<E>"
  FrameE.SetCaption("LIST OF TAX EXEMPT ALLOWANCES / PERQUISITES / GIFTS / BENEFITS WITH RESPECTIVE AMOUNT");
  AddCaption(FrameE, "Type of Allowance/Perquisite/Gift/Benefit", 600, Row(0), 6000);
  AddCaption(FrameE, "Exempted Amount (RM)", kAmountLeft, Row(0), kAmountWidth, kCentre);
  // Types and amounts are paired by index. Allowance i lands on row i + 1, under the headings on
  // row 0.
  forms::TextBox* const types[] = {&txtType_Of_Allowance_Exempted_1, &txtType_Of_Allowance_Exempted_2,
                                   &txtType_Of_Allowance_Exempted_3, &txtType_Of_Allowance_Exempted_4};
  forms::TextBox* const amounts[] = {&txtType_Of_Allowance_Exempted_Amount_1, &txtType_Of_Allowance_Exempted_Amount_2,
                                     &txtType_Of_Allowance_Exempted_Amount_3, &txtType_Of_Allowance_Exempted_Amount_4};
  for (int i = 0; i < 4; ++i) {
    AddCaption(FrameE, QString::number(i + 1) + ".", 240, Row(i + 1), 300);
    types[i]->Move(600, Row(i + 1), 7800, kRowHeight);
    amounts[i]->Move(kAmountLeft, Row(i + 1), kAmountWidth, kRowHeight);
  }

  // The hidden frame keeps its fields in two rows under their headings.
  Frame3.SetCaption("<F>  PARTICULARS OF PAYMENT IN ARREARS AND OTHER PAYMENTS IN RESPECT OF                       "
                    "PRECEDING YEARS (PRIOR TO CURRENT");
  // The hidden frame's contribution and adjustment boxes take rows 0 and 1, and its arrears grid
  // starts at row 3.
  txtAmount_Of_Contribution.Move(kAmountLeft, Row(0), kAmountWidth, kRowHeight);
  lblGross_Adjustment.Move(240, Row(1), 2000, kRowHeight);
  lblGross_Adjustment.SetVisible(false);
  txtGross_Adjustment.Move(kAmountLeft, Row(1), kAmountWidth, kRowHeight);
  txtGross_Adjustment.SetVisible(false);
  // The arrears form a grid of 2 lines by 5 columns. Column c starts at 240 + 2100·c, so column 4
  // spans 8640 to 10620.
  forms::TextBox* const arrears[2][5] = {
      {&txtYear_Of_Which_Paid_1, &txtType_Of_Income_1, &txtTotal_Payment_Amt_1, &txtEPF_Contribution_Amt_1,
       &txtTax_Deduction_Amt_1},
      {&txtYear_Of_Which_Paid_2, &txtType_Of_Income_2, &txtTotal_Payment_Amt_2, &txtEPF_Contribution_Amt_2,
       &txtTax_Deduction_Amt_2}};
  for (int line = 0; line < 2; ++line)
    for (int column = 0; column < 5; ++column)
      arrears[line][column]->Move(240 + column * 2100, Row(3 + line), 1980, kRowHeight);
}

void frmEA_Form::DesignButtons() {
  // The buttons sit at 8220, below the tab strip's bottom at 3000 + 5100 = 8100.
  const double top = 8220, height = 375;
  cmdSave.SetCaption("&Save");
  cmdSave.Move(120, top, 1215, height);
  cmdPrint.SetCaption("&Print EA Form");
  cmdPrint.Move(1455, top, 1815, height);
  cmdBorangE.SetCaption("Print &C.P. 8D-Pin. 2016");
  cmdBorangE.Move(3390, top, 2535, height);
  cmdDisk.SetCaption("Disk");
  cmdDisk.Move(6045, top, 1215, height);
  cmdCancel.SetCaption("&Exit");
  cmdCancel.Move(9930, top, 1215, height);
}

// The boxes' design settings come from the field table.
void frmEA_Form::DesignFieldRules() {
  // Each rule names its box by a pointer to member, so one table drives every box it lists. A
  // maximum length of 0 or less leaves the box's own limit.
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules()) {
    forms::TextBox& box = this->*rule.box;
    if (rule.maxLength > 0) box.SetMaxLength(rule.maxLength);
    box.SetAccessibleName(QString::fromUtf8(rule.name));
    // An initial text of "0.00" or "0" marks an amount or count, which is right-justified. Any
    // other initial text keeps the default alignment.
    if (QLatin1String(rule.initial) == QLatin1String("0.00") || QLatin1String(rule.initial) == QLatin1String("0"))
      box.SetAlignment(kRightJustify);
    if (rule.locked) {
      box.SetLocked(true);
      box.SetBackColor(kGrey);
    }
  }
  // The design texts are shown only after all the rules are set, so each box opens with its rule's
  // initial text.
  ShowDesignTexts();
}

void frmEA_Form::ShowDesignTexts() {
  // Every box in the field table goes back to its initial text. The two combos, which are not in
  // the table, are set to "1" and "No" here.
  for (const EaStatement::FieldRule& rule : EaStatement::FieldRules()) (this->*rule.box).SetText(rule.initial);
  cboCategory_Of_Employee.SetText("1");
  cboTax_Borne_By_Employer.SetText("No");
}

void frmEA_Form::Form_Load() {
  // AddField runs on every load, before the clerk can press Generate.
  AddField();
  ListViewEAForm.ColumnHeaders()(kPassportNoColumn).SetPosition(kPassportNoPosition);
  SSTab1.SetTabIndex(0);
  // The handler is called directly so that only frame "<A>" shows from the start.
  SSTab1.SetSelectedItem(SSTab1.Tabs()(1));
  SSTab1_Click();
}

void frmEA_Form::Form_KeyPress(int& KeyAscii) {
  // Enter moves focus like Tab. Key preview makes this hold for every box on the form.
  if (KeyAscii == kEnterKey) SystemFunction::SendKeysToWindow("{tab}", false);
}

// The strip holds no controls: each tab shows its own frame.
void frmEA_Form::SSTab1_Click() {
  forms::Frame* const frames[] = {&Frame4, &FrameEA, &Frame1, &Frame2, &FrameE};
  // With no tab selected, the first tab is assumed. Indexes start at 1, hence the i + 1 in the
  // loop.
  const int chosen = SSTab1.SelectedItem() ? SSTab1.SelectedItem()->Index() : 1;
  for (int i = 0; i < 5; ++i) frames[i]->SetVisible(i + 1 == chosen);
}

void frmEA_Form::ListViewEAForm_ColumnClick(forms::ColumnHeader& ColumnHeader) {
  // The "No." column holds the tick boxes, so a click on it leaves the order unchanged.
  if (ColumnHeader.Text() == QLatin1String("No.")) return;
  SystemFunction::SortListViewColumn(ListViewEAForm, ColumnHeader, "YES");
}

void frmEA_Form::ListViewEAForm_MouseDown(int Button, int, double X, double Y) {
  // Only the right button selects the row under the pointer before showing the Select All / Clear
  // All menu.
  if (Button != kRightButton) return;
  SystemFunction::ChooseRowAt(ListViewEAForm, X, Y);
  PopupMenu(mnRecordSelect);
}

void frmEA_Form::mnSelectAll_Click() { SystemFunction::CheckEveryListItem(ListViewEAForm, true); }

void frmEA_Form::mnClearAll_Click() { SystemFunction::CheckEveryListItem(ListViewEAForm, false); }

void frmEA_Form::SetSelectedEmployee() {
  SystemFunction::CheckListItemsBetween(ListViewEAForm, 1, cboEmployee_From.Text(), cboEmployee_To.Text());
}

void frmEA_Form::cmdCancel_Click() { Unload(); }
