// The monthly tax return screen: its own controls and layout, the Disk
// button and the CP39 file, the hidden online-banking button and payment
// date. Its list is in frmMonthly_Tax_ReturnList.cpp.
#include "returns/frmMonthly_Tax_Return.h"
#include "returns/PrintedFieldLengths.h"

#include <QDate>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "diskfiles/Cp39File.h"
#include "diskfiles/UnreadAmounts.h"
#include "foundation/SystemGlobals.h"
#include "platform/forms/Ui.h"

namespace {

// These are the format codes that DesignPaymentField hands to SetFormat. Only txtTarikh gets the
// date code.
constexpr int kFreeText = 0;
constexpr int kDate = 301;

using ReturnList::ListColumn;

// Each entry's place is the column that ListRow's value at the same place fills: both have 17, so
// adding or moving one here needs the same change there.
const ListColumn kEmployeeColumns[] = {
    {"Employee Name", 3500},
    {"Employee No", 1500},
    {"Printed", 0},
    {"Disk", 0},
    {"Amount", 1440, forms::lvwColumnRight},
    {"No.", 0},
    {"Old IC No.", 0},
    {"New IC No.", 1440},
    {"Passport No", 0},
    {"EE Amount", 0},
    {"ER Amount", 0},
    {"Malaysian", 0},
    {"Country Code", 0},
    {"IC No.", 0},
    {"Base", 1440},
    {"Tax Code", 1440},
    {"No.", 500},
};

// The running number, the last column, is shown first.
constexpr int kShownRowNumberColumn = ReturnList::kShownRowNumber + 1;

// Unlike the SOCSO screen, the pay modes here are the full words, and the only column moved is the
// running number, to place 1.
ReturnScreenRules TaxRules() {
  ReturnScreenRules rules;
  rules.typeWord = "TAX";
  rules.dailyPayMode = "Daily";
  rules.monthlyPayMode = "Monthly";
  rules.printMarkTable = "MonthlyTaxReport";
  rules.diskMarkTable = "MonthlyTaxDisk";
  rules.unsetsDiskMarks = true;
  rules.columnPositions = {{kShownRowNumberColumn, 1}};
  rules.amountColumns = diskfiles::kTaxAmounts;
  return rules;
}

// The captions are longer than their width: they wrap onto a second line.
void DesignPaymentField(Report::TextBox& field, const QString& caption, int format, double top, double height) {
  // Every payment field shares the left edge 300 and width 7728. The label width 2100 equals the
  // one given to cboPerson_In_Charge, so their captions line up.
  field.Move(300, top, 7728, height);
  field.SetLabelName(caption);
  field.Label.SetWordWrap(true);
  field.SetLabelWidth(2100);
  field.SetLabelHeight(450);
  field.SetFormat(format);
}

}  // namespace

frmMonthly_Tax_Return::frmMonthly_Tax_Return()
    : MonthlyReturnScreen("frmMonthly_Tax_Return", "Monthly Tax Return", TaxRules()) {
  // The columns are added before the layout, and the handlers are connected after it.
  Move(0, 0, 10170, 9330);
  ReturnList::AddColumns(ListViewAdvance, kEmployeeColumns);
  DesignCommonControls();
  DesignOwnControls();
  // Enter moves through the fields as they stand on the screen.
  SetTabOrder({&txtPay_Period, &cboTax_Area, &cboPay_Mode, &cboSort_By, &cmdView, &ListViewBusiness_Unit,
               &ListViewAdvance, &txtNo_Cek, &txtCawangan, &txtTarikh, &cboPerson_In_Charge, &cmdViewReport,
               &cmdDisk, &cmdClose});
  cmdDisk.Click = [this] { cmdDisk_Click(); };
  cmdOnline.Click = [this] { cmdOnline_Click(); };
  HandlePaymentDate(txtPayment_Date);
}

// The tax screen places the common controls in its own way: the payment
// fields take the room under the list.
void frmMonthly_Tax_Return::DesignCommonControls() {
  txtPay_Period.Move(300, 220, 3045, 375);
  cboPay_Mode.Move(300, 600, 3000, 288);
  lblSort_By.Move(3790, 630, 850, 252);
  cboSort_By.Move(4680, 600, 1690, 288);
  cmdView.Move(6840, 348, 1215, 540);
  ListViewBusiness_Unit.Move(240, 1080, 7812, kBusinessUnitListHeight);
  lblClear_All.Move(5880, 2700, 972, 252);
  lblSelectAll.Move(6960, 2700, 1092, 252);
  ListViewAdvance.Move(240, 3000, 7836, 3132);
  cboPerson_In_Charge.Move(300, 7680, 6012, 288);
  cboPerson_In_Charge.SetLabelWidth(2100);
  cmdViewReport.Move(8400, 240, 1455, 612);
  cmdClose.Move(8400, 2280, 1455, 612);
  Label1.Move(2760, 6168, 1215, 255);
  Label2.Move(3960, 6168, 1455, 255);
  Label4.Move(5760, 6168, 1095, 255);
  Label3.Move(6840, 6168, 1215, 255);
  lblSelect_Unprinted.Move(8280, 3600, 1935, 255);
  Label6.Move(8280, 4080, 1935, 255);
}

void frmMonthly_Tax_Return::DesignOwnControls() {
  cboTax_Area.Move(3780, 220, 2772, 288);
  DesignDropDown(cboTax_Area, "Tax Area", 900, "SELECT TAX_AREA_CODE AS TAX_AREA FROM TAX_AREA", "2000;");
  cboTax_Area.SetMandatory("Tax Area");

  // The fields stand 480 apart (6360, 6840, 7320); the date field is lower (336) because its
  // caption fits on one line.
  DesignPaymentField(txtNo_Cek, "No. Cek/Bank Deraf/Kiriman Wang:", kFreeText, 6360, 456);
  DesignPaymentField(txtCawangan, "Cawangan Bank/Pejabat Post:", kFreeText, 6840, 456);
  txtNo_Cek.SetMaxLength(PrintedFieldLengths::kTaxPaymentField);
  txtCawangan.SetMaxLength(PrintedFieldLengths::kTaxPaymentField);
  DesignPaymentField(txtTarikh, "Tarikh:", kDate, 7320, 336);

  cmdDisk.SetCaption("Disk");
  cmdDisk.SetStyle(forms::vbButtonGraphical);
  cmdDisk.Move(8400, 900, 1455, 612);
  cmdOnline.SetCaption("Online Banking");
  cmdOnline.Move(8400, 1440, 1455, 612);
  cmdOnline.SetVisible(false);

  lblOnlinePaymentDate.SetCaption("Online Payment Date");
  lblOnlinePaymentDate.Move(8940, 4800, 1455, 255);
  lblOnlinePaymentDate.SetVisible(false);
  txtPayment_Date.Move(8940, 5040, 1455, 285);
  txtPayment_Date.SetVisible(false);

  chkConfidential.SetCaption("Confidential Indicator");
  chkConfidential.Move(8520, 5400, 2175, 255);
  // The box starts ticked even though it is hidden.
  chkConfidential.SetValue(1);
  chkConfidential.SetVisible(false);
  lblEmployee_No.SetCaption("Employee No");
  lblEmployee_No.Move(8520, 5760, 1455, 255);
  lblEmployee_No.SetVisible(false);
}

QString frmMonthly_Tax_Return::FormattedPeriod() const {
  const QString typed = txtPay_Period.Text();
  // The typed period is parsed as a day-month-year date on day 1. For example, "3-2024" becomes
  // "01-3-2024" and is returned as "03-2024", while "13-2024" fails to parse and is returned
  // untrimmed, as typed.
  const QDate month = QDate::fromString("01-" + typed.trimmed(), QStringLiteral("dd-M-yyyy"));
  return month.isValid() ? month.toString(QStringLiteral("MM-yyyy")) : typed;
}

void frmMonthly_Tax_Return::Form_Load() {
  MonthlyReturnScreen::Form_Load();
  // The base load runs first, then the hidden date is set to today.
  txtPayment_Date.SetText(SystemFunction::TodayDate);
}

// Rows already sent go to the writer too: it decides what it marks.
void frmMonthly_Tax_Return::cmdDisk_Click() {
  const forms::ListItemCollection& rows = ListViewAdvance.ListItems();
  // With an empty list, or a list that no longer matches the choices, nothing is written.
  if (rows.Count() == 0 || !ListStillShowsChoices(ListOutput::File)) return;
  if (!AnyRowTicked())
    return TellNothingTicked("No record to export to disk", "export", forms::vbOKOnly + forms::vbInformation);
  TickedLiterals employees = TickedEmployeeLiterals();
  QString period = FormattedPeriod();
  QString employeeList = std::move(employees.list);
  QString extra;
  QString taxArea = cboTax_Area.Text();
  // The writer takes a 16-bit count, so past 32767 ticked rows the count is held at 32767 rather
  // than wrapping negative.
  auto count = static_cast<qint16>(std::min<qsizetype>(employees.count, 32767));
  // The first argument is the formatted period, while the last one carries the period as typed and
  // the area, together with the list and the listed business units.
  OutputEPFSOCSOTAXToDisk::WriteCP39DiskFile(
      period, employeeList, extra, taxArea, count,
      {ListViewAdvance, {txtPay_Period.Text(), cboTax_Area.Text()}, ListedBusinessUnits()});
}

void frmMonthly_Tax_Return::cmdOnline_Click() {
  // The word passed here is the same one as rules.typeWord.
  ShowOnlineBanking("TAX");
}
