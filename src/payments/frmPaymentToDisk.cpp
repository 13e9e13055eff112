#include "payments/frmPaymentToDisk.h"

#include <span>

namespace {

const char* const kPaymentColumns[] = {
    "No.",         "St.",      "Employee No", "Employee Name", "Disk Amt",    "Payslip Amt",
    "Remark",      "A/c Holder", "A/c Holder Old IC", "A/c Holder New IC", "A/c No.", "Add User",
    "Add Date",    "Add Time", "Update User", "Update Date",   "Update Time", "Payslip No"};

const char* const kSecondTabColumns[] = {
    "No.",      "Pay Date",   "Batch",    "Status",   "Employee No", "Employee Name", "Disk Amt",
    "Payslip Amt", "Remark",  "A/c Holder", "Old IC", "New IC",      "A/c No.",       "Add User",
    "Add Date", "Add Time",   "Update User", "Update Date", "Update Time", "Payslip No"};

void DesignList(forms::ListView& list, std::span<const char* const> headers) {
  list.SetCheckboxes(true);
  for (const char* header : headers) list.ColumnHeaders().Add(header);
}

}  // namespace

frmPaymentToDisk::frmPaymentToDisk() : Form("frmPaymentToDisk") {
  SetCaption("Payment To Disk");
  SetBorderStyle(forms::vbFixedToolWindow);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetKeyPreview(true);
  Move(0, 0, 11265, 7500);
  txtPayment_Date.Move(1560, 120, 1335, 315);
  SSTab1.Move(120, 600, 11025, 6780);
  SSTab1.Tabs().Add("Payment");
  SSTab1.Tabs().Add("Tab 1");
  DesignList(ListViewPaymentToDisk, kPaymentColumns);
  DesignList(ListViewPaymentToDisk2, kSecondTabColumns);
  ListViewPaymentToDisk.Move(240, 1560, 10785, 4335);
  ListViewPaymentToDisk2.Move(240, 1560, 10785, 4335);
  ListViewPaymentToDisk2.SetVisible(false);
  cmdSave.SetCaption("Confirm");
  cmdSave.Move(8400, 6240, 1215, 495);
  SSTab1.Click = [this] { SSTab1_Click(); };
}

// The strip holds no controls: each tab shows its own list.
void frmPaymentToDisk::SSTab1_Click() {
  const bool paymentTab = SSTab1.SelectedItem() && SSTab1.SelectedItem()->Index() == 1;
  ListViewPaymentToDisk.SetVisible(paymentTab);
  ListViewPaymentToDisk2.SetVisible(!paymentTab);
}
