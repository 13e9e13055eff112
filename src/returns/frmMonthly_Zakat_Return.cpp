// The monthly zakat return screen: its own controls and layout, the Disk
// button and the zakat payment file, the payment date, and the hidden
// online-banking button. Its list and report table are in
// frmMonthly_Zakat_ReturnList.cpp.
#include "returns/frmMonthly_Zakat_Return.h"
#include "returns/PrintedFieldLengths.h"

#include <QStringList>

#include "diskfiles/ZakatPaymentFile.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/Ui.h"

namespace {

constexpr double kLabelWidth = 1600;

using ReturnList::ListColumn;

// The user sees the name, number, amount, previous zakat, base and running
// number; the other columns are there for the readers of the list.
const ListColumn kEmployeeColumns[] = {
    {"Employee Name", 3500},
    {"Employee No", 1500},
    {"Printed", 0},
    {"Disk", 0},
    {"Amount", 1440, forms::lvwColumnRight},
    {"Previous Zakat", 1440, forms::lvwColumnRight},
    {"Old IC No", 0},
    {"New IC No.", 0},
    {"Passport No.", 0},
    {"EE Amount", 0},
    {"ER Amount", 0},
    {"Malaysian", 0},
    {"Country Code", 0},
    {"IC No", 0},
    {"Base", 1440},
    {"No.", 500},
};

// The running number, the last column, is shown first.
constexpr int kRowNumberColumn = 16;

ReturnScreenRules ZakatRules() {
  ReturnScreenRules rules;
  rules.typeWord = "ZAKAT";
  rules.dailyPayMode = "Daily";
  rules.monthlyPayMode = "Monthly";
  rules.printMarkTable = "MonthlyZakatReport";
  rules.diskMarkTable = "MonthlyZakatDisk";
  rules.columnPositions = {{kRowNumberColumn, 1}};
  rules.amountColumns = diskfiles::kZakatAmounts;
  return rules;
}

void DesignFieldLabel(forms::Label& label, const QString& caption, double left, double top, double width = 1335) {
  label.SetCaption(caption);
  label.SetFontName("Arial");
  label.SetFontSize(8.25);
  label.SetFontItalic(false);
  label.Move(left, top, width, 255);
}

}  // namespace

frmMonthly_Zakat_Return::frmMonthly_Zakat_Return()
    : MonthlyReturnScreen("frmMonthly_Zakat_Return", "Monthly Zakat Return", ZakatRules()) {
  Move(0, 0, 10155, 8760);
  ReturnList::AddColumns(ListViewAdvance, kEmployeeColumns);
  PlaceCommonControls();
  DesignOwnControls();
  // Enter moves through the fields as they stand on the screen.
  SetTabOrder({&txtPay_Period, &txtCheque_No, &txtPayment_Date, &txtName_Bank, &cboPay_Mode, &cboSort_By, &cmdView,
               &cboPerson_In_Charge, &ListViewBusiness_Unit, &ListViewAdvance, &cmdViewReport, &cmdOnline,
               &cmdClose});
  cmdOnline.Click = [this] { cmdOnline_Click(); };
  cmdOnlineBanking.Click = [this] { cmdOnlineBanking_Click(); };
  HandlePaymentDate(txtPayment_Date);
}

// The common controls stand elsewhere on this screen than on the others.
void frmMonthly_Zakat_Return::PlaceCommonControls() {
  txtPay_Period.Move(300, 180, 3285, 375);
  txtPay_Period.SetLabelWidth(kLabelWidth);

  cboPay_Mode.Move(300, 840, 3048, 288);
  DesignDropDown(cboPay_Mode, "Pay Mode", kLabelWidth, "SELECT PAY_MODE FROM PAY_MODE", "2000;");

  cboPerson_In_Charge.Move(300, 1200, 6520, 288);
  DesignDropDown(cboPerson_In_Charge, "Person In Charge", kLabelWidth,
                 "SELECT NAME FROM TBLPERSON_IN_CHARGE ORDER BY NAME", "5500;");
  cboPerson_In_Charge.SetLimitToList(true);

  DesignFieldLabel(lblSort_By, "Sort By", 3960, 870, 975);
  cboSort_By.Move(5157, 840, 1692, 288);

  cmdView.Move(6957, 855, 1095, 660);
  ListViewBusiness_Unit.Move(240, 1560, 7812, kBusinessUnitListHeight);
  lblClear_All.Move(5880, 3150, 972, 252);
  lblSelectAll.Move(6960, 3150, 1092, 252);
  ListViewAdvance.Move(240, 3450, 7836, 4602);

  cmdViewReport.Move(8400, 180, 1455, 612);
  cmdClose.Move(8400, 2040, 1455, 612);
  lblSelect_Unprinted.Move(8520, 4080, 1935, 255);
  Label1.Move(5400, 8088, 1212, 252);
  Label2.Move(6600, 8088, 1452, 252);
}

void frmMonthly_Zakat_Return::DesignOwnControls() {
  DesignFieldLabel(lblCheque_No, "Cheque No.", 3960, 195);
  txtCheque_No.Move(5157, 180, 2895, 285);
  txtCheque_No.SetMaxLength(PrintedFieldLengths::kChequeNo);
  txtCheque_No.SetWholeValue(true);
  DesignFieldLabel(lblOnlinePaymentDate, "Payment Date", 300, 510);
  txtPayment_Date.Move(1900, 480, 1480, 285);
  DesignFieldLabel(lblName_Bank, "Name Bank", 3960, 495);
  txtName_Bank.Move(5157, 480, 2895, 285);
  lblCheque_No.Names(txtCheque_No);
  lblOnlinePaymentDate.Names(txtPayment_Date);
  lblName_Bank.Names(txtName_Bank);

  cmdOnline.SetCaption("Disk");
  cmdOnline.Move(8400, 840, 1455, 612);
  cmdOnlineBanking.SetCaption("Online Banking");
  cmdOnlineBanking.Move(8400, 1440, 1455, 612);
  cmdOnlineBanking.SetVisible(false);

  lblEmployee_No.SetCaption("Employee No");
  lblEmployee_No.SetFontName("Segoe UI");
  lblEmployee_No.SetFontSize(8.25);
  lblEmployee_No.SetFontBold(true);
  lblEmployee_No.Move(300, 3120, 1332, 252);
  lblEmployee_No.SetVisible(false);
}

// The payment date starts as today's.
void frmMonthly_Zakat_Return::Form_Load() {
  MonthlyReturnScreen::Form_Load();
  txtPayment_Date.SetText(SystemFunction::TodayDate);
}

// The file needs the payment date: it is asked for before anything is
// written, as the screens ask for their other required fields.
void frmMonthly_Zakat_Return::cmdOnline_Click() {
  const forms::ListItemCollection& rows = ListViewAdvance.ListItems();
  if (rows.Count() == 0 || !ListStillShowsChoices(ListOutput::File)) return;
  if (!AnyRowTicked())
    return TellNothingTicked("No record to export to disk", "export", forms::vbOKOnly + forms::vbInformation);
  if (txtPayment_Date.Text().trimmed().isEmpty()) {
    forms::Ui::Current().MsgBox("Payment Date is required.", forms::vbOKOnly + forms::vbInformation, "Required");
    txtPayment_Date.SetFocus();
    return;
  }
  // The employee numbers go to the writer as SQL literals.
  QString period = txtPay_Period.Text();
  QString employeeList = TickedEmployeeLiterals().list;
  QString extra;
  OutputEPFSOCSOTAXToDisk::WriteZakatDiskFile(period, employeeList, extra, txtPayment_Date.Text(),
                                              {ListViewAdvance, {txtPay_Period.Text()}, ListedBusinessUnits()});
}

void frmMonthly_Zakat_Return::cmdOnlineBanking_Click() {
  ShowOnlineBanking("ZAKAT");
}
