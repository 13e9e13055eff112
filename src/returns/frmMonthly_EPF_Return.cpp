// The monthly EPF return screen: its own controls and layout, the Disk
// chooser and the EPF Form A file, the hidden online-banking button and
// upload type, and the cheque number. Its list is in
// frmMonthly_EPF_ReturnList.cpp.
#include "returns/frmMonthly_EPF_Return.h"

#include <QFont>
#include <QStringList>

#include "diskfiles/EpfFormAFile.h"
#include "diskfiles/ShownValue.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/ComboInList.h"
#include "foundation/FieldProcedures.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "returns/PrintedFieldLengths.h"
#include "returns/frmEPF_Socso_Disk.h"

namespace {

constexpr int kFreeText = 0;
const QString kEpfPayment = QStringLiteral("EPF Payment");
// The report types the catalogue prints: the return, with its count and
// total, and Borang BBCD. Any other text would put the one's values into
// the other's file.
const QString kEpfReturnType = QStringLiteral("EPF RETURN");
const QString kBbcdType = QStringLiteral("BBCD");
const QString kNothingToExport = QStringLiteral("No record to export to disk");

using ReturnList::ListColumn;

const ListColumn kEmployeeColumns[] = {
    {"Employee Name", 3500},
    {"Employee No", 1500},
    {"Printed", 0},
    {"Disk", 0},
    {"Amount", 1300, forms::lvwColumnRight},
    {"No.", 0},
    {"IC No. (Old)", 0},
    {"IC No.", 1500},
    {"Passport No.", 1500},
    {"Amt (EE)", 1300, forms::lvwColumnRight},
    {"Amt (ER)", 1300, forms::lvwColumnRight},
    {"Malaysian", 0},
    {"Country", 0},
    {"IC No", 0},
    {"Amt (Base)", 1300, forms::lvwColumnRight},
    {"EPF No", 1440},
    {"No.", 500},
};

// The running number, the last column, is shown first.
constexpr int kShownRowNumberColumn = ReturnList::kShownRowNumber + 1;

ReturnScreenRules EpfRules() {
  ReturnScreenRules rules;
  rules.typeWord = "EPF";
  rules.dailyPayMode = "D";
  rules.monthlyPayMode = "M";
  rules.printMarkTable = "MonthlyEPFReport";
  rules.diskMarkTable = "MonthlyEPFDisk";
  rules.unsetsDiskMarks = true;
  rules.columnPositions = {{kShownRowNumberColumn, 1}};
  rules.amountColumns = diskfiles::kEpfAmounts;
  return rules;
}

}  // namespace

frmMonthly_EPF_Return::frmMonthly_EPF_Return()
    : MonthlyReturnScreen("frmMonthly_EPF_Return", "Monthly EPF Return", EpfRules()) {
  ReturnList::AddColumns(ListViewAdvance, kEmployeeColumns);
  DesignOwnControls();
  // Enter moves through the fields as they stand on the screen.
  SetTabOrder({&txtPay_Period, &cboReport_Type, &cboPay_Mode, &txtCheque_No, &cmdView, &cboPerson_In_Charge,
               &cboSort_By, &ListViewBusiness_Unit, &ListViewAdvance, &cmdViewReport, &cmdDisk, &cmdClose});
  cmdDisk.Click = [this] { cmdDisk_Click(); };
  cmdOnline.Click = [this] { cmdOnline_Click(); };
  cboUpload_Type.LostFocus = [this] { cboUpload_Type_LostFocus(); };
  txtCheque_No.GotFocus = [this] { txtCheque_No_GotFocus(); };
  txtCheque_No.KeyPress = [this](int& KeyAscii) { txtCheque_No_KeyPress(KeyAscii); };
  txtCheque_No.LostFocus = [this] { txtCheque_No_LostFocus(); };
}

void frmMonthly_EPF_Return::DesignOwnControls() {
  cboReport_Type.Move(3840, 135, 3135, 285);
  DesignDropDown(cboReport_Type, "Report Type", 1000, "SELECT TYPE FROM MONTHLY_EPF_RETURN", "2000;");
  cboReport_Type.SetMandatory("Report Type");

  lblOnlinePaymentDate.SetCaption("Cheque No.");
  lblOnlinePaymentDate.SetFont(QFont("Arial Narrow", 9, QFont::Normal, true));
  lblOnlinePaymentDate.Move(3840, 495, 975, 255);
  txtCheque_No.Move(4830, 480, 2175, 285);
  txtCheque_No.SetMaxLength(PrintedFieldLengths::kChequeNo);
  lblOnlinePaymentDate.Names(txtCheque_No);
  txtCheque_No.SetWholeValue(true);

  cmdDisk.SetCaption("Disk");
  cmdDisk.Move(8280, 840, 1575, 612);
  cmdOnline.SetCaption("Online Banking");
  cmdOnline.Move(8280, 1320, 1575, 612);
  cmdOnline.SetVisible(false);

  lblTrans_Type.SetCaption("Transaction Type");
  lblTrans_Type.SetFontName("Segoe UI");
  lblTrans_Type.SetFontSize(8.25);
  lblTrans_Type.SetFontBold(true);
  lblTrans_Type.Move(7320, 3150, 1575, 255);
  lblTrans_Type.SetVisible(false);
  cboUpload_Type.Move(8925, 3120, 1815, 315);
  cboUpload_Type.AddItem(kEpfPayment);
  cboUpload_Type.AddItem("EPF Registration");
  cboUpload_Type.SetText(kEpfPayment);
  cboUpload_Type.SetVisible(false);

  chkConfidential.SetCaption("Confidential Indicator");
  chkConfidential.Move(8520, 5040, 2175, 255);
  chkConfidential.SetValue(1);
  chkConfidential.SetVisible(false);

  cboForeigner.Move(5760, 8640, 3000, 288);
  cboForeigner.SetLabelName("Foreigner");
  cboForeigner.SetLabelWidth(1300);
  cboForeigner.SetSQL("SELECT DESCRIPTION AS FOREIGNER FROM SSP_YES_NO");
  cboForeigner.SetVisible(false);
}

void frmMonthly_EPF_Return::cmdViewReport_Click() {
  const QString type = cboReport_Type.Text();
  if (AnyRowTicked() && type != kEpfReturnType && type != kBbcdType) {
    forms::Ui::Current().MsgBox(
        QStringLiteral("The report type %1 cannot be printed. Choose \"%2\" or \"%3\".")
            .arg(diskfiles::QuotedValue(type), kEpfReturnType, kBbcdType),
        forms::vbOKOnly + forms::vbExclamation, QStringLiteral("Report Type"));
    cboReport_Type.SetFocus();
    return;
  }
  MonthlyReturnScreen::cmdViewReport_Click();
}

// The chooser checks the ticks and the choices its entries read itself,
// entry by entry.
void frmMonthly_EPF_Return::cmdDisk_Click() {
  if (ListViewAdvance.ListItems().Count() == 0) {
    TellNothingTicked(kNothingToExport, "export", forms::vbInformation);
    return;
  }
  auto& chooser = forms::Forms::get<frmEPF_Socso_Disk>();
  chooser.EPF_OR_SOCSO = "EPF";
  chooser.Show();
}

// The writer records the ticked rows not yet on file and marks them "Yes".
// The employee numbers go to it as SQL literals; it asks for the file in the
// chooser's save dialog.
void frmMonthly_EPF_Return::EPF_DISK() {
  const forms::ListItemCollection& rows = ListViewAdvance.ListItems();
  if (rows.Count() == 0 || !ListStillShowsChoices(ListOutput::File)) return;
  if (!AnyRowTicked()) {
    TellNothingTicked(kNothingToExport, "export", forms::vbInformation);
    return;
  }
  QString period = txtPay_Period.Text();
  QString employeeList = TickedEmployeeLiterals().list;
  QString extra;
  GenericReport::CreateEPFFormADisk(period, employeeList, extra, forms::Forms::get<frmEPF_Socso_Disk>().ExportFileDialog,
                                    {ListViewAdvance, {txtPay_Period.Text()}, ListedBusinessUnits()});
}

void frmMonthly_EPF_Return::cmdOnline_Click() {
  ShowOnlineBanking("EPF");
}

void frmMonthly_EPF_Return::cboUpload_Type_LostFocus() {
  if (!SystemFunction::ValidateComboInList(cboUpload_Type, false, QString())) cboUpload_Type.SetText(kEpfPayment);
}

void frmMonthly_EPF_Return::txtCheque_No_GotFocus() { SystemFunction::HighlightField(txtCheque_No); }

void frmMonthly_EPF_Return::txtCheque_No_KeyPress(int& KeyAscii) {
  SystemFunction::FilterKeyAscii(txtCheque_No, KeyAscii, kFreeText, false);
}

void frmMonthly_EPF_Return::txtCheque_No_LostFocus() { SystemFunction::FormatFieldOnExit(txtCheque_No, kFreeText); }
