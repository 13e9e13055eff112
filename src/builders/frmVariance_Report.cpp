// The variance screen's window and controls, its start-up, pay modes and
// selection lists, Print, keys and end. The field list and its condition
// editor are in VarianceFieldList.cpp.
#include "builders/frmVariance_Report.h"

#include <QDate>

#include "builders/VarianceReportRequest.h"
#include "controls/frmPeriodCalendar.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/SendKeys.h"
#include "foundation/ShownErrors.h"
#include "foundation/SystemGlobals.h"
#include "foundation/UnitsWithoutRow.h"
#include "foundation/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/MousePointer.h"

namespace {

// Carriage return as KeyAscii reports it; Form_KeyPress swaps it for a Tab, so Enter moves to the
// next control.
constexpr int kEnterKey = 13;
// The field kind the four period boxes pass to both FilterKeyAscii and FormatFieldOnExit, so that
// keying and leaving a box check the same form; the frmDate_Joined_Ceased_Report month box uses
// the same number.
constexpr int kMonthYear = 303;
// The button value MouseDown receives for the right mouse button, which opens mnPopUp over a
// selection list.
constexpr int kRightButton = 2;

// One period row of the selection frame: its label, box and "..." button, placed from left and
// top, and the calendar destination its button opens, named as the constructor registers it.
struct PeriodRow {
  forms::Label& label;
  forms::TextBox& box;
  forms::CommandButton& button;
  const char* caption;
  double left;
  double top;
  const char* pickerTag;
};

}  // namespace

// The four calendar destinations reach the screen through Forms::get each time a period is picked,
// not through this. The layout is built first and the handlers are connected after it.
frmVariance_Report::frmVariance_Report() : Form("frmVariance_Report") {
  // Picking the start of a range also starts its end at the same month.
  frmPeriodCalendar::Destinations().Add("PeriodFrom", [](const QString& period) {
    auto& variance = forms::Forms::get<frmVariance_Report>();
    variance.txtPeriod_From.SetText(period);
    variance.txtPeriod_To.SetText(period);
  });
  frmPeriodCalendar::Destinations().Add(
      "PeriodTo", [](const QString& period) { forms::Forms::get<frmVariance_Report>().txtPeriod_To.SetText(period); });
  // The compared range mirrors the present one: picking its start also sets its end, and picking
  // its end sets only the end.
  frmPeriodCalendar::Destinations().Add("ComparePeriodFrom", [](const QString& period) {
    auto& variance = forms::Forms::get<frmVariance_Report>();
    variance.txtCompare_Period_From.SetText(period);
    variance.txtCompare_Period_To.SetText(period);
  });
  frmPeriodCalendar::Destinations().Add("ComparePeriodTo", [](const QString& period) {
    forms::Forms::get<frmVariance_Report>().txtCompare_Period_To.SetText(period);
  });
  SetCaption("Employee Variance Report");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  // Key preview lets Form_KeyPress see each key before the focused control does; without it Enter
  // would not become a Tab.
  SetKeyPreview(true);
  Move(0, 0, 13185, 8490);
  DesignFieldList();
  DesignSelection();
  cmdPrint.SetCaption("&Print");
  cmdPrint.Move(10020, 7500, 1335, 495);
  cmdExit.SetCaption("&Exit");
  cmdExit.Move(11460, 7500, 1335, 495);
  ConnectHandlers();
  ConnectFieldList();
}

void frmVariance_Report::DesignSelection() {
  FrameSelection.Move(5280, 60, 7740, 4860);
  // Present range on the upper row, compared range below it; From at left 120, To at 3300. For
  // Period To the label sits at 3300, the box at 4380 and the button at 5610, all 300 down, the
  // label 45 lower still.
  const PeriodRow rows[] = {
      {lblPeriod_From, txtPeriod_From, cmdPeriodFrom, "Period From", 120, 300, "PeriodFrom"},
      {lblPeriod_To, txtPeriod_To, cmdPeriodTo, "Period To", 3300, 300, "PeriodTo"},
      {lblCompare_Period_From, txtCompare_Period_From, cmdComparePeriodFrom, "Period From", 120, 720,
       "ComparePeriodFrom"},
      {lblCompare_Period_To, txtCompare_Period_To, cmdComparePeriodTo, "Period To", 3300, 720, "ComparePeriodTo"},
  };
  for (const PeriodRow& row : rows) {
    row.label.SetCaption(row.caption);
    row.label.Names(row.box);
    row.label.Move(row.left, row.top + 45, 1020, 255);
    row.box.Move(row.left + 1080, row.top, 1200, 315);
    row.box.SetMaxLength(7);
    row.box.SetWholeValue(true);
    row.button.SetCaption("...");
    row.button.Move(row.left + 2310, row.top, 420, 315);
    // row refers into a local array that is gone once this method returns, so the handlers keep
    // the control's address and a copy of the tag instead.
    forms::TextBox* box = &row.box;
    const QString tag = row.pickerTag;
    row.button.Click = [tag, box] { frmPeriodCalendar::OpenFor(tag, *box); };
    box->KeyPress = [box](int& KeyAscii) { SystemFunction::FilterKeyAscii(*box, KeyAscii, kMonthYear, false); };
    box->LostFocus = [box] { SystemFunction::FormatFieldOnExit(*box, kMonthYear); };
  }
  // Both compared boxes repeat the captions "Period From" and "Period To", so their accessible
  // names tell them apart from the present range.
  txtCompare_Period_From.SetAccessibleName("Compare Period From");
  txtCompare_Period_To.SetAccessibleName("Compare Period To");
  lblCompare.SetCaption("} Compare");
  lblCompare.Move(6480, 540, 1140, 255);

  lblPay_Mode.SetCaption("Pay Mode");
  lblPay_Mode.Move(120, 1185, 1020, 255);
  cboPay_Mode.SetStyle(forms::vbComboDropdownList);
  cboPay_Mode.Move(1200, 1140, 1200, 315);

  // The three lists share one place under the tab strip; ShowTab makes only the selected tab's
  // list visible.
  SSTabBUProjectEmployee.Move(120, 1560, 7500, 3180);
  for (const char* caption : {"Business Unit", "Project", "Employee No"})
    SSTabBUProjectEmployee.Tabs().Add(caption);
  struct ListColumns {
    forms::ListView& list;
    const char* code;
    const char* description;
  };
  // The three lists are laid out alike: number, code and description, with check boxes, so that
  // Choice can read each list's code from the same column.
  for (const ListColumns& columns : {ListColumns{ListViewBU, "BU Code", "BU Description"},
                                     ListColumns{ListViewProject, "Project Code", "Project Description"},
                                     ListColumns{ListViewEmployeeNo, "Employee No", "Employee Name"}}) {
    forms::ListView& list = columns.list;
    list.Move(180, 1980, 7380, 2700);
    list.ColumnHeaders().Add("No.", 600);
    list.ColumnHeaders().Add(columns.code, 1500);
    list.ColumnHeaders().Add(columns.description, 4900);
    list.SetCheckboxes(true);
    list.SetFullRowSelect(true);
    list.SetLabelEdit(forms::lvwManual);
    list.SetGridLines(true);
  }
}

void frmVariance_Report::ConnectHandlers() {
  // A failed refill of the employee list is shown to the clerk; Cancel is never set, so focus
  // always leaves the combo.
  cboPay_Mode.Validate = [this](bool& Cancel) {
    SystemFunction::RunShowingErrors([this, &Cancel] { cboPay_Mode_Validate(Cancel); });
  };
  SSTabBUProjectEmployee.Click = [this] { ShowTab(); };
  for (forms::ListView* list : {&ListViewBU, &ListViewProject, &ListViewEmployeeNo}) {
    // A column header click opens the tick menu and does not sort the list.
    list->ColumnClick = [this](forms::ColumnHeader&) { PopupMenu(mnPopUp); };
    list->MouseDown = [this](int button, int, double, double) {
      if (button == kRightButton) PopupMenu(mnPopUp);
    };
  }
  mnClearAll.Click = [this] { mnClearAll_Click(); };
  mnSelectAll.Click = [this] { mnSelectAll_Click(); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  cmdExit.SetClosesScreen(true);
}

// The combo is filled before the lists, since the employee list is filtered on its text. Each runs
// on its own, so a failure of the first still lets the second run. The compared months step back a
// month, across a year end too: January's defaults compare with the previous December.
void frmVariance_Report::Form_Load() {
  SystemFunction::RunShowingErrors([this] { AddComboValue(); });
  SystemFunction::RunShowingErrors([this] { AddListViewValue(); });
  SSTabBUProjectEmployee.SetSelectedItem(SSTabBUProjectEmployee.Tabs()(1));
  ShowTab();
  SystemFunction::GetLocalDateTime();
  const QDate today = QDate::fromString(SystemFunction::TodayDate, QStringLiteral("dd-MM-yyyy"));
  const QString thisMonth = today.toString(QStringLiteral("MM-yyyy"));
  const QString lastMonth = today.addMonths(-1).toString(QStringLiteral("MM-yyyy"));
  txtPeriod_From.SetText(thisMonth);
  txtPeriod_To.SetText(thisMonth);
  txtCompare_Period_From.SetText(lastMonth);
  txtCompare_Period_To.SetText(lastMonth);
  LayOutEditor(385, 355, 370, 401, false);
}

// A blank item comes first only when there are pay modes at all. "admin", in any case, gets "M"; a
// user whose mode is "B" or "M" gets "M"; any other stored mode gets "D" with the combo locked.
// choose does nothing when the mode is not listed.
void frmVariance_Report::AddComboValue() {
  db::Connection& company = DBConnection::CompanyConnection();
  const db::Recordset modes = company.OpenRecordset("SELECT Pay_Mode FROM Pay_Mode ORDER BY Pay_Mode");
  cboPay_Mode.Clear();
  if (!modes.Rows().empty()) {
    cboPay_Mode.AddItem("");
    for (const db::Recordset::Row& row : modes.Rows()) cboPay_Mode.AddItem(SystemFunction::DatabaseValueText(row[0]));
  }
  const db::Recordset user = company.OpenRecordset(
      "SELECT Pay_Mode FROM SA_Users WHERE cid = " + db::SqlLiteral(SystemFunction::CompanyId) +
      " AND User_Id = " + db::SqlLiteral(SystemFunction::UserId));
  const bool admin = SystemFunction::UserId.compare(QLatin1String("admin"), Qt::CaseInsensitive) == 0;
  auto choose = [this](const QString& mode) {
    for (int index = 0; index < cboPay_Mode.ListCount(); ++index)
      if (cboPay_Mode.List(index) == mode) return cboPay_Mode.SetListIndex(index);
  };
  if (admin) {
    choose("M");
    return;
  }
  // A user with no SA_Users row keeps the combo enabled and no item chosen.
  if (user.Rows().empty()) return;
  const QString mode = SystemFunction::DatabaseValueText(user.Rows().front()[0]);
  if (mode == QLatin1String("B") || mode == QLatin1String("M")) {
    choose("M");
    return;
  }
  choose("D");
  cboPay_Mode.SetEnabled(false);
}

// The field list is filled first, then every business unit and project is listed ticked, then the
// employees of the combo's pay mode, also ticked.
void frmVariance_Report::AddListViewValue() {
  FillFieldList();
  struct Source {
    forms::ListView& list;
    QString sql;
  };
  // The codes that payslips carry without a row are listed too: a ticked
  // list chooses the payslips, and one left off it would drop theirs.
  for (const Source& source :
       {Source{ListViewBU, "SELECT Category_Code, Description FROM Category WHERE Category_Code <> ''" +
                               SystemFunction::PaidUnitsWithoutRow(QString()) + " ORDER BY 1"},
        Source{ListViewProject, "SELECT Project_Code, Description FROM Project WHERE Project_Code <> ''" +
                                    SystemFunction::PaidCodesWithoutRow(QStringLiteral("Project"),
                                                                        QStringLiteral("Project"),
                                                                        QStringLiteral("Project_Code"), QString()) +
                                    " ORDER BY 1"}}) {
    source.list.ListItems().Clear();
    const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(source.sql);
    for (const db::Recordset::Row& row : rows.Rows()) {
      SystemFunction::AddListViewRow(source.list, QString::number(source.list.ListItems().Count() + 1),
                                     {SystemFunction::DatabaseValueText(row[0]),
                                      SystemFunction::DatabaseValueText(row[1])});
      // List items count from 1, so the count just after adding a row is that row's index.
      source.list.ListItems()(source.list.ListItems().Count()).SetChecked(true);
    }
  }
  FillEmployees("SELECT Employee_No, Employee_Name FROM Employee WHERE Pay_Mode = " +
                    db::SqlLiteral(cboPay_Mode.Text()) + " ORDER BY Employee_No",
                true);
  FillCodeConditions();
}

// The list is cleared and refilled from sql, numbered from 1, every row ticked or every row left
// unticked as asked.
void frmVariance_Report::FillEmployees(const QString& sql, bool ticked) {
  ListViewEmployeeNo.ListItems().Clear();
  const db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(sql);
  for (const db::Recordset::Row& row : rows.Rows()) {
    SystemFunction::AddListViewRow(ListViewEmployeeNo, QString::number(ListViewEmployeeNo.ListItems().Count() + 1),
                                   {SystemFunction::DatabaseValueText(row[0]),
                                    SystemFunction::DatabaseValueText(row[1])});
    ListViewEmployeeNo.ListItems()(ListViewEmployeeNo.ListItems().Count()).SetChecked(ticked);
  }
}

// After a change of pay mode the employees are listed again unticked; a blank mode lists every
// employee.
void frmVariance_Report::cboPay_Mode_Validate(bool&) {
  QString sql = QStringLiteral("SELECT Employee_No, Employee_Name FROM Employee ");
  if (!cboPay_Mode.Text().trimmed().isEmpty()) sql += " WHERE Pay_Mode = " + db::SqlLiteral(cboPay_Mode.Text()) + " ";
  FillEmployees(sql + " ORDER BY Employee_No", false);
}

void frmVariance_Report::ShowTab() {
  forms::ListView* shown = ShownList();
  for (forms::ListView* list : {&ListViewBU, &ListViewProject, &ListViewEmployeeNo}) list->SetVisible(list == shown);
}

// Tabs count from 1. With no selected tab no list is shown, and Select All and Clear All do
// nothing.
forms::ListView* frmVariance_Report::ShownList() {
  const forms::Tab* tab = SSTabBUProjectEmployee.SelectedItem();
  switch (tab ? tab->Index() : 0) {
    case 1: return &ListViewBU;
    case 2: return &ListViewProject;
    case 3: return &ListViewEmployeeNo;
    default: return nullptr;
  }
}

void frmVariance_Report::CheckListView(bool GetCheck, forms::ListView& GetListViewControl) {
  SystemFunction::CheckEveryListItem(GetListViewControl, GetCheck);
}

void frmVariance_Report::mnClearAll_Click() {
  if (forms::ListView* list = ShownList()) CheckListView(false, *list);
}

void frmVariance_Report::mnSelectAll_Click() {
  if (forms::ListView* list = ShownList()) CheckListView(true, *list);
}

// Codes come from the code column of the ticked rows. VarianceTable::Build adds no filter for an
// empty list, so leaving a whole list unticked chooses every payslip. The fields are taken in the
// list's order, and Build reads them by element number less one, so the list must stay in element
// order.
VarianceChoice frmVariance_Report::Choice() const {
  VarianceChoice choice;
  auto ticked = [](const forms::ListView& list) {
    QStringList codes;
    for (int row = 1; row <= list.ListItems().Count(); ++row)
      if (list.ListItems()(row).Checked()) codes << list.ListItems()(row).SubItems(1);
    return codes;
  };
  choice.businessUnits = ticked(ListViewBU);
  choice.projects = ticked(ListViewProject);
  choice.employees = ticked(ListViewEmployeeNo);
  choice.payMode = cboPay_Mode.Text();
  choice.periodFrom = txtPeriod_From.Text();
  choice.periodTo = txtPeriod_To.Text();
  choice.comparePeriodFrom = txtCompare_Period_From.Text();
  choice.comparePeriodTo = txtCompare_Period_To.Text();
  for (int row = 1; row <= ListViewSelectField.ListItems().Count(); ++row) {
    const forms::ListItem& item = ListViewSelectField.ListItems()(row);
    choice.fields.push_back({item.Checked(), item.SubItems(2), item.SubItems(5)});
  }
  return choice;
}

// Print builds the report's rows from the screen's choices before the
// report opens, so that the report shows what the clerk asked for.
void frmVariance_Report::cmdPrint_Click() {
  forms::Hourglass hourglass(*this);
  VarianceReportRequest::Run();
}

// Exit ends the whole run, not just this screen; closing the window through Form_Unload does the
// same.
void frmVariance_Report::cmdExit_Click() { forms::End(0); }

void frmVariance_Report::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == kEnterKey) SystemFunction::SendKeysToWindow("{tab}", false);
}

void frmVariance_Report::Form_Unload(bool&) { forms::End(0); }
