// The monthly SOCSO return screen: its layout, the five returns of View
// Report, the Disk chooser and the SOCSO and EIS files it calls back, the
// hidden online-banking button and the cheque number. Its list is in
// frmMonthly_SOCSO_ReturnList.cpp.
#include "returns/frmMonthly_SOCSO_Return.h"

#include <QFont>
#include <QStringList>
#include <utility>

#include "diskfiles/SocsoFile.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/FieldProcedures.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/PrintedFieldLengths.h"
#include "returns/frmEPF_Socso_Disk.h"

namespace {

constexpr int kFreeText = 0;
constexpr int kChooserDescription = 1;
const QString kNothingToExport = QStringLiteral("No record to export to disk");
const QString kSocsoAndEisEntry = QStringLiteral("Socso & EIS Disk File");

using ReturnList::ListColumn;

const ListColumn kEmployeeColumns[] = {
    {"Employee Name", 2501},
    {"Employee No", 1300},
    {"Printed", 0},
    {"Disk", 0},
    {"Amt (SOCSO)", 1200, forms::lvwColumnRight},
    {"No.", 0},
    {"Old IC No.", 0},
    {"New IC No.", 0},
    {"Passport No.", 0},
    {"EE Amount", 0},
    {"ER Amount", 0},
    {"Malaysian", 0},
    {"Country", 0},
    {"IC No", 0},
    {"Amt (Base)", 1440},
    {"Amt (SIP)", 1200, forms::lvwColumnRight},
    {"No.", 500},
};

// Columns by their place in the design, counted from 1.
constexpr int kBaseColumn = ReturnList::kBase + 1;
constexpr int kEisColumn = ReturnList::kEisAmount + 1;
constexpr int kShownRowNumberColumn = ReturnList::kShownRowNumber + 1;

ReturnScreenRules SocsoRules() {
  ReturnScreenRules rules;
  rules.typeWord = "SOCSO";
  rules.dailyPayMode = "D";
  rules.monthlyPayMode = "M";
  rules.printMarkTable = "MonthlySOCSOReport";
  // The SOCSO and the EIS file share one disk mark per employee and period.
  rules.diskMarkTable = "MonthlySOCSODisk";
  rules.unsetsDiskMarks = true;
  // The three amounts stand together, after the running number, the name and
  // the number.
  rules.columnPositions = {{kEisColumn, 6}, {kBaseColumn, 7}, {kShownRowNumberColumn, 1}};
  rules.amountColumns = diskfiles::kSocsoAmounts;
  return rules;
}

}  // namespace

frmMonthly_SOCSO_Return::frmMonthly_SOCSO_Return()
    : MonthlyReturnScreen("frmMonthly_SOCSO_Return", "Monthly SOCSO Return", SocsoRules()) {
  Move(0, 0, 10185, 8535);
  ReturnList::AddColumns(ListViewAdvance, kEmployeeColumns);
  DesignCommonControls();
  DesignOwnControls();
  // Enter moves through the fields as they stand on the screen.
  SetTabOrder({&txtPay_Period, &txtCheque_No, &cboPay_Mode, &cboSort_By, &cboForeigner, &cmdView,
               &cboPerson_In_Charge, &ListViewBusiness_Unit, &ListViewAdvance, &cmdViewReport, &cmdDisk, &cmdClose});
  ConnectOwnHandlers();
}

// The SOCSO screen places the common controls in its own way: the foreigner
// field takes a line under the pay mode.
void frmMonthly_SOCSO_Return::DesignCommonControls() {
  txtPay_Period.Move(300, 120, 3372, 372);
  cboPay_Mode.Move(300, 480, 3168, 288);
  cboPerson_In_Charge.Move(300, 1200, 4992, 288);
  cboPerson_In_Charge.SetListWidth("3500");
  cboPerson_In_Charge.SetDropListHeight(1000);
  const QFont arial("Arial", 8.25);
  lblSort_By.SetFont(arial);
  lblSort_By.Move(4080, 516, 1095, 252);
  cboSort_By.Move(5208, 480, 1695, 288);
  cmdView.Move(6960, 960, 975, 540);
  ListViewBusiness_Unit.Move(240, 1800, 7812, kBusinessUnitListHeight);
  lblClear_All.Move(5880, 3420, 972, 252);
  lblSelectAll.Move(6960, 3420, 1092, 252);
  ListViewAdvance.Move(240, 3840, 7836, 4452);
  cmdViewReport.Move(8400, 120, 1455, 612);
  cmdClose.Move(8400, 2160, 1452, 612);
  lblSelect_Unprinted.Move(8280, 2745, 1935, 255);
  Label6.Move(8280, 3105, 1935, 255);
  Label1.Move(2760, 8328, 1212, 252);
  Label2.Move(3960, 8328, 1452, 252);
  Label4.Move(5760, 8328, 1092, 252);
  Label3.Move(6840, 8328, 1212, 252);
}

void frmMonthly_SOCSO_Return::DesignOwnControls() {
  cboForeigner.Move(300, 840, 3168, 288);
  DesignDropDown(cboForeigner, "Foreigner", 1300, "SELECT DESCRIPTION AS FOREIGNER FROM SSP_YES_NO", "2000;");

  lblCheque_No.SetCaption("Cheque No.");
  lblCheque_No.SetFont(QFont("Arial", 8.25));
  lblCheque_No.Move(4080, 132, 1095, 252);
  txtCheque_No.Move(5220, 120, 2680, 285);
  txtCheque_No.SetMaxLength(PrintedFieldLengths::kChequeNo);
  lblCheque_No.Names(txtCheque_No);
  txtCheque_No.SetWholeValue(true);

  cmdDisk.SetCaption("Disk");
  cmdDisk.Move(8400, 840, 1455, 612);
  cmdOnline.SetCaption("Online Banking");
  cmdOnline.Move(8400, 1320, 1455, 612);
  cmdOnline.SetVisible(false);
}

void frmMonthly_SOCSO_Return::ConnectOwnHandlers() {
  cmdDisk.Click = [this] { cmdDisk_Click(); };
  cmdOnline.Click = [this] { cmdOnline_Click(); };
  txtCheque_No.KeyPress = [this](int& KeyAscii) { txtCheque_No_KeyPress(KeyAscii); };
  const std::pair<forms::MenuItem*, const char*> returns[] = {
      {&mnBorang8A, "Borang 8A"},
      {&mnLampiran_A, "Lampiran A"},
      {&mnSIP_Report, "SIP"},
      {&mnBorang8A_Without_Revemue, "Monthly SOCSO Return Without Revemue"},
      {&mnSIP_Without_Revemue, "SIP Without Revemue"},
  };
  for (const auto& [item, socsoReturnForm] : returns)
    item->Click = [this, form = QString(socsoReturnForm)] { PrintReturn(form); };
}

void frmMonthly_SOCSO_Return::cmdViewReport_Click() { PopupMenu(mnPopUp); }

// A choice without ticked rows keeps the return chosen before.
void frmMonthly_SOCSO_Return::PrintReturn(const QString& socsoReturnForm) {
  if (!ListStillShowsChoices(ListOutput::Print)) return;
  if (!AnyRowTicked()) return TellNothingTicked("No record to print", "print", forms::vbOKOnly + forms::vbInformation);
  SystemFunction::SOCSOReturnForm = socsoReturnForm;
  MonthlyReturnScreen::cmdViewReport_Click();
}

// The chooser checks the ticks and the choices its entries read itself,
// entry by entry.
void frmMonthly_SOCSO_Return::cmdDisk_Click() {
  if (ListViewAdvance.ListItems().Count() == 0) {
    TellNothingTicked(kNothingToExport, "export", forms::vbInformation);
    return;
  }
  auto& chooser = forms::Forms::get<frmEPF_Socso_Disk>();
  chooser.EPF_OR_SOCSO = "SOCSO";
  chooser.Show();
}

// The employee numbers go to the writers as SQL literals, an apostrophe
// doubled, so that a number holding one is still one number.
bool frmMonthly_SOCSO_Return::TickedEmployeeList(QString& employeeList) const {
  if (ListViewAdvance.ListItems().Count() == 0 || !ListStillShowsChoices(ListOutput::File)) return false;
  TickedLiterals employees = TickedEmployeeLiterals();
  if (employees.count == 0) {
    TellNothingTicked(kNothingToExport, "export", forms::vbInformation);
    return false;
  }
  employeeList = std::move(employees.list);
  return true;
}

void frmMonthly_SOCSO_Return::mnSOCSO_Click() {
  QString employeeList;
  if (!TickedEmployeeList(employeeList)) return;
  const forms::ListItem* chosen = forms::Forms::get<frmEPF_Socso_Disk>().Listview_Disk.SelectedItem();
  WriteSocsoFile(employeeList, chosen && chosen->SubItems(kChooserDescription) == kSocsoAndEisEntry
                                   ? QStringLiteral("YES")
                                   : QString());
}

void frmMonthly_SOCSO_Return::ExportBorang8ADisk() {
  QString employeeList;
  if (!TickedEmployeeList(employeeList)) return;
  WriteSocsoFile(employeeList, QString());
}

// The writer records the ticked rows not yet on file and marks them "Yes".
void frmMonthly_SOCSO_Return::WriteSocsoFile(QString& employeeList, QString socsoAndEis) {
  QString period = txtPay_Period.Text();
  QString extra;
  OutputEPFSOCSOTAXToDisk::WriteSocsoDiskFile(period, employeeList, extra, socsoAndEis,
                                              forms::Forms::get<frmEPF_Socso_Disk>().ExportFileDialog,
                                              {ListViewAdvance, {txtPay_Period.Text()}, ListedBusinessUnits()});
}

void frmMonthly_SOCSO_Return::mnSIP_Click() {
  QString employeeList;
  if (!TickedEmployeeList(employeeList)) return;
  QString period = txtPay_Period.Text();
  QString extra;
  OutputEPFSOCSOTAXToDisk::WriteSipDiskFile(period, employeeList, extra,
                                            forms::Forms::get<frmEPF_Socso_Disk>().ExportFileDialog,
                                            {ListViewAdvance, {txtPay_Period.Text()}, ListedBusinessUnits()});
}

void frmMonthly_SOCSO_Return::cmdOnline_Click() { ShowOnlineBanking("SOCSO"); }

void frmMonthly_SOCSO_Return::txtCheque_No_KeyPress(int& KeyAscii) {
  SystemFunction::FilterKeyAscii(txtCheque_No, KeyAscii, kFreeText, false);
}
