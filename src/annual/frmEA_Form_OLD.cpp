/*
 * Builds and runs the older EA statement screen. The constructor lays out a header with the year
 * and date, a checkbox list of employees, and three tab pages of statement boxes. It then applies
 * each OldStatement field rule's length, name and starting text to its box, and wires the event
 * handlers. Form_Load makes sure EA_Form has its gross adjustment column, restores the person in
 * charge saved for this screen type, and shows the first tab. The remaining handlers sort the
 * list, tick rows from the right-click menu or the hidden employee range, and start the EA report.
 */
#include "annual/frmEA_Form_OLD.h"

#include "annual/ExemptionWorkTable.h"
#include "annual/OldStatementFields.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/InputFormat.h"
#include "foundation/LauncherService.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/PersonInCharge.h"
#include "foundation/SendKeys.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ui.h"

namespace {

// kListColumns and kListColumnWidths are read by index together, so both must keep the same length
// and order; the "Field1" column gets width 0 and so takes no room in the list.
const char* const kListColumns[] = {"No.", "Employee No", "Employee Name", "Field1", "New IC No. ", "Old IC No.",
                                    "Position"};
const double kListColumnWidths[] = {500, 1300, 3200, 0, 1600, 1600, 2600};

// Serves as the key under which Form_Load reads and cboPerson_In_Charge_LostFocus saves the person
// in charge, so both must use this same value.
const QString kScreenType = QStringLiteral("EA FORM");
constexpr int kEnterKey = 13;
constexpr int kRightButton = 2;
constexpr int kRightJustify = 1;
constexpr int kCentre = 2;
constexpr int kAmount = 201;
constexpr int kDayMonthYear = 301;
constexpr long kGrey = 0xC0C0C0;

// All three pages share this one rectangle; SSTab1_Click decides which of them is visible.
constexpr double kPageLeft = 240, kPageTop = 2760, kPageWidth = 10785, kPageHeight = 4920;
constexpr double kRowHeight = 285, kRowPitch = 330, kFirstRow = 240;
constexpr double kAmountLeft = 8760, kAmountWidth = 1800, kLabelWidth = 8400;

// Gives the top of a page row; for example, Row(2) = 240 + 2 × 330 = 900. Each box is 285 high on
// a 330 pitch, which leaves a 45 gap between rows.
double Row(int row) { return kFirstRow + row * kRowPitch; }

}  // namespace

// The layout steps run before the field rules and handlers, so every box is already placed on its
// page when the rules and events are attached to it.
frmEA_Form_OLD::frmEA_Form_OLD() : Form("frmEA_Form_OLD") {
  SetCaption("EA Form");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  // Key preview lets Form_KeyPress see Enter before the focused control does.
  SetKeyPreview(true);
  Move(0, 0, 11265, 8835);
  DesignHeader();
  DesignPages();
  DesignFieldRules();
  ConnectHandlers();
}

// Each caption gets the next free name, so the first is Label1. It is lowered by 30 and shortened
// by 30 so its text lines up with the box beside it. The returned reference stays valid after
// later calls, because captions_ owns each label through a unique_ptr.
forms::Label& frmEA_Form_OLD::AddCaption(forms::Container page, const QString& caption, double left, double top,
                                         double width, int alignment) {
  auto label = std::make_unique<forms::Label>(page, "Label" + QString::number(captions_.size() + 1));
  label->SetCaption(caption);
  label->SetAlignment(alignment);
  label->Move(left, top + 30, width, kRowHeight - 30);
  captions_.push_back(std::move(label));
  return *captions_.back();
}

void frmEA_Form_OLD::DesignHeader() {
  lblYear.SetCaption("Year");
  lblYear.Move(120, 156, 480, 252);
  // The year box is locked, so the year can only be set from code, never typed in.
  txtYear.Move(600, 120, 855, kRowHeight);
  txtYear.SetLocked(true);
  txtYear.SetBackColor(kGrey);
  lblRemark.SetCaption("Date");
  lblRemark.Move(1680, 156, 480, 252);
  txtRemark.Move(2160, 120, 1215, kRowHeight);

  // The employee range is never shown: it lies beyond the right edge.
  cboEmployee_From.Move(11400, 120, 1500, kRowHeight);
  lblEmployee_To.SetCaption("To");
  lblEmployee_To.Move(13000, 156, 300, 252);
  cboEmployee_To.Move(13400, 120, 1500, kRowHeight);
  for (forms::Control* hidden :
       std::initializer_list<forms::Control*>{&cboEmployee_From, &lblEmployee_To, &cboEmployee_To})
    hidden->SetVisible(false);

  // The list has checkboxes for choosing the statements to print, and full-row select so that a
  // click on any cell selects the employee.
  ListViewEAForm.Move(120, 480, 11025, 1800);
  ListViewEAForm.SetCheckboxes(true);
  ListViewEAForm.SetFullRowSelect(true);
  ListViewEAForm.SetLabelEdit(forms::lvwManual);
  for (std::size_t i = 0; i < std::size(kListColumns); ++i)
    ListViewEAForm.ColumnHeaders().Add(kListColumns[i]).SetWidth(kListColumnWidths[i]);

  // The three buttons share one top and one height and are spaced 1365 apart.
  const double top = 7920, height = 375;
  cmdPrint.SetCaption("Print");
  cmdPrint.Move(7200, top, 1215, height);
  cmdSave.SetCaption("&Save");
  cmdSave.Move(8565, top, 1215, height);
  cmdCancel.SetCaption("Cancel");
  cmdCancel.Move(9930, top, 1215, height);
}

void frmEA_Form_OLD::DesignPages() {
  // The tab strip holds only the tab captions; the frames placed over it act as the pages.
  SSTab1.Move(120, 2400, 11025, 5400);
  SSTab1.SetFontName("Arial");
  // The tabs are added in page order, and SSTab1_Click relies on that: tab index 1 maps to
  // FramePage1, 2 to FramePage2 and 3 to FramePage3.
  for (const char* caption : {"Tab &1", "Tab &2", "Tab &3"}) SSTab1.Tabs().Add(caption);
  for (forms::Frame* page : {&FramePage1, &FramePage2, &FramePage3}) {
    page->Move(kPageLeft, kPageTop, kPageWidth, kPageHeight);
    page->SetBorderStyle(0);
  }

  // "Tab &1"
  forms::Frame& one = FramePage1;
  cboEA_Position.Move(240, Row(0), 7500, kRowHeight);
  cboEA_Position.SetLabelName("EA Position");
  cboEA_Position.SetLabelWidth(1200);
  cboEA_Position.SetCombo(true);
  cboEA_Position.SetDropDownCommandEnable(false);
  cboEA_Position.SetShowFieldAuto(false);
  cboEA_Position.SetFormat(0);
  cboEA_Position.SetSQL("SELECT [POSITION].POSITION_DESCRIPTION FROM [POSITION] ORDER BY "
                        "[POSITION].POSITION_DESCRIPTION;");
  cboEA_Position.SetColumnWidths("6300;");
  cboEA_Position.SetListWidth("6500");
  cboEA_Position.SetSystemDB(false);
  // This "Amount" heading is built but hidden, so the amount column on the first tab shows no
  // heading; the second tab shows its own.
  AddCaption(one, " Amount", kAmountLeft, Row(1), kAmountWidth, kCentre).SetVisible(false);
  AddCaption(one, "<B>  1. Details of payment", 240, Row(2), 2800);
  txtDetails_Of_Payment.Move(3120, Row(2), 5400, kRowHeight);
  txtB1_3_Amt.Move(kAmountLeft, Row(2), kAmountWidth, kRowHeight);
  txtB1_3_Amt.SetVisible(false);
  AddCaption(one, " Income tax borne by the employer in respect of his employee   ", 240, Row(3), kLabelWidth);
  txtB1_4_Amt.Move(kAmountLeft, Row(3), kAmountWidth, kRowHeight);
  AddCaption(one, "2. (a) Motorcars (Actual date provided)", 240, Row(4), 2800);
  txtMotorcars_Actual_Date_Provided.Move(3120, Row(4), 1335, kRowHeight);
  txtB2_A_I_Amt.Move(kAmountLeft, Row(4), kAmountWidth, kRowHeight);
  AddCaption(one, "         Type", 240, Row(5), 1000);
  txtMotorcars_Type.Move(1320, Row(5), 2000, kRowHeight);
  AddCaption(one, "Year", 3420, Row(5), 450);
  txtMotorcars_Year.Move(3900, Row(5), 800, kRowHeight);
  AddCaption(one, "Model", 4800, Row(5), 600);
  txtMotorcars_Model.Move(5400, Row(5), 3120, kRowHeight);
  txtB2_A_II_Amt.Move(kAmountLeft, Row(5), kAmountWidth, kRowHeight);
  const std::pair<forms::TextBox*, const char*> furnishings[] = {
      {&txtB2_B_Amt, "    (b) Electricity, water, telephone and other benefits"},
      {&txtB2_C_I_Amt, "    (c) (i) Semi-furnished with furniture*/air-conditioners*/curtains*/carpets*, or "},
      {&txtB2_C_II_Amt,
       "         (ii) Fully-furnished with kitchen equipment, crockery, utensils and appliances, or"}};
  // The three furnishing rows take rows 6, 7 and 8. Row 9 carries the "(iii)" heading, and its
  // four items follow at rows 10 to 13.
  int row = 6;
  for (const auto& [box, caption] : furnishings) {
    AddCaption(one, caption, 240, Row(row), kLabelWidth);
    box->Move(kAmountLeft, Row(row), kAmountWidth, kRowHeight);
    ++row;
  }
  AddCaption(one, "         (iii) Separate Items:", 240, Row(9), kLabelWidth);
  const std::pair<forms::TextBox*, const char*> items[] = {{&txtB2_C_III_1_Amt, "Furniture and fittings"},
                                                           {&txtB2_C_III_2_Amt, "Kitchen equipment"},
                                                           {&txtB2_C_III_3_Amt, "Entertainment and recreation"},
                                                           {&txtB2_C_III_4_Amt, "Mobile phone"}};
  row = 10;
  for (const auto& [box, caption] : items) {
    forms::Label& label = AddCaption(one, caption, 1200, Row(row), 4000);
    box->Move(kAmountLeft, Row(row), kAmountWidth, kRowHeight);
    // The mobile phone item is still laid out at row 13, but both its caption and its box are
    // hidden.
    if (box == &txtB2_C_III_4_Amt) {
      label.SetVisible(false);
      box->SetVisible(false);
    }
    ++row;
  }

  // "Tab &2"
  forms::Frame& two = FramePage2;
  AddCaption(two, " Amount", kAmountLeft, Row(0), kAmountWidth, kCentre);
  const std::pair<forms::TextBox*, const char*> others[] = {
      {&txtB2_D_Amt, "<B>  2. (d) Household servant and gardener"},
      {&txtB2_E_Amt, "    (e) Benefit of leave passage for travel "},
      {&txtB2_F_Amt, "    (f) Others (for example food and garments) "}};
  // Items (d) to (f) take rows 1 to 3 under the "Amount" heading on row 0, and the accommodation
  // line follows at row 4.
  row = 1;
  for (const auto& [box, caption] : others) {
    AddCaption(two, caption, 240, Row(row), kLabelWidth);
    box->Move(kAmountLeft, Row(row), kAmountWidth, kRowHeight);
    ++row;
  }
  AddCaption(two, "3.  Value of living accomodation provided (Address)", 240, Row(4), 3960);
  txtAccomodation_Address.Move(4200, Row(4), 4320, kRowHeight);
  txtB3_Amt.Move(kAmountLeft, Row(4), kAmountWidth, kRowHeight);
  AddCaption(two, "4.  Refund from unapproved Pension/Provident Fund, Scheme Or Society", 240, Row(5), kLabelWidth);
  txtB4_Amt.Move(kAmountLeft, Row(5), kAmountWidth, kRowHeight);
  AddCaption(two, "5.  Compensation for loss of employment  ", 240, Row(6), kLabelWidth);
  txtB5_Amt.Move(kAmountLeft, Row(6), kAmountWidth, kRowHeight);
  AddCaption(two, "<C>   PENSIONS AND OTHERS", 240, Row(7), kLabelWidth).SetFontBold(true);
  AddCaption(two, "1.  Pensions", 240, Row(8), kLabelWidth);
  txtC1_Amt.Move(kAmountLeft, Row(8), kAmountWidth, kRowHeight);
  AddCaption(two, "2.  Annuities or other Periodical Payments", 240, Row(9), kLabelWidth);
  txtC2_Amt.Move(kAmountLeft, Row(9), kAmountWidth, kRowHeight);
  // A width of kPageWidth − 480 = 10305 stretches the caption across the page with a 240 margin on
  // each side.
  AddCaption(two, "<E>   CONTRIBUTIONS TO APPROVED PENSION/PROVIDENT FUND, SCHEME OR SOCIETY", 240, Row(10),
             kPageWidth - 480)
      .SetFontBold(true);
  AddCaption(two, "Name of Provident Fund", 240, Row(11), 3960);
  txtName_Of_Provident_Fund.Move(4200, Row(11), 4320, kRowHeight);
  AddCaption(two, "Amount of contribution (state the employee's share of contribution only) RM", 240, Row(12),
             kLabelWidth);
  txtAmount_Of_Contribution.Move(kAmountLeft, Row(12), kAmountWidth, kRowHeight);

  // "Tab &3"
  forms::Frame& three = FramePage3;
  AddCaption(three,
             "<F>  PARTICULARS OF PAYMENT IN ARREARS AND OTHER PAYMENTS IN RESPECT OF PRECEDING YEARS (PRIOR TO "
             "CURRENT",
             240, Row(0), kPageWidth - 480);
  const char* const headings[] = {"Year for which Paid", "Type of Income", "Total Payment (RM)",
                                  "EPF Contribution (RM)", "Monthly Tax Deduction (MTD) RM"};
  // The headings and both arrears lines share these column positions. Each box is 120 narrower
  // than its heading, so the first column's boxes are 1440 − 120 = 1320 wide.
  const double columnLeft[] = {240, 1800, 4080, 5880, 7920};
  const double columnWidth[] = {1440, 2160, 1680, 1920, 2760};
  for (int column = 0; column < 5; ++column)
    AddCaption(three, headings[column], columnLeft[column], Row(1), columnWidth[column], kCentre);
  forms::TextBox* const arrears[2][5] = {
      {&txtYear_Of_Which_Paid_1, &txtType_Of_Income_1, &txtTotal_Payment_Amt_1, &txtEPF_Contribution_Amt_1,
       &txtTax_Deduction_Amt_1},
      {&txtYear_Of_Which_Paid_2, &txtType_Of_Income_2, &txtTotal_Payment_Amt_2, &txtEPF_Contribution_Amt_2,
       &txtTax_Deduction_Amt_2}};
  for (int line = 0; line < 2; ++line)
    for (int column = 0; column < 5; ++column)
      arrears[line][column]->Move(columnLeft[column], Row(2 + line), columnWidth[column] - 120, kRowHeight);
  AddCaption(three, "<G> Total Tax Exemption Allowance/Perquisites/Gifts/Benefits", 240, Row(5), 6000);
  AddCaption(three, "RM", 8160, Row(5), 480, kCentre);
  txtTax_Exemption.Move(kAmountLeft, Row(5), kAmountWidth, kRowHeight);
  AddCaption(three, "Gross Adjustment", 240, Row(6), 6000);
  AddCaption(three, "RM", 8160, Row(6), 480, kCentre);
  txtGross_Adjustment.Move(kAmountLeft, Row(6), kAmountWidth, kRowHeight);
  cboPerson_In_Charge.Move(240, Row(8), 5400, kRowHeight);
  cboPerson_In_Charge.SetLabelName("Person In Charge");
  cboPerson_In_Charge.SetLabelWidth(1700);
  cboPerson_In_Charge.SetComboBoxHeight(285);
  cboPerson_In_Charge.SetCombo(true);
  cboPerson_In_Charge.SetDropDownCommandEnable(false);
  cboPerson_In_Charge.SetShowFieldAuto(false);
  cboPerson_In_Charge.SetFormat(0);
  cboPerson_In_Charge.SetColumnAuto("");
  cboPerson_In_Charge.SetSQL("SELECT NAME FROM TBLPERSON_IN_CHARGE ORDER BY NAME");
  cboPerson_In_Charge.SetColumnWidths("3500;");
  cboPerson_In_Charge.SetListWidth("3500");
  // With limit-to-list set, the person in charge must be one of the names read from
  // TBLPERSON_IN_CHARGE.
  cboPerson_In_Charge.SetLimitToList(true);
  cboPerson_In_Charge.SetDropListHeight(1300);
  cboPerson_In_Charge.SetSystemDB(false);
}

// Every box reached through a field rule is a member pointer applied to this form. A maxLength of
// 0 or less leaves the box's own limit in place. Amount boxes start at "0.00" and are
// right-justified.
void frmEA_Form_OLD::DesignFieldRules() {
  for (const OldStatement::FieldRule& rule : OldStatement::FieldRules()) {
    forms::TextBox& box = this->*rule.box;
    if (rule.maxLength > 0) box.SetMaxLength(rule.maxLength);
    box.SetAccessibleName(QString::fromUtf8(rule.name));
    if (rule.format == kAmount) {
      box.SetText("0.00");
      box.SetAlignment(kRightJustify);
    }
  }
}

void frmEA_Form_OLD::ConnectHandlers() {
  // Each handler captures a reference to a member box, which lives as long as the form. A rule
  // with format 0 gets no key filter, so any key is accepted, but the box is still highlighted on
  // entry and formatted on exit.
  for (const OldStatement::FieldRule& rule : OldStatement::FieldRules()) {
    forms::TextBox& box = this->*rule.box;
    const int format = rule.format;
    box.SetWholeValue(SystemFunction::InputFormat::TakesWholeValue(format));
    box.GotFocus = [&box] { SystemFunction::HighlightField(box); };
    if (format != 0)
      box.KeyPress = [&box, format](int& KeyAscii) { SystemFunction::FilterKeyAscii(box, KeyAscii, format, false); };
    box.LostFocus = [&box, format] { SystemFunction::FormatFieldOnExit(box, format); };
  }
  // The date box has no field rule, so it is wired by hand with the day-month-year filter and its
  // own focus handlers.
  txtRemark.SetWholeValue(true);
  txtRemark.SetAccessibleName("Date");
  txtRemark.GotFocus = [this] { txtRemark_GotFocus(); };
  txtRemark.KeyPress = [this](int& KeyAscii) {
    SystemFunction::FilterKeyAscii(txtRemark, KeyAscii, kDayMonthYear, false);
  };
  txtRemark.LostFocus = [this] { txtRemark_LostFocus(); };
  // Leaving either hidden range box re-ticks the list rows between the two employee numbers.
  cboEmployee_From.LostFocus = [this] { SetSelectedEmployee(); };
  cboEmployee_To.LostFocus = [this] { SetSelectedEmployee(); };
  cboPerson_In_Charge.LostFocus = [this] { cboPerson_In_Charge_LostFocus(); };

  SSTab1.Click = [this] { SSTab1_Click(); };
  ListViewEAForm.ColumnClick = [this](forms::ColumnHeader& header) { ListViewEAForm_ColumnClick(header); };
  ListViewEAForm.ItemClick = [this](forms::ListItem& item) { ListViewEAForm_ItemClick(item); };
  // With no employee chosen the tabs show no statement.
  ListViewEAForm.ChoiceCleared = [this] { BackToNormal(); };
  ListViewEAForm.MouseDown = [this](int button, int shift, double x, double y) {
    ListViewEAForm_MouseDown(button, shift, x, y);
  };
  mnSelectAll.Click = [this] { mnSelectAll_Click(); };
  mnClearAll.Click = [this] { mnClearAll_Click(); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdCancel.Click = [this] { cmdCancel_Click(); };
  // Marks the Cancel button as one that closes the screen.
  cmdCancel.SetClosesScreen(true);
}

void frmEA_Form_OLD::Form_Load() {
  // Runs before any statement is read or saved, so the Gross_Adjustment column is in place first.
  AddField();
  SystemFunction::LoadPersonInCharge(kScreenType, cboPerson_In_Charge.Entry);
  // Tabs are indexed from 1. SSTab1_Click is then called directly, so the page visibility matches
  // the chosen tab as soon as the form loads.
  SSTab1.SetSelectedItem(SSTab1.Tabs()(1));
  SSTab1_Click();
}

// An existing column ends the step, so that its values set to 0 once stay
// as they were saved.
void frmEA_Form_OLD::AddField() {
  try {
    // Only db::DbError is caught here; any other exception passes on to the caller of Form_Load.
    db::Connection& company = DBConnection::CompanyConnection();
    company.Execute("ALTER TABLE [EA_Form] ADD COLUMN Gross_Adjustment NUMBER  ");
    company.Execute("UPDATE EA_Form SET Gross_Adjustment = 0");
  } catch (const db::DbError&) {
    // The column is there already.
  }
}

void frmEA_Form_OLD::RunUpdateExemption(QString& TaxArea) {
  // The year passed on is the locked year box's text, so the exemption work follows whatever year
  // the screen was opened with.
  annual::RunUpdateExemption(DBConnection::CompanyConnection(), txtYear.Text(), TaxArea);
}

void frmEA_Form_OLD::Form_KeyPress(int& KeyAscii) {
  // Enter moves focus to the next control, as Tab would; this works because the constructor turned
  // on key preview.
  if (KeyAscii == kEnterKey) SystemFunction::SendKeysToWindow("{tab}", false);
}

// The strip holds no controls: each tab shows its own page.
void frmEA_Form_OLD::SSTab1_Click() {
  forms::Frame* const pages[] = {&FramePage1, &FramePage2, &FramePage3};
  // With no tab selected the first page is shown. Picking tab 2, for example, gives chosen = 2, so
  // only FramePage2 is visible.
  const int chosen = SSTab1.SelectedItem() ? SSTab1.SelectedItem()->Index() : 1;
  for (int i = 0; i < 3; ++i) pages[i]->SetVisible(i + 1 == chosen);
}

void frmEA_Form_OLD::ListViewEAForm_ColumnClick(forms::ColumnHeader& ColumnHeader) {
  // The header text is what decides this, so the "No." column is never sorted; renaming
  // kListColumns[0] would make that column sortable.
  if (ColumnHeader.Text() == QLatin1String("No.")) return;
  SystemFunction::SortListViewColumn(ListViewEAForm, ColumnHeader, "YES");
}

// Only the right button acts. It first makes the row under the pointer the chosen one, then pops
// up the Select All / Clear All menu.
void frmEA_Form_OLD::ListViewEAForm_MouseDown(int Button, int, double X, double Y) {
  if (Button != kRightButton) return;
  SystemFunction::ChooseRowAt(ListViewEAForm, X, Y);
  PopupMenu(mnRecordSelect);
}

// Ticks or clears every list item, whatever the employee range.
void frmEA_Form_OLD::mnSelectAll_Click() { SystemFunction::CheckEveryListItem(ListViewEAForm, true); }

void frmEA_Form_OLD::mnClearAll_Click() { SystemFunction::CheckEveryListItem(ListViewEAForm, false); }

void frmEA_Form_OLD::SetSelectedEmployee() {
  // Column 1 is the employee number, compared against the texts of the two hidden range boxes.
  SystemFunction::CheckListItemsBetween(ListViewEAForm, 1, cboEmployee_From.Text(), cboEmployee_To.Text());
}

void frmEA_Form_OLD::cboPerson_In_Charge_LostFocus() {
  // Saves the chosen name under kScreenType, so the next Form_Load shows it again.
  SystemFunction::SavePersonInCharge(kScreenType, cboPerson_In_Charge.Entry);
}

// The EA statements are asked for as the current screen asks for them: the
// report prints the rows ticked on that screen for its year.
void frmEA_Form_OLD::cmdPrint_Click() {
  // Only an empty list is refused; whether any rows are ticked is not checked here.
  if (ListViewEAForm.ListItems().Count() == 0) {
    forms::Ui::Current().MsgBox("No record to print.", forms::vbInformation, "No Record");
    return;
  }
  LauncherService::Current().RunReportWithTag(QStringLiteral("EA_Form"));
}

// Closes the form and does not save anything.
void frmEA_Form_OLD::cmdCancel_Click() { Unload(); }
