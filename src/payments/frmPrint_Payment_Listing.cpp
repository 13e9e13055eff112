// The print screen of a saved payment listing: its layout, loading, the
// filters' input rules, the pop-up menus, printing and the user-defined
// exports. The list and ReportSelectionFormula are built in
// PrintListingRecords.cpp.
#include "payments/frmPrint_Payment_Listing.h"

#include <QHash>
#include <exception>

#include "foundation/AccessFilter.h"
#include "foundation/ComboInList.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/FieldValueChanged.h"
#include "foundation/ListViewProcedures.h"
#include "foundation/ShownErrors.h"
#include "foundation/SystemGlobals.h"
#include "foundation/TimeSheetRateFormula.h"
#include "foundation/UnitsWithoutRow.h"
#include "foundation/ValueText.h"
#include "foundation/frmRunCode.h"
#include "payments/BankListingReport.h"
#include "payments/frmPayment_Listing.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/Forms.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/MousePointer.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/WinEnv.h"

namespace {

constexpr int kFreeText = 0;

QString SlotName(int number) { return QStringLiteral("User Define %1").arg(number); }

const char* const kBusinessUnitColumns[] = {"Payroll Station", "Description", "BU Group", "Group Description"};

struct ListColumn {
  const char* caption;
  double width;
  int alignment = forms::lvwColumnLeft;
};

const ListColumn kPaymentColumns[] = {
    {"No.", 600},            {"Payslip No.", 1300},  {"Employee No", 1300},
    {"Employee Name", 2800}, {"Amount", 1300, forms::lvwColumnRight},
    {"Relationship", 1300},  {"Pay Type", 1500},     {"Bank", 2500},
    {"Account No.", 1600},   {"A/c Holder", 2500},   {"Old NRIC", 0},
    {"NRIC No.", 1600},      {"Is Foreigner ??", 1300},
};

void PlaceLabel(forms::Label& label, const QString& caption, double left, double top) {
  label.SetCaption(caption);
  label.Move(left, top, 1200, 255);
}

}  // namespace

frmPrint_Payment_Listing::frmPrint_Payment_Listing() : Form("frmPrint_Payment_Listing") {
  Design();
  DesignLists();
  ConnectFilters();
  ConnectLists();
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdDisk.Click = [this] { cmdDisk_Click(); };
  cmdCancel.Click = [this] { Unload(); };
  cmdCancel.SetClosesScreen(true);
  mnBankListingA.Click = [this] { PrintLayout("Bank Listing.rpt"); };
  mnBankListingB.Click = [this] { PrintLayout("Bank Listing B.rpt"); };
  const auto items = UserDefineItems();
  for (int number = 1; number <= static_cast<int>(items.size()); ++number)
    items[number - 1]->Click = [this, number] { RunCodeInText(SlotName(number)); };
  ConnectBankMenu();
}

void frmPrint_Payment_Listing::Design() {
  SetCaption("Print");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  Move(0, 0, 11880, 8400);

  PlaceLabel(lblPay_Type, "Pay Type", 240, 2220);
  cboPay_Type.Move(1440, 2190, 3495, 315);
  PlaceLabel(lblSortBy, "Sort By", 5280, 2220);
  cboSortBy.Move(6480, 2190, 3495, 315);
  cboSortBy.AddItem("Employee No.");
  cboSortBy.AddItem("Employee Name");
  PlaceLabel(lblBank, "Bank", 240, 2640);
  cboBank.Move(1440, 2610, 3495, 315);
  PlaceLabel(lblIsForeigner, "Is Foreigner ?", 5280, 2640);
  cboIsForeigner.Move(6480, 2610, 1695, 315);
  lblPay_Type.Names(cboPay_Type);
  lblSortBy.Names(cboSortBy);
  lblBank.Names(cboBank);
  lblIsForeigner.Names(cboIsForeigner);
  for (const char* entry : {"", "NO", "YES"}) cboIsForeigner.AddItem(entry);
  PlaceLabel(lblAmount, "Amount", 240, 3060);
  cboAmount.SetStyle(forms::vbComboDropdownList);
  cboAmount.Move(1440, 3030, 1695, 315);
  for (const char* entry : {"", ">0", ">=0", "<>0", "<0", "<=0"}) cboAmount.AddItem(entry);

  // The total is wide enough to show the largest total whole.
  PlaceLabel(lblTotal, "Total Amount : ", 7400, 7575);
  lblTotal.SetAlignment(forms::vbRightJustify);
  lblTotalPayslipAmt.Move(8655, 7545, 3000, 300);
  lblTotalPayslipAmt.SetCaption("0.00");
  lblTotalPayslipAmt.SetAlignment(forms::vbRightJustify);
  lblTotalPayslipAmt.SetBorderStyle(1);

  cmdPrint.SetCaption("&Print");
  cmdPrint.Move(10320, 240, 1335, 495);
  cmdDisk.SetCaption("&Disk");
  cmdDisk.Move(10320, 840, 1335, 495);
  cmdCancel.SetCaption("&Cancel");
  cmdCancel.Move(10320, 1440, 1335, 495);
}

void frmPrint_Payment_Listing::DesignLists() {
  ListViewBusiness_Unit.Move(240, 240, 9735, 1815);
  ListViewBusiness_Unit.SetCheckboxes(true);
  ListViewBusiness_Unit.SetFullRowSelect(true);
  ListViewBusiness_Unit.SetLabelEdit(forms::lvwManual);
  for (const char* caption : kBusinessUnitColumns) ListViewBusiness_Unit.ColumnHeaders().Add(caption, 2300);

  ListViewPaymentToDisk.Move(240, 3480, 11415, 3975);
  ListViewPaymentToDisk.SetCheckboxes(true);
  ListViewPaymentToDisk.SetFullRowSelect(true);
  ListViewPaymentToDisk.SetGridLines(true);
  ListViewPaymentToDisk.SetLabelEdit(forms::lvwManual);
  for (const ListColumn& column : kPaymentColumns)
    ListViewPaymentToDisk.ColumnHeaders().Add(column.caption, column.width, column.alignment);
}

// Each filter refreshes the list as it changes. The three typed boxes take
// free text without apostrophes and are cleared on leaving when they name
// no entry.
void frmPrint_Payment_Listing::ConnectFilters() {
  for (forms::ComboBox* box : {&cboPay_Type, &cboBank, &cboIsForeigner, &cboAmount}) {
    box->Click = [this] { Refresh(); };
    box->Change = [this] { Refresh(); };
  }
  // A sort chosen from the list applies at once, not only when the box is
  // left; the choice is then the box's value, so leaving does not sort again.
  cboSortBy.Click = [this] {
    Refresh();
    SystemFunction::FieldValueChanged(cboSortBy, cboSortBy.Text(), "GotFocus");
  };
  for (forms::ComboBox* box : {&cboPay_Type, &cboBank, &cboSortBy}) {
    box->DropDown = [box] { SystemFunction::HighlightField(*box); };
    box->KeyPress = [box](int& key) { SystemFunction::FilterKeyAscii(*box, key, kFreeText, false); };
    box->GotFocus = [box] {
      SystemFunction::HighlightField(*box);
      SystemFunction::FieldValueChanged(*box, box->Text(), "GotFocus");
    };
    box->LostFocus = [this, box] {
      SystemFunction::FormatFieldOnExit(*box, kFreeText);
      SystemFunction::ValidateComboInList(*box, false, "");
      if (box == &cboSortBy && SystemFunction::FieldValueChanged(*box, box->Text(), "LostFocus")) Refresh();
    };
  }
}

// The business units' ticks and the lines' ticks: a change of units
// refreshes the lines, a change of lines the total, whether by a click or by
// the pop-up menus.
void frmPrint_Payment_Listing::ConnectLists() {
  ListViewBusiness_Unit.ItemCheck = [this](forms::ListItem&) { Refresh(); };
  ListViewBusiness_Unit.MouseDown = [this](int button, int, double, double) {
    if (button == forms::vbRightButton) PopupMenu(mnPopSelect);
  };
  mnSelect_All.Click = [this] {
    SystemFunction::CheckEveryListItem(ListViewBusiness_Unit, true);
    Refresh();
  };
  mnClear_All.Click = [this] {
    SystemFunction::CheckEveryListItem(ListViewBusiness_Unit, false);
    Refresh();
  };
  ListViewPaymentToDisk.ItemCheck = [this](forms::ListItem&) { CalculateTotalPayslipAmount(); };
  ListViewPaymentToDisk.ColumnClick = [this](forms::ColumnHeader& column) {
    SystemFunction::SortListViewColumn(ListViewPaymentToDisk, column, "YES");
  };
  ListViewPaymentToDisk.MouseDown = [this](int button, int, double, double) {
    if (button == forms::vbRightButton) PopupMenu(mnDetailPop);
  };
  mnDetail_Select_All.Click = [this] {
    SystemFunction::CheckEveryListItem(ListViewPaymentToDisk, true);
    CalculateTotalPayslipAmount();
  };
  mnDetail_Clear_All.Click = [this] {
    SystemFunction::CheckEveryListItem(ListViewPaymentToDisk, false);
    CalculateTotalPayslipAmount();
  };
}

// A refresh the database refuses shows why and leaves the screen as it is.
void frmPrint_Payment_Listing::Refresh() {
  SystemFunction::RunShowingErrors([this] { DisplayRecord(); });
}

std::array<forms::MenuItem*, 5> frmPrint_Payment_Listing::UserDefineItems() {
  return {&mnUserDefine1, &mnUserDefine2, &mnUserDefine3, &mnUserDefine4, &mnUserDefine5};
}

void frmPrint_Payment_Listing::Form_Load() {
  FillBusinessUnits();
  // A pay type the listing's lines carry without a row is offered by its
  // code: unoffered, the files that pay one pay type could not pay its lines.
  // A Pay_Type row without a code must not hide them (NOT IN a list holding
  // Null holds for no code).
  FillCodeList(cboPay_Type,
               "SELECT Pay_Type, Description FROM Pay_Type UNION SELECT DISTINCT Pay_Type, Null FROM "
               "tblPayment_Listing_Details WHERE Payment_Ref_No = " +
                   db::SqlLiteral(forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.Text()) +
                   " AND Pay_Type <> '' AND Pay_Type NOT IN (SELECT Pay_Type FROM Pay_Type WHERE Pay_Type IS NOT NULL) "
                   "ORDER BY 2, 1;");
  FillCodeList(cboBank, "SELECT Bank_Code, Description FROM Bank ORDER BY Description;");
  cboAmount.SetListIndex(1);
  DisplayRecord();
  DesktopFolder = winenv::DesktopFolder();
  SetTitleName();
}

// A business unit that the listing's payslips carry without a row of its
// own is listed too, with no description: unlisted, its lines would reach
// no bank file.
void frmPrint_Payment_Listing::FillBusinessUnits() {
  const QString access = SystemFunction::GetAccessFilter("Payroll_Station", SystemFunction::UserId);
  const QString reference = forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.Text();
  db::Recordset units = DBConnection::CompanyConnection().OpenRecordset(
      "SELECT Category.Category_Code, Category.Description AS BUDesc From Category WHERE Category.Category_Code <> '' " +
      (access.trimmed().isEmpty() ? QString() : " AND Category.Category_Code " + access) +
      SystemFunction::PaidUnitsWithoutRow(
          access, "Payslip.PaySlip_No IN (SELECT Payslip_No FROM tblPayment_Listing_Details WHERE Payment_Ref_No = " +
                      db::SqlLiteral(reference) + ")") +
      " ORDER BY 1;");
  ListViewBusiness_Unit.ListItems().Clear();
  for (; !units.Eof(); units.MoveNext()) {
    forms::ListItem& unit = ListViewBusiness_Unit.ListItems().Add(SystemFunction::DatabaseValueText(units.Fields(0)));
    unit.SetSubItems(1, SystemFunction::DatabaseValueText(units.Fields(1)));
    unit.SetChecked(true);
  }
}

void frmPrint_Payment_Listing::FillCodeList(forms::ComboBox& box, const QString& sql) {
  box.Clear();
  for (db::Recordset rows = DBConnection::CompanyConnection().OpenRecordset(sql); !rows.Eof(); rows.MoveNext())
    box.AddItem(SystemFunction::DatabaseValueText(rows.Fields(1)) + " (" +
                SystemFunction::DatabaseValueText(rows.Fields(0)) + ")");
}

void frmPrint_Payment_Listing::cmdDisk_Click() { PopupMenu(mnBank_List); }

// Sites with time-sheet rate formulas print the layout of the pay type:
// cash lines on layout A, the others on B. Elsewhere the clerk chooses.
void frmPrint_Payment_Listing::cmdPrint_Click() {
  if (SystemFunction::HasTimeSheetRateFormula() != QLatin1String("YES")) {
    PopupMenu(mnPrintBankListingPopup);
    return;
  }
  PrintLayout(cboPay_Type.Text().toUpper().contains("CASH") ? "Bank Listing.rpt" : "Bank Listing B.rpt");
}

void frmPrint_Payment_Listing::PrintLayout(const QString& reportFile) {
  if (ListViewPaymentToDisk.ListItems().Count() == 0) {
    forms::Ui::Current().MsgBox("No record to print.", forms::vbInformation, "No Record");
    return;
  }
  forms::Hourglass wait(*this);
  BankListingReport::Run(reportFile);
}

// The five slots' titles in one reading; a slot without a row or a title
// shows its own name.
void frmPrint_Payment_Listing::SetTitleName() {
  db::Recordset rows =
      DBConnection::CompanyConnection().OpenRecordset("SELECT Code_Desc, Title FROM tblRun_Code_In_Text");
  QHash<QString, QString> titles;
  for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
    const QVariant title = rows.Fields("Title");
    if (!db::Recordset::IsNull(title)) titles.insert(rows.Fields("Code_Desc").toString().toLower(), title.toString());
  }
  const auto items = UserDefineItems();
  for (int number = 1; number <= static_cast<int>(items.size()); ++number) {
    const QString slot = SlotName(number);
    const QString title = titles.value(slot.toLower());
    items[number - 1]->SetCaption(title.isEmpty() ? slot : title);
  }
}

// A runner that cannot be prepared is not shown; the next opening loads a
// fresh one.
void frmPrint_Payment_Listing::RunCodeInText(const QString& UserDefine) {
  try {
    frmRunCode& runner = forms::Forms::get<frmRunCode>();
    runner.txtDescription.SetText(UserDefine);
    runner.Saved = [this] { SetTitleName(); };
    runner.DisplayResult(UserDefine);
    runner.ShowModal();
  } catch (const std::exception&) {
    forms::Forms::Unload<frmRunCode>();
    forms::Ui::Current().MsgBox("Fail to run the code.", forms::vbInformation, "Fail to Run");
  }
}
