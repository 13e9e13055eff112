#pragma once

#include <QString>
#include <QStringList>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListView.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"

// The payment-to-disk screen: the bank payments of a pay-date range, one row
// per payslip with its payslip amount, the amount to pay (the disk amount), a
// remark and the account, on two tabs: "Payment" (every payment listed) and
// "Tab 1" (the payments held back: a disk amount of zero or less). The clerk
// edits a row's amount and remark (Update), ticks rows, prints them and
// writes the bank files: the first tab's Confirm the payment data file, the
// hidden Confirm (Online) the online payment file, the second tab's Confirm
// the daily diskette file.
//
// Implemented in one file per concern: frmPaymentToDisk.cpp (design, tabs,
// keys, fields), PaymentToDiskEdits.cpp (row click, ticks, Update, the Select
// menus, the totals, Print, Confirm), PaymentToDiskLoad.cpp (the loader) and
// the writers (PaymentDataFile.cpp, PaymentDailyFile.cpp,
// PaymentOnlineFile.cpp).
class frmPaymentToDisk : public forms::Form {
 public:
  frmPaymentToDisk();

  // The columns of ListViewPaymentToDisk (0 is the row's number).
  enum Column : int {
    kStatus = 1,
    kEmployeeNo = 2,
    kEmployeeName = 3,
    kDiskAmount = 4,
    kPayslipAmount = 5,
    kRemark = 6,
    kHolder = 7,
    kHolderOldIc = 8,
    kHolderNewIc = 9,
    kAccountNo = 10,
    kUpdateUser = 14,
    kPayslipNo = 17,
    // The columns of ListViewPaymentToDisk2.
    kHeldStatus = 3,
    kHeldEmployeeNo = 4,
    kHeldEmployeeName = 5,
    kHeldDiskAmount = 6,
    kHeldPayslipAmount = 7,
    kHeldRemark = 8,
    kHeldHolder = 9,
    kHeldOldIc = 10,
    kHeldNewIc = 11,
    kHeldAccountNo = 12,
    kHeldUpdateUser = 16,
    kHeldPayslipNo = 19,
  };

  forms::Label lblPaymentDate{this, "lblPaymentDate"};
  forms::TextBox txtPayment_Date{this, "txtPayment_Date"};
  forms::CheckBox chkConfidential{this, "chkConfidential"};
  forms::Label lblPayMode{this, "lblPayMode"};
  forms::Label lblBatch{this, "lblBatch"};
  forms::Label lblFrom{this, "lblFrom"};
  forms::Label lblTo{this, "lblTo"};
  forms::Label lblEmpFrom{this, "lblEmpFrom"};
  forms::Label lblEmpTo{this, "lblEmpTo"};
  forms::TabStrip SSTab1{this, "SSTab1"};

  forms::Label lblRemark{this, "lblRemark"};
  forms::TextBox txtRemark{this, "txtRemark"};
  forms::Label lblDiskAmount{this, "lblDiskAmount"};
  forms::TextBox txtDiskAmount{this, "txtDiskAmount"};
  forms::CommandButton cmdAdd{this, "cmdAdd"};
  forms::CommandButton cmdSelect{this, "cmdSelect"};
  forms::ListView ListViewPaymentToDisk{this, "ListViewPaymentToDisk"};
  forms::Label lblTotal{this, "lblTotal"};
  forms::Label lblTotalDiskAmt{this, "lblTotalDiskAmt"};
  forms::Label lblTotalPayslipAmt{this, "lblTotalPayslipAmt"};
  forms::Label lblTotal_Disk_Amount_Selected{this, "lblTotal_Disk_Amount_Selected"};
  forms::Label txtTotalDiskAmountSelected{this, "txtTotalDiskAmountSelected"};
  forms::CommandButton cmdPrint{this, "cmdPrint"};
  forms::CommandButton cmdConfirm_New{this, "cmdConfirm_New"};
  forms::CommandButton cmdSave{this, "cmdSave"};
  forms::CommandButton cmdCancel{this, "cmdCancel"};

  forms::Label lblRemark2{this, "lblRemark2"};
  forms::TextBox txtRemark2{this, "txtRemark2"};
  forms::Label lblDiskAmount2{this, "lblDiskAmount2"};
  forms::TextBox txtDiskAmount2{this, "txtDiskAmount2"};
  forms::CommandButton cmdAdd2{this, "cmdAdd2"};
  forms::CommandButton cmdSelect2{this, "cmdSelect2"};
  forms::ListView ListViewPaymentToDisk2{this, "ListViewPaymentToDisk2"};
  forms::Label lblTotal2{this, "lblTotal2"};
  forms::Label lblTotalDiskAmt2{this, "lblTotalDiskAmt2"};
  forms::Label lblTotalPayslipAmt2{this, "lblTotalPayslipAmt2"};
  forms::Label lblTotal_Disk_Amount_Selected2{this, "lblTotal_Disk_Amount_Selected2"};
  forms::Label txtTotalDiskAmountSelected2{this, "txtTotalDiskAmountSelected2"};
  forms::CommandButton cmdPrint2{this, "cmdPrint2"};
  forms::CommandButton cmdSave2{this, "cmdSave2"};
  forms::CommandButton cmdCancel2{this, "cmdCancel2"};

  forms::Menu mnPaymentToDisk{this, "mnPaymentToDisk", "PaymentToDisk"};
  forms::MenuItem mnSelectAll{mnPaymentToDisk, "mnSelectAll", "Select All"};
  forms::MenuItem mnClearAll{mnPaymentToDisk, "mnClearAll", "Clear All"};
  forms::MenuItem mnSelectThoseStatusEqualtoN{mnPaymentToDisk, "mnSelectThoseStatusEqualtoN",
                                              "Select those status equal to \"N\""};
  forms::Menu mnPaymentToDisk2{this, "mnPaymentToDisk2", "PaymentToDisk2"};
  forms::MenuItem mnSelectAll2{mnPaymentToDisk2, "mnSelectAll2", "Select All"};
  forms::MenuItem mnClearAll2{mnPaymentToDisk2, "mnClearAll2", "Clear All"};
  forms::MenuItem mnSelectThoseStatusEqualtoN2{mnPaymentToDisk2, "mnSelectThoseStatusEqualtoN2",
                                               "Select those status equal to \"N\""};

  // The handlers, wired in the constructor; the tests raise them as the user
  // would.
  void cmdAdd_Click();
  void cmdAdd2_Click();
  void ListViewPaymentToDisk_ItemClick(forms::ListItem& item);
  void ListViewPaymentToDisk2_ItemClick(forms::ListItem& item);
  void ListViewPaymentToDisk_ItemCheck(forms::ListItem& item);
  void ListViewPaymentToDisk2_ItemCheck(forms::ListItem& item);
  // The Select menus: every row, none, or exactly the rows not yet sent.
  void TickRows(forms::ListView& list, int statusColumn, bool all, bool none);
  void cmdPrint_Click();
  void cmdPrint2_Click();
  void cmdSave_Click();
  void cmdSave2_Click();
  void cmdConfirm_New_Click();
  void SSTab1_Click();

  // Shows the controls of the chosen tab.
  void ShowChosenTab();

  // What the last row click put into each tab's boxes (0 the first tab, 1
  // the second): Update writes only what the clerk changed from it, so that
  // a value the row showed before the other tab, the files or another clerk
  // changed the payment is not written back over it.
  struct ClickedValues {
    QString amount;
    QString remark;
  };
  ClickedValues clicked[2];

 protected:
  void Form_KeyPress(int& KeyAscii) override;

 private:
  // The second tab's row whose tick was just refused: the click that ticked
  // it is told once, by that refusal.
  const forms::ListItem* refusedTick_ = nullptr;

  void DesignHeader();
  void DesignTab(forms::ListView& list, bool secondTab);
  void DesignButtons();
  void ConnectHandlers();
  void ConnectFields();
};

// The totals of the two tabs, recomputed from the lists: the disk amount of
// every row and of the ticked rows.
namespace OutputEPFSOCSOTAXToDisk {
void TotalPaymentToDiskAmount();
void TotalPaymentToDiskAmount2();
// Shows in every row of both tabs whose payslip is given what is stored of
// its payment (status, disk amount, remark and update stamps) and of its
// employee (name, account holder, identity numbers, account, and the bank
// the row keeps as listed with), and recomputes both tabs' totals: a payslip may stand on both tabs, and what
// one tab, a file or another clerk changes is then what the other shows.
// A payment no longer stored leaves its rows as they were. Returns how many
// of the payslips have their payment stored.
int ShowStoredPayments(const QStringList& payslips);
// The payslips of every row of both tabs.
QStringList ListedPayslips();
}  // namespace OutputEPFSOCSOTAXToDisk
