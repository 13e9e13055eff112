// The payment-to-disk screen's design, tabs, keys and field procedures.
#include "payments/frmPaymentToDisk.h"

#include <initializer_list>
#include <span>
#include <tuple>
#include <utility>

#include "foundation/FieldProcedures.h"
#include "foundation/InputFormat.h"
#include "foundation/SendKeys.h"
#include "platform/forms/Alignment.h"
#include "platform/forms/ColumnHeader.h"

namespace {

// ASCII carriage return; Form_KeyPress turns it into a Tab.
constexpr int kEnterKey = 13;
constexpr int kFreeText = 0;
// These input format codes are passed to the field procedures: 201 for the amount boxes and 301
// for the payment date box (the next line); free text is used for the remarks.
constexpr int kAmount = 201;
constexpr int kDate = 301;

// One list column: its caption, its width in twips, and whether it is right-aligned as an amount.
struct ListColumn {
  const char* caption;
  double width;
  bool amount;
};

// The 18 columns of the first tab's list.
const ListColumn kPaymentColumns[] = {
    {"No.", 700, false},         {"St.", 400, false},          {"Employee No", 1100, false},
    {"Employee Name", 2400, false}, {"Disk Amt", 1150, true},  {"Payslip Amt", 1150, true},
    {"Remark", 1600, false},      {"A/c Holder", 2400, false}, {"A/c Holder Old IC", 1500, false},
    {"A/c Holder New IC", 1500, false}, {"A/c No.", 1500, false}, {"Add User", 900, false},
    {"Add Date", 1100, false},    {"Add Time", 900, false},    {"Update User", 1000, false},
    {"Update Date", 1100, false}, {"Update Time", 1000, false}, {"Payslip No", 1300, false}};

// The 20 columns of the second tab's list, which adds Pay Date and Batch and has Status in place
// of St.
const ListColumn kHeldColumns[] = {
    {"No.", 700, false},          {"Pay Date", 1100, false},    {"Batch", 1100, false},
    {"Status", 600, false},       {"Employee No", 1100, false}, {"Employee Name", 2400, false},
    {"Disk Amt", 1150, true},     {"Payslip Amt", 1150, true},  {"Remark", 1600, false},
    {"A/c Holder", 2400, false},  {"Old IC", 1500, false},      {"New IC", 1500, false},
    {"A/c No.", 1500, false},     {"Add User", 900, false},     {"Add Date", 1100, false},
    {"Add Time", 900, false},     {"Update User", 1000, false}, {"Update Date", 1100, false},
    {"Update Time", 1000, false}, {"Payslip No", 1300, false}};

void PlaceCaption(forms::Label& label, const char* caption, double left, double top, double width) {
  label.SetCaption(QString::fromUtf8(caption));
  label.Move(left, top, width, 255);
}

// Hiding a control keeps its value and position, so the code can still read it or show it again.
void Hidden(forms::Control& control) { control.SetVisible(false); }

// A bordered, right-aligned amount label that starts at "0.00"; one shown
// is wide enough to show the largest total whole.
void AmountLabel(forms::Label& label, double left, double top, bool shown) {
  // The label stays right-justified with a border and starts at "0.00" until a total is written.
  label.SetCaption("0.00");
  label.SetBorderStyle(1);
  label.SetAlignment(forms::vbRightJustify);
  // A shown label is 3000 wide, while a hidden one is 1500 wide and hidden.
  label.Move(left, top, shown ? 3000 : 1500, 285);
  label.SetVisible(shown);
}

// Every button sits on the bottom row at top 6480 with height 420. The two tabs' buttons share
// positions, and ShowChosenTab decides which set is visible.
void Button(forms::CommandButton& button, const char* caption, double left, double width) {
  button.SetCaption(QString::fromUtf8(caption));
  button.Move(left, 6480, width, 420);
}

}  // namespace

frmPaymentToDisk::frmPaymentToDisk() : Form("frmPaymentToDisk") {
  SetCaption("Payment To Disk");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  // With key preview on, Form_KeyPress sees keys before the focused control, so Enter moves focus
  // in every field.
  SetKeyPreview(true);
  // Centred, as every screen it opens over: its messages, centred on the
  // screen, then stand over it and not over the screen behind it.
  SetStartUpPosition(forms::vbStartUpScreen);
  // The design steps run before the handlers are connected, and ShowChosenTab runs last so the
  // first tab's controls start out visible.
  Move(0, 0, 11265, 7500);
  DesignHeader();
  DesignTab(ListViewPaymentToDisk, false);
  DesignTab(ListViewPaymentToDisk2, true);
  DesignButtons();
  ConnectHandlers();
  ConnectFields();
  ShowChosenTab();
}

void frmPaymentToDisk::DesignHeader() {
  PlaceCaption(lblPaymentDate, "Payment Date", 120, 150, 1300);
  txtPayment_Date.Move(1500, 120, 1335, 315);
  lblPaymentDate.Names(txtPayment_Date);
  chkConfidential.SetCaption("Confidential Indicator");
  // The box starts ticked (1) and is then hidden, so its value stays 1 unless code changes it.
  chkConfidential.SetValue(1);
  chkConfidential.Move(3120, 120, 2200, 315);
  Hidden(chkConfidential);
  // The six labels run from left 5400 in steps of 960 (5400, 6360 … 10200), each 900 wide, and all
  // of them are hidden.
  const std::pair<forms::Label*, const char*> parameters[] = {{&lblPayMode, "Pay Mode"}, {&lblBatch, "Batch"},
                                                              {&lblFrom, "From"},         {&lblTo, "To"},
                                                              {&lblEmpFrom, "Emp From"},  {&lblEmpTo, "Emp To"}};
  double left = 5400;
  for (const auto& [label, caption] : parameters) {
    PlaceCaption(*label, caption, left, 150, 900);
    Hidden(*label);
    left += 960;
  }
  // Tab index 1 is "Payment" and tab index 2 is "Tab 1"; ShowChosenTab reads these indices.
  SSTab1.Move(120, 540, 11025, 6480);
  SSTab1.Tabs().Add("Payment");
  SSTab1.Tabs().Add("Tab 1");
}

void frmPaymentToDisk::DesignTab(forms::ListView& list, bool secondTab) {
  // One routine designs both tabs, picking each tab's own controls by secondTab.
  forms::Label& remarkLabel = secondTab ? lblRemark2 : lblRemark;
  forms::TextBox& remark = secondTab ? txtRemark2 : txtRemark;
  forms::Label& amountLabel = secondTab ? lblDiskAmount2 : lblDiskAmount;
  forms::TextBox& amount = secondTab ? txtDiskAmount2 : txtDiskAmount;
  PlaceCaption(remarkLabel, "Remark", 240, 1050, 800);
  remark.Move(1080, 1020, 4800, 315);
  remarkLabel.Names(remark);
  PlaceCaption(amountLabel, "Disk Amount", 6000, 1050, 1000);
  amount.SetText("0.00");
  amount.SetAlignment(forms::vbRightJustify);
  amount.Move(7040, 1020, 1200, 315);
  amountLabel.Names(amount);
  // The first tab's Disk Amount is shown: the clerk holds a payment back, or
  // corrects the amount a file cannot carry, there. The second tab edits
  // only the remark of a payment already held.
  if (secondTab) {
    Hidden(amountLabel);
    Hidden(amount);
  }
  forms::CommandButton& update = secondTab ? cmdAdd2 : cmdAdd;
  update.SetCaption("Update");
  // On the second tab, Update moves left to 6000 into the space the hidden Disk Amount would fill.
  update.Move(secondTab ? 6000 : 8400, 990, 1095, 375);
  // Update writes the row clicked: until a click there is none.
  update.SetEnabled(false);
  forms::CommandButton& select = secondTab ? cmdSelect2 : cmdSelect;
  select.SetCaption("Select");
  select.Move(7200, 990, 1095, 375);
  // Select stays hidden, although its popup menus are still wired in ConnectHandlers.
  Hidden(select);

  list.SetCheckboxes(true);
  list.SetFullRowSelect(true);
  list.SetGridLines(true);
  list.SetLabelEdit(forms::lvwManual);
  // The column table is picked by tab, so each list gets its own headers and alignments.
  for (const ListColumn& column : secondTab ? std::span<const ListColumn>(kHeldColumns) : std::span<const ListColumn>(kPaymentColumns))
    list.ColumnHeaders().Add(column.caption, column.width, column.amount ? forms::lvwColumnRight : forms::lvwColumnLeft);
  list.Move(240, 1500, 10785, 4350);

  PlaceCaption(secondTab ? lblTotal2 : lblTotal, "Total Amount : ", 6465, 6000, 1500);
  (secondTab ? lblTotal2 : lblTotal).SetAlignment(forms::vbRightJustify);
  // The shown total is 3000 wide at left 8025, ending at 11025, the tab's right edge. The payslip
  // and selected totals are created but hidden.
  AmountLabel(secondTab ? lblTotalDiskAmt2 : lblTotalDiskAmt, 8025, 5970, true);
  AmountLabel(secondTab ? lblTotalPayslipAmt2 : lblTotalPayslipAmt, 5600, 5970, false);
  PlaceCaption(secondTab ? lblTotal_Disk_Amount_Selected2 : lblTotal_Disk_Amount_Selected, "Total Disk Amount Selected : ",
          240, 6000, 2600);
  Hidden(secondTab ? lblTotal_Disk_Amount_Selected2 : lblTotal_Disk_Amount_Selected);
  AmountLabel(secondTab ? txtTotalDiskAmountSelected2 : txtTotalDiskAmountSelected, 2880, 5970, false);
}

void frmPaymentToDisk::DesignButtons() {
  Button(cmdPrint, "Print", 240, 1215);
  Button(cmdConfirm_New, "Confirm (Online)", 6480, 1695);
  Hidden(cmdConfirm_New);
  Button(cmdSave, "Confirm", 8400, 1215);
  Button(cmdCancel, "Cancel", 9720, 1215);
  Button(cmdPrint2, "Print", 240, 1215);
  Button(cmdSave2, "Confirm", 8400, 1215);
  Button(cmdCancel2, "Cancel", 9720, 1215);
}

void frmPaymentToDisk::ConnectHandlers() {
  cmdAdd.Click = [this] { cmdAdd_Click(); };
  cmdAdd2.Click = [this] { cmdAdd2_Click(); };
  ListViewPaymentToDisk.ItemClick = [this](forms::ListItem& item) { ListViewPaymentToDisk_ItemClick(item); };
  ListViewPaymentToDisk2.ItemClick = [this](forms::ListItem& item) { ListViewPaymentToDisk2_ItemClick(item); };
  ListViewPaymentToDisk.ItemCheck = [this](forms::ListItem& item) { ListViewPaymentToDisk_ItemCheck(item); };
  ListViewPaymentToDisk2.ItemCheck = [this](forms::ListItem& item) { ListViewPaymentToDisk2_ItemCheck(item); };
  // With no row chosen the boxes show none, and Update is off until a row
  // is clicked again.
  for (auto [list, amount, remark, update] :
       {std::tuple{&ListViewPaymentToDisk, &txtDiskAmount, &txtRemark, &cmdAdd},
        std::tuple{&ListViewPaymentToDisk2, &txtDiskAmount2, &txtRemark2, &cmdAdd2}})
    list->ChoiceCleared = [amount, remark, update] {
      amount->SetText("0.00");
      remark->SetText("");
      update->SetEnabled(false);
    };
  cmdSelect.Click = [this] { PopupMenu(mnPaymentToDisk); };
  cmdSelect2.Click = [this] { PopupMenu(mnPaymentToDisk2); };
  // Each tab's three menu items differ only in the two flags passed to TickRows with that tab's
  // status column.
  mnSelectAll.Click = [this] { TickRows(ListViewPaymentToDisk, kStatus, true, false); };
  mnClearAll.Click = [this] { TickRows(ListViewPaymentToDisk, kStatus, false, true); };
  mnSelectThoseStatusEqualtoN.Click = [this] { TickRows(ListViewPaymentToDisk, kStatus, false, false); };
  mnSelectAll2.Click = [this] { TickRows(ListViewPaymentToDisk2, kHeldStatus, true, false); };
  mnClearAll2.Click = [this] { TickRows(ListViewPaymentToDisk2, kHeldStatus, false, true); };
  mnSelectThoseStatusEqualtoN2.Click = [this] { TickRows(ListViewPaymentToDisk2, kHeldStatus, false, false); };
  cmdPrint.Click = [this] { cmdPrint_Click(); };
  cmdPrint2.Click = [this] { cmdPrint2_Click(); };
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmdSave2.Click = [this] { cmdSave2_Click(); };
  cmdConfirm_New.Click = [this] { cmdConfirm_New_Click(); };
  // Cancel on either tab unloads the screen.
  cmdCancel.Click = [this] { Unload(); };
  cmdCancel.SetClosesScreen(true);
  cmdCancel2.Click = [this] { Unload(); };
  cmdCancel2.SetClosesScreen(true);
  SSTab1.Click = [this] { SSTab1_Click(); };
}

void frmPaymentToDisk::ConnectFields() {
  // Each field's format also decides, through TakesWholeValue, whether the box takes a whole
  // value.
  const std::pair<forms::TextBox*, int> fields[] = {{&txtPayment_Date, kDate}, {&txtDiskAmount, kAmount},
                                                    {&txtDiskAmount2, kAmount}, {&txtRemark, kFreeText},
                                                    {&txtRemark2, kFreeText}};
  for (const auto& [box, format] : fields) {
    box->SetWholeValue(SystemFunction::InputFormat::TakesWholeValue(format));
    // The init-captures copy the pointer and the format into each lambda, so they stay valid after
    // the loop ends.
    box->GotFocus = [box = box] { SystemFunction::HighlightField(*box); };
    box->LostFocus = [box = box, format = format] { SystemFunction::FormatFieldOnExit(*box, format); };
  }
  // Only the date box filters keystrokes here; the amount and remark boxes are formatted only on
  // exit.
  txtPayment_Date.KeyPress = [this](int& KeyAscii) {
    SystemFunction::FilterKeyAscii(txtPayment_Date, KeyAscii, kDate, false);
  };
}

// Both tabs can be chosen: the held payments on "Tab 1" have their own
// Update, Print and Confirm.
void frmPaymentToDisk::SSTab1_Click() { ShowChosenTab(); }

void frmPaymentToDisk::ShowChosenTab() {
  // No selected tab counts as the first one, for example at construction; index 2 ("Tab 1") shows
  // the second set.
  const bool first = !SSTab1.SelectedItem() || SSTab1.SelectedItem()->Index() == 1;
  // The first tab's Disk Amount controls are in this set. The second tab's set leaves them out,
  // because showing the second set would otherwise reveal the controls DesignTab hid.
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &lblRemark, &txtRemark, &lblDiskAmount, &txtDiskAmount, &cmdAdd, &ListViewPaymentToDisk, &lblTotal,
           &lblTotalDiskAmt, &cmdPrint, &cmdSave, &cmdCancel})
    control->SetVisible(first);
  for (forms::Control* control : std::initializer_list<forms::Control*>{
           &lblRemark2, &txtRemark2, &cmdAdd2, &ListViewPaymentToDisk2, &lblTotal2, &lblTotalDiskAmt2, &cmdPrint2,
           &cmdSave2, &cmdCancel2})
    control->SetVisible(!first);
}

void frmPaymentToDisk::Form_KeyPress(int& KeyAscii) {
  // Enter sends a Tab to move focus to the next field, and KeyAscii is passed on unchanged.
  if (KeyAscii == kEnterKey) SystemFunction::SendKeysToWindow("{tab}", false);
}
