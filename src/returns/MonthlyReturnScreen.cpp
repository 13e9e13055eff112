// The frame of the monthly return screens: the window and its common
// controls, the load step, the business units and pay modes the user may
// see, the keys, View Report, the person in charge, the sort box and the
// end of the run. Display is in MonthlyReturnDisplay.cpp, the marks and the
// tick labels in MonthlyReturnMarks.cpp.
#include "returns/MonthlyReturnScreen.h"

#include <QFont>

#include "exports/frmOnline_Banking.h"
#include "foundation/AccessFilter.h"
#include "foundation/Clocks.h"
#include "foundation/ComboInList.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/PersonInCharge.h"
#include "foundation/SendKeys.h"
#include "foundation/SystemGlobals.h"
#include "foundation/UnitsWithoutRow.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "foundation/ShownErrors.h"
#include "returns/ReturnReportRequest.h"

namespace {

// Character code of Enter. With KeyPreview on, Form_KeyPress sees it first and sends a Tab
// instead, so Enter moves focus to the next control.
constexpr int kEnterKey = 13;
constexpr long kLabelButtonColour = 0xC0C0C0;
const QString kEmployeeName = QStringLiteral("Employee Name");

// The two group columns have width 0, so they exist but are hidden. The list shows only the
// station code, as the row text, and its description, as sub-item 1, which is the order
// DisplayBusinessUnit fills them in.
const ReturnList::ListColumn kBusinessUnitColumns[] = {
    {"Payroll Station", 1600}, {"Description", 8500}, {"BU Group", 0}, {"Group Description", 0}};

// A label that works as a button: bordered, grey, its caption centred.
void DesignLabelButton(forms::Label& label, const QString& caption, double left, double top, double width,
                       double height, bool visible) {
  label.SetCaption(caption);
  label.SetBorderStyle(1);
  label.SetAlignment(forms::vbCenter);
  label.SetBackColor(kLabelButtonColour);
  label.Move(left, top, width, height);
  label.SetVisible(visible);
}

}  // namespace

// rules_ is set in the initializer list before any design step runs, which matters because
// ConnectHandlers reads rules_.unsetsDiskMarks to decide which labels get handlers.
MonthlyReturnScreen::MonthlyReturnScreen(const QString& name, const QString& caption, ReturnScreenRules rules)
    : Form(name), rules_(std::move(rules)) {
  SetCaption(caption);
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  // Lets the form see each key before the focused control does; without it Form_KeyPress would not
  // get Enter from inside a field.
  SetKeyPreview(true);
  Move(0, 0, 10065, 8355);
  DesignFields();
  DesignLists();
  DesignButtonsAndLabels();
  ConnectHandlers();
}

// The screens share one layout of the common controls; a screen moves what
// sits elsewhere on it.
void MonthlyReturnScreen::DesignFields() {
  txtPay_Period.Move(300, 135, 2925, 375);
  txtPay_Period.SetLabelName("Pay Period");
  txtPay_Period.SetLabelWidth(1300);
  txtPay_Period.SetMandatory("Pay Period");
  txtPay_Period.SetFormat(kMonthAndYear);

  cboPay_Mode.Move(300, 480, 3000, 288);
  DesignDropDown(cboPay_Mode, "Pay Mode", 1300, "SELECT PAY_MODE FROM PAY_MODE", "2000;");

  cboPerson_In_Charge.Move(300, 840, 4176, 288);
  DesignDropDown(cboPerson_In_Charge, "Person In Charge", 1300, "SELECT NAME FROM TBLPERSON_IN_CHARGE ORDER BY NAME",
                 "3500;");
  // Only names already in the list are accepted, so the person in charge saved on leaving the
  // field is always one that was loaded.
  cboPerson_In_Charge.SetLimitToList(true);

  const QFont narrowItalic("Arial Narrow", 9, QFont::Normal, true);
  lblSort_By.SetCaption("Sort By");
  lblSort_By.SetFont(narrowItalic);
  lblSort_By.Move(4620, 876, 972, 252);
  cboSort_By.Move(5316, 840, 1692, 288);
  lblSort_By.Names(cboSort_By);
  cboSort_By.AddItem("Employee No.");
  cboSort_By.AddItem(kEmployeeName);
  // Starts sorted by name; cboSort_By_LostFocus puts back this same text when the entry fails
  // validation.
  cboSort_By.SetText(kEmployeeName);
}

void MonthlyReturnScreen::DesignLists() {
  ListViewBusiness_Unit.Move(240, 1320, 7812, kBusinessUnitListHeight);
  ListViewBusiness_Unit.SetCheckboxes(true);
  ListViewBusiness_Unit.SetFullRowSelect(true);
  ListViewBusiness_Unit.SetLabelEdit(forms::lvwManual);
  ReturnList::AddColumns(ListViewBusiness_Unit, kBusinessUnitColumns);

  ListViewAdvance.Move(240, 3240, 7836, 4932);
  ListViewAdvance.SetCheckboxes(true);
  ListViewAdvance.SetFullRowSelect(true);
  ListViewAdvance.SetGridLines(true);
  ListViewAdvance.SetLabelEdit(forms::lvwManual);
}

void MonthlyReturnScreen::DesignButtonsAndLabels() {
  cmdView.SetCaption("Display");
  cmdView.SetStyle(forms::vbButtonGraphical);
  cmdView.Move(7080, 480, 975, 612);
  cmdViewReport.SetCaption("View Report");
  cmdViewReport.SetStyle(forms::vbButtonGraphical);
  cmdViewReport.Move(8280, 120, 1575, 612);
  cmdClose.SetCaption("&Exit");
  cmdClose.SetStyle(forms::vbButtonGraphical);
  cmdClose.Move(8280, 2160, 1575, 612);

  struct LabelButton {
    forms::Label& label;
    const char* caption;
    double left, top, width, height;
    bool visible;
  };
  // Only Clear All and Select All are shown. The six mark labels are built hidden, and nothing in
  // this file makes them visible.
  const LabelButton labels[] = {
      {lblClear_All, "Clear All", 5880, 2940, 972, 252, true},
      {lblSelectAll, "Select All", 6960, 2940, 1092, 252, true},
      {lblSelect_Unprinted, "Select Unprinted (Print)", 8160, 4080, 1935, 255, false},
      {Label6, "Select Unprinted (Disk)", 8160, 4440, 1935, 255, false},
      {Label1, "Unset (Printed)", 2760, 7725, 1215, 255, false},
      {Label2, "Unset All (Printed)", 3960, 7725, 1455, 255, false},
      {Label4, "Unset (Disk)", 5760, 7725, 1095, 255, false},
      {Label3, "Unset All (Disk)", 6840, 7725, 1215, 255, false},
  };
  for (const LabelButton& b : labels)
    DesignLabelButton(b.label, b.caption, b.left, b.top, b.width, b.height, b.visible);
}

void MonthlyReturnScreen::ConnectHandlers() {
  cmdView.Click = [this] { cmdView_Click(); };
  cmdViewReport.Click = [this] { cmdViewReport_Click(); };
  cmdClose.Click = [this] { cmdClose_Click(); };
  cmdClose.SetClosesScreen(true);
  lblSelectAll.Click = [this] { lblSelectAll_Click(); };
  lblClear_All.Click = [this] { lblClear_All_Click(); };
  lblSelect_Unprinted.Click = [this] { lblSelect_Unprinted_Click(); };
  Label1.Click = [this] { Label1_Click(); };
  Label2.Click = [this] { Label2_Click(); };
  // The disk labels get handlers only on screens whose rules unset disk marks; elsewhere a click
  // on them does nothing.
  if (rules_.unsetsDiskMarks) {
    Label6.Click = [this] { Label6_Click(); };
    Label3.Click = [this] { Label3_Click(); };
    Label4.Click = [this] { Label4_Click(); };
  }
  ListViewAdvance.ColumnClick = [this](forms::ColumnHeader& header) { ListViewAdvance_ColumnClick(header); };
  cboPerson_In_Charge.LostFocus = [this] { cboPerson_In_Charge_LostFocus(); };
  cboSort_By.LostFocus = [this] { cboSort_By_LostFocus(); };
}

// The list stays empty until the user presses Display.
void MonthlyReturnScreen::Form_Load() {
  // RunShowingErrors shows a database error from these steps to the user instead of passing it on.
  // Column positions and EncloseControls below run after it either way.
  SystemFunction::RunShowingErrors([this] {
    DisplayBusinessUnit();
    // Reads the saved person in charge under the screen's typeWord. cboPerson_In_Charge_LostFocus
    // saves under the same word, so each kind of return remembers its own person.
    SystemFunction::LoadPersonInCharge(rules_.typeWord, cboPerson_In_Charge.Entry);
    SystemFunction::GetLocalDateTime();
    RefershSQL();
  });
  // Positions change where a column is shown, never its index.
  for (const auto& [column, position] : rules_.columnPositions)
    ListViewAdvance.ColumnHeaders()(column).SetPosition(position);
  // The design size leaves the bottom of the employee list under the
  // window's edge; every control the screen shows must be seen whole.
  EncloseControls();
}

// Units that payslips carry without a row of their own are listed too, with
// no description, so that their payslips reach the return.
void MonthlyReturnScreen::DisplayBusinessUnit() {
  // The filter is a condition tail placed right after the column name, and the same filter goes to
  // PaidUnitsWithoutRow. An empty filter adds no clause, so every unit with a non-empty code is
  // listed.
  const QString filter = SystemFunction::GetAccessFilter("Payroll_Station", SystemFunction::UserId);
  const QString clause = filter.isEmpty() ? QString() : "AND Category.Category_Code" + filter;
  const db::Recordset units = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Category.Category_Code, Category.Description AS BUDesc From Category WHERE Category_Code <> '' " +
      clause + SystemFunction::PaidUnitsWithoutRow(filter) + " ORDER BY 1;");
  // Cleared first so a repeated call does not list a unit twice.
  forms::ListItemCollection& rows = ListViewBusiness_Unit.ListItems();
  rows.Clear();
  for (const db::Recordset::Row& unit : units.Rows()) {
    SystemFunction::AddListViewRow(ListViewBusiness_Unit, ReturnList::Text(unit[0]), {ReturnList::Text(unit[1])});
    // List items are numbered from 1, so the row just added is the one at Count(). Every listed
    // unit therefore starts ticked.
    rows(rows.Count()).SetChecked(true);
  }
}

void MonthlyReturnScreen::RefershSQL() {
  const QString filter = SystemFunction::GetAccessFilter("Pay_Mode", SystemFunction::UserId);
  // Unlike the unit filter, this one is trimmed before the test, so a filter of only spaces adds
  // no clause and every non-empty pay mode is offered.
  const QString clause = filter.trimmed().isEmpty() ? QString() : "AND Pay_Mode" + filter;
  cboPay_Mode.SetSQL("SELECT PAY_MODE FROM PAY_MODE WHERE PAY_MODE <> '' " + clause);
}

void MonthlyReturnScreen::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == kEnterKey) SystemFunction::SendKeysToWindow("{tab}", false);
}

// Each return screen leads the run in the launcher's place: closing its
// window ends the run, as Exit does.
void MonthlyReturnScreen::Form_Unload(bool&) { forms::End(0); }

void MonthlyReturnScreen::cmdClose_Click() { forms::End(0); }

// Numbering starts at 0 and runs through the given controls in order. Each control is followed by
// every control whose widget it contains, in Controls() order. For example, a first control
// holding two parts takes 0, its parts take 1 and 2, and the next given control takes 3. Controls
// not named keep their index.
void MonthlyReturnScreen::SetTabOrder(std::initializer_list<forms::Control*> order) {
  int index = 0;
  for (forms::Control* control : order) {
    control->SetTabIndex(index++);
    for (forms::Control* part : Controls())
      if (control->Widget()->isAncestorOf(part->Widget())) part->SetTabIndex(index++);
  }
}

// The list is as wide as its one column.
void MonthlyReturnScreen::DesignDropDown(Report::ComboBox& combo, const QString& caption, int labelWidth,
                                         const QString& sql, const QString& columnWidths) {
  combo.SetLabelName(caption);
  combo.SetLabelWidth(labelWidth);
  combo.SetCombo(true);
  combo.SetFormat(0);
  combo.SetSQL(sql);
  combo.SetColumnWidths(columnWidths);
  // chopped(1) drops the trailing separator: "3500;" gives a list width of "3500", the width of
  // the single column.
  combo.SetListWidth(columnWidths.chopped(1));
  combo.SetDropListHeight(1500);
}

// The reason depends on whether the list has rows. An empty list points the user to Display, and a
// filled one to ticking. For example, ("No record to print", "print") with rows but none ticked
// reads "No record to print: no employee is ticked. Tick in the list the employees to print."
void MonthlyReturnScreen::TellNothingTicked(const QString& nothing, const QString& purpose, int style) const {
  const QString why =
      ListViewAdvance.ListItems().Count() == 0
          ? QStringLiteral("the list holds no employee. Display lists the employees of the pay period; then tick "
                           "those to %1.")
          : QStringLiteral("no employee is ticked. Tick in the list the employees to %1.");
  forms::Ui::Current().MsgBox(nothing + ": " + why.arg(purpose), style);
}

bool MonthlyReturnScreen::AnyRowTicked() const {
  const forms::ListItemCollection& rows = ListViewAdvance.ListItems();
  // Items are numbered from 1; the loop stops at the first ticked row.
  for (int i = 1; i <= rows.Count(); ++i)
    if (rows(i).Checked()) return true;
  return false;
}

void MonthlyReturnScreen::HandlePaymentDate(forms::TextBox& box) {
  constexpr int kDayMonthYear = 301;
  box.SetWholeValue(true);
  // Each handler holds a reference to box, so the box must live as long as its handlers.
  box.GotFocus = [&box] { SystemFunction::HighlightField(box); };
  box.KeyPress = [&box](int& KeyAscii) { SystemFunction::FilterKeyAscii(box, KeyAscii, kDayMonthYear, false); };
  box.LostFocus = [&box] {
    // A text the check accepts stays as it is. Otherwise the local time is read again so that
    // TodayDate is current before it replaces the text.
    if (SystemFunction::FormatFieldOnExit(box, kDayMonthYear)) return;
    SystemFunction::GetLocalDateTime();
    box.SetText(SystemFunction::TodayDate);
  };
}

void MonthlyReturnScreen::ShowOnlineBanking(const QString& kind) {
  if (!ListStillShowsChoices(ListOutput::OnlineBanking)) return;
  auto& onlineBanking = forms::Forms::get<frmOnline_Banking>();
  onlineBanking.SetTag(kind);
  // The period is read through a function each time the banking screen asks, so it sees the
  // field's current text. The function holds this screen, so the screen must outlive the banking
  // screen's use of it.
  onlineBanking.paymentTypeForm = {&ListViewAdvance, [this] { return txtPay_Period.Text(); }};
  onlineBanking.ShowModal();
}

// The report catalogue reads this screen's fields and ticked rows; printing
// from the viewer then marks the printed rows.
void MonthlyReturnScreen::cmdViewReport_Click() {
  // Choices are checked before ticks. A list with no rows passes the check and is then explained
  // by TellNothingTicked.
  if (!ListStillShowsChoices(ListOutput::Print)) return;
  if (!AnyRowTicked()) return TellNothingTicked("No record to print", "print", forms::vbOKOnly + forms::vbInformation);
  ReturnReportRequest::Run();
}

void MonthlyReturnScreen::ListViewAdvance_ColumnClick(forms::ColumnHeader& ColumnHeader) {
  // Any error while sorting on the clicked column is shown to the user rather than passed on.
  SystemFunction::RunShowingErrors([&] { SystemFunction::SortListViewColumn(ListViewAdvance, ColumnHeader, "NO"); });
}

void MonthlyReturnScreen::cboPerson_In_Charge_LostFocus() {
  // Saved on each departure from the field, under the same typeWord that Form_Load reads it from.
  SystemFunction::SavePersonInCharge(rules_.typeWord, cboPerson_In_Charge.Entry);
}

void MonthlyReturnScreen::cboSort_By_LostFocus() {
  // An entry the validation refuses reverts to the default sort by name.
  if (!SystemFunction::ValidateComboInList(cboSort_By, true, QString())) cboSort_By.SetText(kEmployeeName);
}
