// The export screen's window and controls, its start-up, keys and end. The
// field lists and profiles are in BusinessUnitSummaryLists.cpp, the profile
// saving in BusinessUnitSummaryProfile.cpp, the export in
// BusinessUnitSummaryExport.cpp.
#include "exports/frmBusinessUnitSummaryReport.h"

#include "exports/ExportRun.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/SendKeys.h"
#include "foundation/ShownErrors.h"
#include "foundation/SystemGlobals.h"
#include "foundation/TempDatabaseFile.h"
#include "foundation/ValueText.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/WinEnv.h"

namespace {

// The character code Enter sends; Form_KeyPress turns it into a Tab.
constexpr int kEnterKey = 13;
// The format code handed to both pay-date boxes' key filter and exit formatter.
constexpr int kDayMonthYear = 301;

// A labelled drop-down whose list a query fills.
void DesignDropDown(Report::ComboBox& combo, const QString& caption, const QString& sql, const QString& widths,
                    double left, double top, double width) {
  // Every drop-down has the same height, label width, list width and drop height; only the
  // caption, query, column widths and place come from the caller.
  combo.Move(left, top, width, 315);
  combo.SetLabelName(caption);
  combo.SetLabelWidth(1140);
  combo.SetCombo(true);
  combo.SetFormat(0);
  combo.SetSQL(sql);
  combo.SetColumnWidths(widths);
  combo.SetListWidth("5000");
  combo.SetDropListHeight(2000);
}

// Every caption is 255 high; the caller gives its place and width.
void DesignCaption(forms::Label& label, const QString& caption, double left, double top, double width) {
  label.SetCaption(caption);
  label.Move(left, top, width, 255);
}

}  // namespace

// Lays out a fixed tool window centred on the screen, then wires the handlers. KeyPreview lets
// Form_KeyPress see keys before the focused control does, which is how Enter moves to the next
// box.
frmBusinessUnitSummaryReport::frmBusinessUnitSummaryReport() : Form("frmBusinessUnitSummaryReport") {
  SetCaption("Business Unit Summary Report");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  SetKeyPreview(true);
  Move(0, 0, 15060, 9240);
  DesignProfileAndFields();
  DesignFilters();
  DesignLists();
  ConnectHandlers();
}

void frmBusinessUnitSummaryReport::DesignProfileAndFields() {
  DesignCaption(lblProfile, "Report Profile", 120, 165, 1200);
  cboProfile.SetStyle(forms::vbComboDropdownList);
  cboProfile.Move(1380, 120, 2100, 315);
  txtProfile_Description.SetMaxLength(50);
  txtProfile_Description.SetAccessibleName("Report Profile Description");
  txtProfile_Description.Move(3600, 120, 3660, 315);
  cmdSaveProfile.SetCaption("Save &Profile");
  cmdSaveProfile.Move(7380, 90, 1380, 375);

  // The "Hidden Field" and "ID" columns have zero width, so they carry each field's data without
  // showing it.
  ListViewField.Move(120, 600, 3900, 8040);
  ListViewField.ColumnHeaders().Add("Field Name", 3560);
  ListViewField.ColumnHeaders().Add("Hidden Field", 0);
  ListViewField.ColumnHeaders().Add("ID", 0);
  // By the "ID" column: eight whole digits make text order the IDs' order.
  ListViewField.SetSortKey(2);
  ListViewField.SetSorted(true);
  // Unlike the field list, the export list is not sorted, so its rows stay in the order they are
  // added.
  ListViewFieldExport.Move(4860, 600, 3900, 8040);
  ListViewFieldExport.ColumnHeaders().Add("Field Name Export", 3560);
  ListViewFieldExport.ColumnHeaders().Add("Hidden Field", 0);
  ListViewFieldExport.ColumnHeaders().Add("ID", 0);
  for (forms::ListView* list : {&ListViewField, &ListViewFieldExport}) {
    list->SetFullRowSelect(true);
    list->SetLabelEdit(forms::lvwManual);
    list->SetGridLines(true);
  }
  // Holds a reference to each button, so the loop below sets the real controls. All four share
  // left 4140, between the two lists, and differ only in caption and top.
  struct MoveButton {
    forms::CommandButton& button;
    const char* caption;
    double top;
  };
  const MoveButton buttons[] = {
      {cmdMove, ">", 2640}, {cmdMoveAll, ">>", 3180}, {cmdMoveBack, "<", 3900}, {cmdMoveBackAll, "<<", 4440}};
  for (const MoveButton& b : buttons) {
    b.button.SetCaption(b.caption);
    b.button.Move(4140, b.top, 600, 420);
  }
}

void frmBusinessUnitSummaryReport::DesignFilters() {
  optPayslip.SetCaption("With Payslip");
  optPayslip.Move(9000, 120, 1800, 300);
  // The payslip option is the starting choice.
  optPayslip.SetValue(true);
  optEmployee.SetCaption("Without Payslip");
  optEmployee.Move(10920, 120, 2000, 300);

  DesignCaption(lblPayDateFrom, "Date From", 9000, 555, 1140);
  txtPayDateFrom.Move(10140, 510, 1500, 315);
  txtPayDateFrom.SetMaxLength(10);
  lblPayDateFrom.Names(txtPayDateFrom);
  DesignCaption(lblPayDateTo, "Date To", 11900, 555, 900);
  txtPayDateTo.Move(12840, 510, 1500, 315);
  txtPayDateTo.SetMaxLength(10);
  lblPayDateTo.Names(txtPayDateTo);

  DesignDropDown(cboPay_Mode, "Pay Mode", "SELECT PAY_MODE, DESCRIPTION FROM PAY_MODE ORDER BY PAY_MODE;",
                 "800;2500;", 9000, 930, 2800);
  const QString projects = QStringLiteral("SELECT PROJECT_CODE, DESCRIPTION FROM  PROJECT ORDER BY PROJECT_CODE;");
  DesignDropDown(cboProject_From, "Project From", projects, "1200;3500;", 9000, 1320, 2800);
  DesignDropDown(cboProject_To, "Project To", projects, "1200;3500;", 11940, 1320, 2800);
  const QString employees =
      QStringLiteral("SELECT EMPLOYEE_NO, EMPLOYEE_NAME FROM  EMPLOYEE ORDER BY EMPLOYEE_NO;");
  DesignDropDown(cboEmployeeNoFrom, "Employee From", employees, "1200;3500;", 9000, 1710, 2800);
  DesignDropDown(cboEmployeeNoTo, "Employee To", employees, "1200;3500;", 11940, 1710, 2800);
}

void frmBusinessUnitSummaryReport::DesignLists() {
  DesignCaption(Label1, "Select Business Unit", 9000, 2160, 2500);
  ListViewBusinessUnit.Move(9000, 2430, 5760, 2280);
  ListViewBusinessUnit.ColumnHeaders().Add("BU Code", 1400);
  ListViewBusinessUnit.ColumnHeaders().Add("BU Description", 4000);
  DesignCaption(lblEmployeeNo, "Select Employee No", 9000, 4800, 2500);
  ListViewEmployeeNo.Move(9000, 5070, 5760, 3000);
  ListViewEmployeeNo.ColumnHeaders().Add("No", 700);
  ListViewEmployeeNo.ColumnHeaders().Add("Employee No", 1400);
  ListViewEmployeeNo.ColumnHeaders().Add("Employee Name", 3300);
  for (forms::ListView* list : {&ListViewBusinessUnit, &ListViewEmployeeNo}) {
    list->SetCheckboxes(true);
    list->SetFullRowSelect(true);
    list->SetLabelEdit(forms::lvwManual);
  }
  cmdExport.SetCaption("Export");
  cmdExport.Move(11940, 8160, 1335, 480);
  cmdClose.SetCaption("Close");
  cmdClose.Move(13425, 8160, 1335, 480);
}

void frmBusinessUnitSummaryReport::ConnectHandlers() {
  // Only the profile box's exit and the move-all-back button are wrapped in RunShowingErrors here.
  // The other handlers are called bare, so any error display is left to them.
  cboProfile.LostFocus = [this] { SystemFunction::RunShowingErrors([this] { cboProfile_LostFocus(); }); };
  cmdMove.Click = [this] { cmdMove_Click(); };
  cmdMoveAll.Click = [this] { cmdMoveAll_Click(); };
  cmdMoveBack.Click = [this] { cmdMoveBack_Click(); };
  cmdMoveBackAll.Click = [this] { SystemFunction::RunShowingErrors([this] { cmdMoveBackAll_Click(); }); };
  cmdSaveProfile.Click = [this] { cmdSaveProfile_Click(); };
  cmdExport.Click = [this] { cmdExport_Click(); };
  cmdClose.Click = [this] { cmdClose_Click(); };
  cmdClose.SetClosesScreen(true);
  HandlePayDate(txtPayDateFrom);
  HandlePayDate(txtPayDateTo);
}

// The lambdas capture the box by reference. This holds because both pay-date boxes are members of
// the form and live as long as it does.
void frmBusinessUnitSummaryReport::HandlePayDate(forms::TextBox& box) {
  box.SetWholeValue(true);
  box.GotFocus = [&box] { SystemFunction::HighlightField(box); };
  box.KeyPress = [&box](int& KeyAscii) { SystemFunction::FilterKeyAscii(box, KeyAscii, kDayMonthYear, false); };
  box.LostFocus = [&box] { SystemFunction::FormatFieldOnExit(box, kDayMonthYear); };
}

// Each step that fails tells the clerk why and the screen opens all the
// same, with what the steps before it did.
void frmBusinessUnitSummaryReport::Form_Load() {
  // The profile box is filled first because AddListViewValue reads the profile chosen in it.
  SystemFunction::RunShowingErrors([this] { AddComboValue(); });
  SystemFunction::RunShowingErrors([this] { AddListViewValue(); });
  SystemFunction::RunShowingErrors([this] {
    // Both pay dates start at the server's date, so the first export covers a single day unless
    // the clerk changes them.
    SystemFunction::GetServerDateTime();
    txtPayDateFrom.SetText(SystemFunction::ServerDate);
    txtPayDateTo.SetText(SystemFunction::ServerDate);
  });
  // Called bare because it shows its own reset failure and wraps the allowance step itself.
  PrepareTemporaryDatabase();
  SystemFunction::RunShowingErrors([this] { LockPayModeOfUser(); });
}

void frmBusinessUnitSummaryReport::PrepareTemporaryDatabase() {
  const QString folder = winenv::CurrentFolder() + "/TempData/";
  // An empty result means the reset worked. On failure the clerk is told, but the connection is
  // still opened on whatever file is there.
  const QString failure = SystemFunction::ResetTemporaryDatabase(folder);
  if (!failure.isEmpty())
    forms::Ui::Current().MsgBox(
        QStringLiteral("The temporary database could not be reset from its template (\"TempDB.mdb\" over "
                       "\"Temp.mdb\" in %1): %2")
            .arg(folder, failure),
        forms::vbOKOnly + forms::vbExclamation, "Business Unit Summary Report");
  DBConnection::OpenTempConnection("Temp");
  db::Connection& temp = DBConnection::TempDbConnection();
  // Without an open temporary connection the allowance columns are skipped, and no message is
  // shown here.
  if (!temp.IsOpen()) return;
  SystemFunction::RunShowingErrors([&temp] {
    // The allowance types come from the company database, and a column is added for each one in
    // the temporary database.
    ExportRun::AddAllowanceColumns(temp, ExportRun::AllowanceTypes(DBConnection::CompanyConnection()));
  });
}

// A user who may see one pay mode exports only that one: the box shows it
// and can be neither typed into nor dropped down.
void frmBusinessUnitSummaryReport::LockPayModeOfUser() {
  // The user "admin" is looked up under the company id "*"; every other user is looked up under
  // the current company.
  const QString company = SystemFunction::UserId == QLatin1String("admin") ? QStringLiteral("*")
                                                                           : SystemFunction::CompanyId;
  const db::Recordset user = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Pay_Mode FROM SA_Users WHERE cid = " + db::SqlLiteral(company) +
      " AND User_Id = " + db::SqlLiteral(SystemFunction::UserId));
  // With no user row the mode is empty, which is neither B nor M, so the box is locked to D.
  const QString payMode = user.Rows().empty() ? QString() : SystemFunction::DatabaseValueText(user.Rows().front()[0]);
  // Mode B leaves the pay-mode box free to choose.
  if (payMode == QLatin1String("B")) return;
  cboPay_Mode.SetText(payMode == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("D"));
  cboPay_Mode.SetEnabled(false);
  cboPay_Mode.SetDropDownCommandEnable(false);
}

void frmBusinessUnitSummaryReport::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == kEnterKey) SystemFunction::SendKeysToWindow("{tab}", false);
}

// Cancel is never set, and End(0) is called just as Close does, so either way out ends the
// program.
void frmBusinessUnitSummaryReport::Form_Unload(bool&) { forms::End(0); }

void frmBusinessUnitSummaryReport::cmdClose_Click() { forms::End(0); }
