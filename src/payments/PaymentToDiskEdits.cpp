// The payment-to-disk screen's row click, ticks, Update, Select menus,
// totals, Print and Confirm.
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/Quoting.h"
#include "foundation/ShownErrors.h"
#include "foundation/SystemGlobals.h"
#include "payments/PaymentToDiskAmounts.h"
#include "payments/PaymentToDiskFiles.h"
#include "payments/PaymentToDiskReportRequest.h"
#include "payments/frmPaymentToDisk.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

using PaymentToDiskAmounts::AmountOf;
using PaymentToDiskAmounts::Standard;

struct TabControls {
  forms::ListView& list;
  forms::TextBox& amount;
  forms::TextBox& remark;
  forms::CommandButton& update;
  int amountColumn;
  int remarkColumn;
  int stampColumn;
  int payslipColumn;
};

TabControls FirstTab(frmPaymentToDisk& s) {
  return {s.ListViewPaymentToDisk, s.txtDiskAmount, s.txtRemark, s.cmdAdd, frmPaymentToDisk::kDiskAmount,
          frmPaymentToDisk::kRemark, frmPaymentToDisk::kUpdateUser, frmPaymentToDisk::kPayslipNo};
}

TabControls SecondTab(frmPaymentToDisk& s) {
  return {s.ListViewPaymentToDisk2, s.txtDiskAmount2, s.txtRemark2, s.cmdAdd2, frmPaymentToDisk::kHeldDiskAmount,
          frmPaymentToDisk::kHeldRemark, frmPaymentToDisk::kHeldUpdateUser, frmPaymentToDisk::kHeldPayslipNo};
}

void Tell(const char* text, const char* title) {
  forms::Ui::Current().MsgBox(QString::fromUtf8(text), forms::vbInformation, QString::fromUtf8(title));
}

// The disk amount of every row and of the ticked rows, summed in whole sen.
void Totals(forms::ListView& list, int amountColumn, forms::Label& all, forms::Label& ticked) {
  qint64 allSen = 0;
  qint64 tickedSen = 0;
  for (int i = 1; i <= list.ListItems().Count(); ++i) {
    const forms::ListItem& row = list.ListItems()(i);
    const qint64 sen = PaymentToDiskAmounts::SenOfShown(row.SubItems(amountColumn));
    allSen += sen;
    if (row.Checked()) tickedSen += sen;
  }
  all.SetCaption(PaymentToDiskAmounts::StandardSen(allSen));
  ticked.SetCaption(PaymentToDiskAmounts::StandardSen(tickedSen));
}

void RecomputeTotals(bool secondTab) {
  if (secondTab) OutputEPFSOCSOTAXToDisk::TotalPaymentToDiskAmount2();
  else OutputEPFSOCSOTAXToDisk::TotalPaymentToDiskAmount();
}

// Writes the edit boxes into the clicked row and its Payment_To_Disk row. The
// button is enabled only by a row click, so an Update never writes the empty
// boxes into a row the clerk did not choose.
void Update(const TabControls& tab, bool secondTab) {
  forms::ListItem* row = tab.list.SelectedItem();
  if (!tab.update.Enabled() || !row) return;
  const double amount = AmountOf(tab.amount.Text());
  if (amount < 0) {
    Tell("Disk amount must greater or equal to 0.", "Payment to disk");
    tab.remark.SetFocus();
    return;
  }
  SystemFunction::RunShowingErrors([&] {
    SystemFunction::GetServerDateTime();
    QString remark = tab.remark.Text().trimmed();
    const QString shownRemark = remark;
    DBConnection::CompanyConnection().Execute(
        "UPDATE Payment_To_Disk SET AMOUNT = '" + PaymentToDiskAmounts::PlainNumber(amount) + "' , REMARK = '" +
        SystemFunction::DoubleApostrophe(remark) + "', UPDATE_USER = '" + db::SqlText(SystemFunction::UserId) +
        "', UPDATE_DATE = '" + SystemFunction::ServerDate + "', UPDATE_TIME = '" + SystemFunction::ServerTime +
        "' WHERE PAYSLIP_NO = '" + db::SqlText(row->SubItems(tab.payslipColumn)) + "'");
    row->SetSubItems(tab.amountColumn, Standard(amount));
    row->SetSubItems(tab.remarkColumn, shownRemark);
    row->SetSubItems(tab.stampColumn, SystemFunction::UserId);
    row->SetSubItems(tab.stampColumn + 1, SystemFunction::ServerDate);
    row->SetSubItems(tab.stampColumn + 2, SystemFunction::ServerTime);
    tab.amount.SetText("0.00");
    tab.remark.SetText("");
    tab.update.SetEnabled(false);
  });
  RecomputeTotals(secondTab);
}

QString PayMode() {
  if (SystemFunction::ReportName == QLatin1String("Bank Listing (Monthly)")) return QStringLiteral("M");
  if (SystemFunction::ReportName == QLatin1String("Bank Listing (Daily)")) return QStringLiteral("D");
  return {};
}

}  // namespace

namespace OutputEPFSOCSOTAXToDisk {

void TotalPaymentToDiskAmount() {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  Totals(screen.ListViewPaymentToDisk, frmPaymentToDisk::kDiskAmount, screen.lblTotalDiskAmt,
         screen.txtTotalDiskAmountSelected);
}

void TotalPaymentToDiskAmount2() {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  Totals(screen.ListViewPaymentToDisk2, frmPaymentToDisk::kHeldDiskAmount, screen.lblTotalDiskAmt2,
         screen.txtTotalDiskAmountSelected2);
}

}  // namespace OutputEPFSOCSOTAXToDisk

void frmPaymentToDisk::cmdAdd_Click() { Update(FirstTab(*this), false); }
void frmPaymentToDisk::cmdAdd2_Click() { Update(SecondTab(*this), true); }

void frmPaymentToDisk::ListViewPaymentToDisk_ItemClick(forms::ListItem& item) {
  txtDiskAmount.SetText(item.SubItems(kDiskAmount));
  txtRemark.SetText(item.SubItems(kRemark).trimmed());
  cmdAdd.SetEnabled(true);
}

// Only the payments held back (a disk amount of zero or less) are edited on
// the second tab. Another row chosen leaves nothing open for Update: the
// boxes of the row chosen before would otherwise be written into it.
void frmPaymentToDisk::ListViewPaymentToDisk2_ItemClick(forms::ListItem& item) {
  if (AmountOf(item.SubItems(kHeldDiskAmount)) > 0) {
    txtDiskAmount2.SetText("0.00");
    txtRemark2.SetText("");
    cmdAdd2.SetEnabled(false);
    Tell("Only negative payslip amount allow to update.", "Negative");
    return;
  }
  txtDiskAmount2.SetText(item.SubItems(kHeldDiskAmount));
  txtRemark2.SetText(item.SubItems(kHeldRemark).trimmed());
  cmdAdd2.SetEnabled(true);
}

void frmPaymentToDisk::ListViewPaymentToDisk_ItemCheck(forms::ListItem&) {
  OutputEPFSOCSOTAXToDisk::TotalPaymentToDiskAmount();
}

void frmPaymentToDisk::ListViewPaymentToDisk2_ItemCheck(forms::ListItem& item) {
  if (AmountOf(item.SubItems(kHeldDiskAmount)) > 0) {
    Tell("Only negative payslip amount allow to select.", "Negative");
    item.SetChecked(false);
    return;
  }
  OutputEPFSOCSOTAXToDisk::TotalPaymentToDiskAmount2();
}

void frmPaymentToDisk::TickRows(forms::ListView& list, int statusColumn, bool all, bool none) {
  for (int i = 1; i <= list.ListItems().Count(); ++i) {
    forms::ListItem& row = list.ListItems()(i);
    row.SetChecked(all || (!none && row.SubItems(statusColumn) == QLatin1String("N")));
  }
  RecomputeTotals(&list == &ListViewPaymentToDisk2);
}

void frmPaymentToDisk::cmdPrint_Click() { PaymentToDiskReportRequest::Run(QStringLiteral("Online Payment To Disk")); }
void frmPaymentToDisk::cmdPrint2_Click() { PaymentToDiskReportRequest::Run(QStringLiteral("Online Payment To Disk2")); }

void frmPaymentToDisk::cmdSave_Click() {
  if (const QString mode = PayMode(); !mode.isEmpty()) OutputEPFSOCSOTAXToDisk::WritePaymentDataFile(mode);
}

void frmPaymentToDisk::cmdSave2_Click() {
  if (const QString mode = PayMode(); !mode.isEmpty()) OutputEPFSOCSOTAXToDisk::WritePaymentDailyFile(mode);
}

void frmPaymentToDisk::cmdConfirm_New_Click() {
  if (const QString mode = PayMode(); !mode.isEmpty()) OutputEPFSOCSOTAXToDisk::WritePaymentOnlineFile(mode);
}
