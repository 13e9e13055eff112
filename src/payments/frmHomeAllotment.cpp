// The home allotment screen's design, load, keys, batch header fields and end.
#include "payments/frmHomeAllotment.h"

#include <QIcon>

#include "controls/ControlPictures.h"
#include "foundation/DBConnection.h"
#include "foundation/FieldProcedures.h"
#include "foundation/FieldValueChanged.h"
#include "foundation/Quoting.h"
#include "foundation/SendKeys.h"
#include "foundation/ShownErrors.h"
#include "foundation/SystemGlobals.h"
#include "payments/HomeAllotmentStore.h"
#include "platform/forms/Colors.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"
#include "platform/winenv/Clock.h"

namespace {

// Enter's key code. Form_KeyPress turns it into a Tab, and KeyPreview, set in the constructor,
// lets the form see keys before the focused control does.
constexpr int kEnterKey = 13;
// Format codes handed to the SystemFunction field helpers: free text and date.
constexpr int kFreeText = 0;
constexpr int kDate = 301;
// Background of the employee name and the four account holder boxes.
const long kMenuColour = forms::vbMenuBar;

// Five columns, matching SetColumnCount(5) and the five widths. The LEFT JOIN keeps employees who
// have no POSITION row, showing an empty position.
const QString kAllEmployees = QStringLiteral(
    "SELECT EMPLOYEE_NO AS EMPNO, EMPLOYEE_NAME, Old_IC_No, NEW_IC_NO, Position_Description AS [POSITION] FROM "
    "EMPLOYEE LEFT JOIN [POSITION] ON EMPLOYEE.[POSITION] = [POSITION].POSITION_CODE ORDER BY EMPLOYEE_NAME;");
// The list set at design time has only four columns. Form_Load replaces it, depending on the
// user's pay mode.
const QString kDesignEmployees =
    QStringLiteral("SELECT EMPLOYEE_NO, EMPLOYEE_NAME, OLD_IC_NO, NEW_IC_NO FROM EMPLOYEE ORDER BY EMPLOYEE_NAME;");

// payMode is joined into the quotes unescaped. Form_Load only passes "M" or "D".
QString PayModeEmployees(const QString& payMode) {
  return "SELECT EMPLOYEE_NO AS EMPNO, EMPLOYEE_NAME, Old_IC_No, NEW_IC_NO, Position_Description AS [POSITION] FROM "
         "EMPLOYEE LEFT JOIN [POSITION] ON EMPLOYEE.[POSITION] = [POSITION].POSITION_CODE WHERE PAY_MODE = '" +
         payMode + "' ORDER BY EMPLOYEE_NAME;";
}

// Both totals share this width. The right one starts at 11280 - 3000 = 8280, so its right edge
// meets the list's right edge at 120 + 11160 = 11280.
constexpr double kTotalWidth = 3000;

void PlaceCaption(forms::Label& label, const char* caption, double left, double top, double width) {
  label.SetCaption(QString::fromUtf8(caption));
  label.Move(left, top, width, 255);
}

void Mandatory(forms::Label& marker, double left, double top) {
  marker.SetCaption("*");
  marker.SetForeColor(forms::RGB(255, 0, 0));
  marker.SetFontBold(true);
  marker.Move(left, top, 200, 255);
}

}  // namespace

frmHomeAllotment::frmHomeAllotment() : Form("frmHomeAllotment") {
  SetCaption("Home allotment");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(forms::vbStartUpScreen);
  // Needed for Form_KeyPress to receive Enter from any control.
  SetKeyPreview(true);
  Move(0, 0, 11520, 8460);
  DesignHeader();
  DesignEntry();
  DesignList();
  DesignButtons();
  DesignSearch();
  ConnectHandlers();
  ConnectEntryHandlers();
}

void frmHomeAllotment::DesignHeader() {
  PlaceCaption(lblReferenceNo, "Reference No.", 120, 150, 1500);
  cboReferenceNo.Move(1680, 120, 2400, 315);
  lblReferenceNo.Names(cboReferenceNo);
  Mandatory(lblMandatoryReference, 4110, 120);
  cmdSearch.SetStyle(forms::vbButtonGraphical);
  cmdSearch.SetPicture(QIcon(Report::ControlPictures::SearchIcon()));
  cmdSearch.SetToolTipText("Search");
  cmdSearch.Move(4380, 105, 375, 345);
  PlaceCaption(lblPaymentDate, "Payment Date", 5000, 150, 1300);
  txtPaymentDate.Move(6360, 120, 1400, 315);
  lblPaymentDate.Names(txtPaymentDate);
  Mandatory(lblMandatoryDate, 7790, 120);
  chkConfidential.SetCaption("Confidential Indicator");
  // Confidential starts ticked.
  chkConfidential.SetValue(1);
  chkConfidential.Move(8400, 120, 2800, 315);
  PlaceCaption(lblRemark, "Remarks", 120, 570, 1500);
  txtRemark.Move(1680, 540, 9600, 555);
  lblRemark.Names(txtRemark);
}

void frmHomeAllotment::DesignEntry() {
  cboEmployeeNo.Move(120, 1260, 4300, 315);
  cboEmployeeNo.SetLabelName("Employee No.");
  cboEmployeeNo.SetLabelWidth(1560);
  cboEmployeeNo.SetMaxLength(10);
  cboEmployeeNo.SetFormat(kFreeText);
  cboEmployeeNo.SetCombo(true);
  cboEmployeeNo.SetColumnCount(5);
  cboEmployeeNo.SetColumnWidths("800;3200;1000;1500;3500;");
  cboEmployeeNo.SetListWidth("9000");
  cboEmployeeNo.SetLimitToList(true);
  cboEmployeeNo.SetSQL(kDesignEmployees);
  PlaceCaption(lblEmployeeName, "Employee Name", 4560, 1290, 1300);
  txtEmployeeName.Move(5900, 1260, 5380, 315);
  lblEmployeeName.Names(txtEmployeeName);
  txtEmployeeName.SetBackColor(kMenuColour);
  PlaceCaption(lblAmount, "Amount", 120, 1690, 1500);
  txtAmount.Move(1680, 1660, 1500, 315);
  lblAmount.Names(txtAmount);
  txtAmount.SetAlignment(1);
  txtAmount.SetText("0.00");
  PlaceCaption(lblAdvanceRemark, "Advance Remark", 3400, 1690, 1500);
  txtAdvanceRemark.Move(4950, 1660, 6330, 315);
  lblAdvanceRemark.Names(txtAdvanceRemark);

  struct HolderBox {
    forms::Label& label;
    const char* caption;
    forms::TextBox& box;
    double left, top, labelWidth, width;
    int maxLength;
  };
  // Each box starts labelWidth after its label, and the label is 60 narrower, which leaves a gap.
  // For A/c No. the label is at 7100 with width 940, and the box runs from 8100 to 11180. The
  // labels sit 30 lower to line up the text.
  const HolderBox boxes[] = {
      {lblAccountHolder, "A/c Holder", txtAccountHolder, 120, 2090, 1560, 5200, 100},
      {lblAccountNo, "A/c No.", txtAccountNo, 7100, 2090, 1000, 3080, 50},
      {lblAccountHolderOldIC, "A/c Holder Old IC", txtAccountHolderOldIC, 120, 2490, 1560, 1800, 9},
      {lblAccountHolderNewIC, "A/c Holder New IC", txtAccountHolderNewIC, 3700, 2490, 1600, 2000, 16},
  };
  for (const HolderBox& b : boxes) {
    PlaceCaption(b.label, b.caption, b.left, b.top + 30, b.labelWidth - 60);
    b.box.Move(b.left + b.labelWidth, b.top, b.width, 315);
    b.box.SetBackColor(kMenuColour);
    b.box.SetMaxLength(b.maxLength);
    b.label.Names(b.box);
  }
  cmdAdd.SetCaption("Add");
  cmdAdd.Move(10080, 2430, 1200, 420);
}

void frmHomeAllotment::DesignList() {
  ListViewHomeAllotment.Move(120, 3000, 11160, 3840);
  ListViewHomeAllotment.SetCheckboxes(true);
  ListViewHomeAllotment.SetFullRowSelect(true);
  ListViewHomeAllotment.SetGridLines(true);
  ListViewHomeAllotment.SetLabelEdit(forms::lvwManual);
  struct ListColumn {
    const char* caption;
    double width;
    int alignment;
  };
  // Twenty-one columns. Their order sets each subitem's index in a row, with "No." first and "ID"
  // last.
  const ListColumn columns[] = {
      {"No.", 700, forms::lvwColumnLeft},           {"Employee No", 1100, forms::lvwColumnLeft},
      {"Employee Name", 2600, forms::lvwColumnLeft}, {"Amount", 1200, forms::lvwColumnRight},
      {"Advance Remark", 1800, forms::lvwColumnLeft}, {"Position Code", 1100, forms::lvwColumnLeft},
      {"Position", 1800, forms::lvwColumnLeft},      {"Employee Old IC", 1300, forms::lvwColumnLeft},
      {"Employee New IC", 1500, forms::lvwColumnLeft}, {"A/c Holder", 2600, forms::lvwColumnLeft},
      {"A/c Holder Old IC", 1400, forms::lvwColumnLeft}, {"A/c Holder New IC", 1500, forms::lvwColumnLeft},
      {"A/c No.", 1700, forms::lvwColumnLeft},       {"Bank", 2400, forms::lvwColumnLeft},
      {"Add User", 1000, forms::lvwColumnLeft},      {"Add Date", 1100, forms::lvwColumnLeft},
      {"Add Time", 900, forms::lvwColumnLeft},       {"Update User", 1100, forms::lvwColumnLeft},
      {"Update Date", 1100, forms::lvwColumnLeft},   {"Update Time", 1000, forms::lvwColumnLeft},
      {"ID", 600, forms::lvwColumnRight},
  };
  for (const ListColumn& c : columns)
    ListViewHomeAllotment.ColumnHeaders().Add(QString::fromUtf8(c.caption), c.width, c.alignment);

  // The totals are wide enough to show the largest total whole.
  PlaceCaption(lblTotal, "Total Amount :", 120, 6960, 1500);
  lblTotal.SetAlignment(1);
  lblBalance.Move(1680, 6930, kTotalWidth, 315);
  PlaceCaption(lblTotalSelected, "Total Amount Selected : ", 5820, 6960, 2400);
  lblTotalSelected.SetAlignment(1);
  txtTotalAmountSelected.Move(11280 - kTotalWidth, 6930, kTotalWidth, 315);
  // Both totals are bordered, right-aligned labels starting at "0.00", the same text BackToNormal
  // restores.
  for (forms::Label* total : {&lblBalance, &txtTotalAmountSelected}) {
    total->SetBorderStyle(1);
    total->SetAlignment(1);
    total->SetCaption("0.00");
  }
}

void frmHomeAllotment::DesignButtons() {
  struct Button {
    forms::CommandButton& button;
    const char* caption;
    double left, width;
  };
  // The six buttons share one row at top 7440 with height 495. Only the left positions and widths
  // differ.
  const Button buttons[] = {
      {cmdPrint, "Print", 120, 1335},   {cmdDisk, "Disk", 1560, 1335},    {cmdOnline, "Disk (Online)", 3000, 1700},
      {cmdNew, "New", 6720, 1335},      {cmdDelete, "Delete", 8160, 1335}, {cmdCancel, "Cancel", 9945, 1335},
  };
  for (const Button& b : buttons) {
    b.button.SetCaption(QString::fromUtf8(b.caption));
    b.button.Move(b.left, 7440, b.width, 495);
  }
}

void frmHomeAllotment::DesignSearch() {
  FrameSearch.SetCaption("Search");
  // The panel lies over the header and entry boxes: it hides them whole.
  FrameSearch.SetBackColor(forms::vbButtonFace);
  // Its top at 555 leaves the reference and payment date row, at top 120, uncovered, so the search
  // button stays reachable while the panel is shown.
  FrameSearch.Move(120, 555, 11160, 3600);
  FrameSearch.SetVisible(false);
  PlaceCaption(lblPaymentDateFrom, "Payment Date: From", 120, 330, 1700);
  txtPaymentDateFrom.Move(1850, 300, 1400, 315);
  PlaceCaption(lblPaymentDateTo, "To", 3400, 330, 400);
  txtPaymentDateTo.Move(3850, 300, 1400, 315);
  // These two boxes are not tied to a caption with Names, so they get accessible names of their
  // own.
  txtPaymentDateFrom.SetAccessibleName("Payment Date From");
  txtPaymentDateTo.SetAccessibleName("Payment Date To");
  cmdView.SetCaption("View");
  cmdView.Move(5500, 270, 1100, 375);
  cmdClose.SetCaption("Close");
  cmdClose.Move(9900, 270, 1100, 375);
  ListViewSearch.Move(120, 780, 10920, 2700);
  ListViewSearch.SetFullRowSelect(true);
  ListViewSearch.SetGridLines(true);
  ListViewSearch.SetLabelEdit(forms::lvwManual);
  ListViewSearch.ColumnHeaders().Add("Reference No", 2600);
  ListViewSearch.ColumnHeaders().Add("Payment Date", 1600);
  ListViewSearch.ColumnHeaders().Add("Remarks", 6400);
}

void frmHomeAllotment::ConnectHandlers() {
  cboReferenceNo.GotFocus = [this] { cboReferenceNo_GotFocus(); };
  cboReferenceNo.LostFocus = [this] { cboReferenceNo_LostFocus(); };
  // Payment date and remark share the GotFocus handler. Their LostFocus handlers differ only in
  // the format code.
  for (forms::TextBox* box : {&txtPaymentDate, &txtRemark}) box->GotFocus = [this, box] { HeaderField_GotFocus(*box); };
  txtPaymentDate.LostFocus = [this] { HeaderField_LostFocus(txtPaymentDate, kDate); };
  txtRemark.LostFocus = [this] { HeaderField_LostFocus(txtRemark, kFreeText); };
  for (forms::TextBox* box : {&cboReferenceNo, &txtPaymentDate, &txtPaymentDateFrom, &txtPaymentDateTo}) box->SetWholeValue(true);
  for (forms::TextBox* box : {&txtPaymentDate, &txtPaymentDateFrom, &txtPaymentDateTo}) {
    // Keys typed into any of the three date boxes are filtered with the date format code.
    box->KeyPress = [box](int& KeyAscii) { SystemFunction::FilterKeyAscii(*box, KeyAscii, kDate, false); };
  }
  for (forms::TextBox* box : {&txtPaymentDateFrom, &txtPaymentDateTo}) {
    box->GotFocus = [box] { SystemFunction::HighlightField(*box); };
    box->LostFocus = [box] { SystemFunction::FormatFieldOnExit(*box, kDate); };
  }
  cmdSearch.Click = [this] { cmdSearch_Click(); };
  cmdView.Click = [this] { cmdView_Click(); };
  cmdClose.Click = [this] { FrameSearch.SetVisible(false); };
  ListViewSearch.ItemClick = [this](forms::ListItem& item) { ListViewSearch_ItemClick(item); };
  ListViewSearch.ColumnClick = [this](forms::ColumnHeader& header) { ListViewSearch_ColumnClick(header); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  // The plain report item passes an empty name. The other two items name their reports.
  mnHomeAllotmentReport.Click = [this] { RunReport(QString()); };
  mnHomeAllotmentAll.Click = [this] { RunReport(QStringLiteral("Home Allotment Report(All)")); };
  mnHomeAllotmentActivitiesTrackingReport.Click = [this] {
    RunReport(QStringLiteral("Home Allotment Activities Tracking Report"));
  };
  cmdDisk.Click = [this] { cmdDisk_Click(); };
  cmdOnline.Click = [this] { cmdOnline_Click(); };
  cmdNew.Click = [this] { cmdNew_Click(); };
  cmdDelete.Click = [this] { cmdDelete_Click(); };
  // Cancel ends the whole program, the same as closing the screen in Form_Unload.
  cmdCancel.Click = [] { forms::End(0); };
  cmdCancel.SetClosesScreen(true);
}

void frmHomeAllotment::Form_Load() {
  // Today in dd-MM-yyyy, the same form BackToNormal restores.
  txtPaymentDate.SetText(winenv::Clock::Now().date().toString("dd-MM-yyyy"));
  // A failing pay mode lookup is shown, not thrown. The employee list then stays the design-time
  // query.
  SystemFunction::RunShowingErrors([this] {
    const std::optional<QString> payMode = HomeAllotmentStore::UserPayMode();
    // With no pay mode, only user ADMIN, in any case, gets every employee. Other users keep the
    // design-time list.
    if (!payMode) {
      if (SystemFunction::UserId.toUpper() == QLatin1String("ADMIN")) cboEmployeeNo.SetSQL(kAllEmployees);
      return;
    }
    // "B" lists every employee, and "M" or "D" lists only employees of that pay mode. Any other
    // value keeps the design-time list.
    if (*payMode == QLatin1String("B")) cboEmployeeNo.SetSQL(kAllEmployees);
    if (*payMode == QLatin1String("M") || *payMode == QLatin1String("D")) cboEmployeeNo.SetSQL(PayModeEmployees(*payMode));
  });
}

void frmHomeAllotment::Form_KeyPress(int& KeyAscii) {
  if (KeyAscii == kEnterKey) SystemFunction::SendKeysToWindow("{tab}", false);
}

// The screen leads the run: closing it ends the program, as Cancel does.
void frmHomeAllotment::Form_Unload(bool&) { forms::End(0); }

void frmHomeAllotment::cboReferenceNo_GotFocus() {
  SystemFunction::HighlightField(cboReferenceNo);
  // Pairs with the "LostFocus" call of the same helper, whose result decides whether the value
  // counts as changed.
  SystemFunction::FieldValueChanged(cboReferenceNo, cboReferenceNo.Text(), "GotFocus");
}

// A new batch needs a reference no line carries yet. It is stored without
// the blanks around what the clerk typed, so that is what is looked for; a
// batch loaded (its box locked) keeps its reference as stored.
void frmHomeAllotment::cboReferenceNo_LostFocus() {
  // Only an unlocked box, meaning a new batch, has its blanks trimmed. The text is only set when
  // trimming changes it.
  SystemFunction::FormatFieldOnExit(cboReferenceNo, kFreeText);
  if (!cboReferenceNo.Locked() && cboReferenceNo.Text() != cboReferenceNo.Text().trimmed())
    cboReferenceNo.SetText(cboReferenceNo.Text().trimmed());
  // An unchanged or empty reference needs no lookup.
  if (!SystemFunction::FieldValueChanged(cboReferenceNo, cboReferenceNo.Text(), "LostFocus")) return;
  if (cboReferenceNo.Text().isEmpty()) return;
  SystemFunction::RunShowingErrors([this] {
    // A reference already in use clears the box and takes focus back, so a new batch cannot keep a
    // duplicate reference.
    if (!HomeAllotmentStore::ReferenceExists(cboReferenceNo.Text())) return;
    forms::Ui::Current().MsgBox("Reference No. already exist in system database.", forms::vbInformation,
                                "Home Allotment");
    cboReferenceNo.SetText(QString());
    cboReferenceNo.SetFocus();
  });
}

void frmHomeAllotment::HeaderField_GotFocus(forms::TextBox& box) {
  SystemFunction::HighlightField(box);
  SystemFunction::FieldValueChanged(box, box.Text(), "GotFocus");
}

// A changed header value is written into every stored line of the batch.
void frmHomeAllotment::HeaderField_LostFocus(forms::TextBox& box, int formatCode) {
  // If formatting on exit fails, nothing is written.
  if (!SystemFunction::FormatFieldOnExit(box, formatCode)) return;
  // An empty value is not written, so clearing the date or remark leaves the stored lines as they
  // were.
  if (!SystemFunction::FieldValueChanged(box, box.Text(), "LostFocus") || box.Text().isEmpty()) return;
  SystemFunction::RunShowingErrors([this] {
    // All three header values are written under the current reference, not only the box that
    // changed.
    HomeAllotmentStore::UpdateHeader(cboReferenceNo.Text(), txtPaymentDate.Text(), txtRemark.Text());
  });
}

void frmHomeAllotment::cmdNew_Click() {
  // Clears the screen, then unlocks the reference so a new one can be typed.
  BackToNormal();
  cboReferenceNo.SetLocked(false);
  cboReferenceNo.SetFocus();
}

void frmHomeAllotment::cmdDelete_Click() {
  // Any answer but Yes leaves the batch and the screen untouched.
  if (forms::Ui::Current().MsgBox("Are you sure want to delete all record to this Reference No. ?", forms::vbYesNo,
                                  "Home Allotment") != forms::vbYes)
    return;
  SystemFunction::RunShowingErrors([this] {
    // BackToNormal is reached only if the delete succeeds. On an error the batch stays on screen.
    HomeAllotmentStore::DeleteBatch(cboReferenceNo.Text());
    BackToNormal();
  });
}

void frmHomeAllotment::BackToNormal() {
  for (forms::TextBox* box : {&cboReferenceNo, &txtRemark}) box->SetText(QString());
  ClearEntry();
  txtPaymentDate.SetText(winenv::Clock::Now().date().toString("dd-MM-yyyy"));
  lblBalance.SetCaption("0.00");
  txtTotalAmountSelected.SetCaption("0.00");
  // Sorting is turned off before the rows are cleared, so rows added afterwards keep the order
  // they were added in.
  ListViewHomeAllotment.SetSorted(false);
  ListViewHomeAllotment.ListItems().Clear();
}
