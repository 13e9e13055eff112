// The payment-to-disk screen's row click, ticks, Update, Select menus,
// totals, Print and Confirm.
#include <QHash>
#include <optional>
#include <utility>

#include "diskfiles/ShownValue.h"
#include "foundation/Clocks.h"
#include "foundation/DBConnection.h"
#include "foundation/ShownErrors.h"
#include "foundation/SystemGlobals.h"
#include "foundation/ValueText.h"
#include "payments/PaymentToDiskAmounts.h"
#include "payments/PaymentToDiskFiles.h"
#include "payments/PaymentToDiskReportRequest.h"
#include "payments/PaymentToDiskRun.h"
#include "payments/frmPaymentToDisk.h"
#include "platform/db/BoundQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlTextList.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

namespace {

using PaymentToDiskAmounts::AmountOf;

struct TabControls {
  frmPaymentToDisk::ClickedValues& clicked;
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
  return {s.clicked[0], s.ListViewPaymentToDisk, s.txtDiskAmount, s.txtRemark, s.cmdAdd, frmPaymentToDisk::kDiskAmount,
          frmPaymentToDisk::kRemark, frmPaymentToDisk::kUpdateUser, frmPaymentToDisk::kPayslipNo};
}

TabControls SecondTab(frmPaymentToDisk& s) {
  return {s.clicked[1], s.ListViewPaymentToDisk2, s.txtDiskAmount2, s.txtRemark2, s.cmdAdd2, frmPaymentToDisk::kHeldDiskAmount,
          frmPaymentToDisk::kHeldRemark, frmPaymentToDisk::kHeldUpdateUser, frmPaymentToDisk::kHeldPayslipNo};
}

void Tell(const char* text, const char* title) {
  forms::Ui::Current().MsgBox(QString::fromUtf8(text), forms::vbInformation, QString::fromUtf8(title));
}

// The disk amount of every row and of the ticked rows, summed in whole sen.
void Totals(forms::ListView& list, int amountColumn, forms::Label& all, forms::Label& ticked) {
  PaymentToDiskAmounts::ShownTotal allTotal;
  PaymentToDiskAmounts::ShownTotal tickedTotal;
  for (int i = 1; i <= list.ListItems().Count(); ++i) {
    const forms::ListItem& row = list.ListItems()(i);
    allTotal.Add(row.SubItems(amountColumn));
    if (row.Checked()) tickedTotal.Add(row.SubItems(amountColumn));
  }
  all.SetCaption(allTotal.Text());
  ticked.SetCaption(tickedTotal.Text());
}

void RecomputeTotals(bool secondTab) {
  if (secondTab) OutputEPFSOCSOTAXToDisk::TotalPaymentToDiskAmount2();
  else OutputEPFSOCSOTAXToDisk::TotalPaymentToDiskAmount();
}

QStringList StoredOtherwise(const TabControls& tab, const QString& payslip, bool amountChanged, bool remarkChanged);

// Writes what the clerk changed in the edit boxes of the clicked row into
// its Payment_To_Disk row, with the update stamps, and shows the stored
// payment on both tabs. A value the clerk left as the click showed it is not
// written: the row may show a disk amount the other tab or a file has
// changed since (the second tab's amount box is hidden, and holds what the
// row showed), and writing it back would undo that change without a word.
// The button is enabled only by a row click, so an Update never writes the
// empty boxes into a row the clerk did not choose.
void Update(const TabControls& tab) {
  forms::ListItem* row = tab.list.SelectedItem();
  if (!tab.update.Enabled()) return;
  if (!row) {
    Tell("Please choose a payment in the list first.", "Payment to disk");
    return;
  }
  // A text that is not an amount stores nothing: read as 0.00 it would
  // hold the payment back without a word.
  const std::optional<qint64> typedSen = PaymentToDiskAmounts::SenOfTyped(tab.amount.Text());
  if (!typedSen) {
    forms::Ui::Current().MsgBox(PaymentToDiskAmounts::NotAnAmount(QStringLiteral("Disk Amount"), tab.amount.Text(),
                                                                  QStringLiteral("Update")),
                                forms::vbInformation, QStringLiteral("Payment to disk"));
    tab.amount.SetFocus();
    return;
  }
  const double amount = static_cast<double>(*typedSen) / 100;
  if (amount < 0) {
    Tell("Disk amount must greater or equal to 0.", "Payment to disk");
    tab.remark.SetFocus();
    return;
  }
  const QString payslip = row->SubItems(tab.payslipColumn);
  const QString remark = tab.remark.Text().trimmed();
  const bool amountChanged =
      PaymentToDiskAmounts::SenOfShown(tab.amount.Text()) != PaymentToDiskAmounts::SenOfShown(tab.clicked.amount);
  const bool remarkChanged = remark != tab.clicked.remark.trimmed();
  SystemFunction::RunShowingErrors([&] {
    SystemFunction::GetServerDateTime();
    db::Transaction transaction(DBConnection::CompanyConnection());
    // What the clerk changed is compared with what is stored, as the files
    // compare a row: a value another station changed since the row was
    // clicked is not written over unseen.
    const QStringList otherwise = StoredOtherwise(tab, payslip, amountChanged, remarkChanged);
    if (!otherwise.isEmpty()) {
      transaction.Commit();
      OutputEPFSOCSOTAXToDisk::ShowStoredPayments({payslip});
      tab.clicked = {row->SubItems(tab.amountColumn), row->SubItems(tab.remarkColumn).trimmed()};
      forms::Ui::Current().MsgBox(
          QStringLiteral("The payment of payslip %1 was changed by another station since its row was clicked: %2. "
                         "Nothing was written, and the row now shows it as stored: press Update again to store "
                         "what the boxes hold over it, or click the row to start from what is stored.")
              .arg(diskfiles::ShownValue(payslip), otherwise.join(QStringLiteral(", "))),
          forms::vbInformation, QStringLiteral("Payment to disk"));
      return;
    }
    QString sets;
    QVariantList values;
    if (amountChanged) {
      sets += QStringLiteral("Amount = ?, ");
      values << PaymentToDiskAmounts::PlainNumber(amount);
    }
    if (remarkChanged) {
      sets += QStringLiteral("Remark = ?, ");
      values << remark;
    }
    values << SystemFunction::UserId << SystemFunction::ServerDate << SystemFunction::ServerTime << payslip;
    const auto update = DBConnection::CompanyConnection().Prepare(
        "UPDATE Payment_To_Disk SET " + sets + "Update_User = ?, Update_Date = ?, Update_Time = ? WHERE Payslip_No = ?");
    for (int i = 0; i < values.size(); ++i) update->Bind(i + 1, values[i]);
    update->Run();
    transaction.Commit();
    if (OutputEPFSOCSOTAXToDisk::ShowStoredPayments({payslip}) == 0) {
      forms::Ui::Current().MsgBox(
          QStringLiteral("The payment of payslip %1 is no longer stored, so nothing was written. Its row shows it "
                         "as it was listed; the files leave it out and name it.")
              .arg(diskfiles::ShownValue(payslip)),
          forms::vbInformation, QStringLiteral("Payment to disk"));
      return;
    }
    tab.amount.SetText("0.00");
    tab.remark.SetText("");
    tab.update.SetEnabled(false);
  });
}

// The bank account of a payment's employee, as the loader lists it.
struct StoredAccount {
  QString holder;
  QString holderOldIc;
  QString holderNewIc;
  QString accountNo;
  QString ownOldIc;
  QString ownNewIc;
  QString bank;
  QString employeeName;
  QString onlineBankCode;  // of the employee's bank row
  QString bankName;
};

// The payments of the payslips as stored, by payslip, with the bank account
// of their employee, as the loader lists them. Each is found by the payslip's
// number exactly as the rows show it: "QT " is another payslip than "QT".
struct StoredPayment {
  QString status;
  QString amount;  // as the lists show it; empty when none is stored
  QString remark;
  QString stamps[3];
  std::optional<StoredAccount> account;  // none when the employee is gone
};

QHash<QString, StoredPayment> StoredPayments(const QStringList& payslips) {
  const db::BoundTextRows chosen = db::TextRows(payslips);
  const db::Recordset rows = db::OpenBound(
      DBConnection::CompanyConnection(),
      "SELECT Chosen.value, Payment_To_Disk.Status, Payment_To_Disk.Amount, Payment_To_Disk.Remark, "
      "Payment_To_Disk.Update_User, Payment_To_Disk.Update_Date, Payment_To_Disk.Update_Time, "
      "Employee.Employee_No, Employee.Bank_Account_Name_Holder, Employee.Account_Holder_Old_IC, "
      "Employee.Account_Holder_New_IC, Employee.Bank_Account_No, Employee.Old_IC_No, Employee.New_IC_No, "
      "Employee.Bank, Employee.Employee_Name, Bank.Online_Bank_Code, Bank.Description "
      "FROM (SELECT DISTINCT value FROM (" + chosen.sql + ")) AS Chosen "
      "JOIN Payment_To_Disk ON Payment_To_Disk.Payslip_No = Chosen.value "
      "LEFT JOIN Payslip ON Payslip.PaySlip_No = Payment_To_Disk.Payslip_No "
      "LEFT JOIN Employee ON Employee.Employee_No = Payslip.Employee_No "
      "LEFT JOIN Bank ON Bank.Bank_Code = Employee.Bank",
      chosen.values);
  QHash<QString, StoredPayment> stored;
  for (const db::Recordset::Row& row : rows.Rows()) {
    const auto text = [&row](int i) { return db::Recordset::IsNull(row[i]) ? QString() : row[i].toString(); };
    const auto value = [&row](int i) { return SystemFunction::DatabaseValueText(row[i]); };
    std::optional<StoredAccount> account;
    if (!db::Recordset::IsNull(row[7]))
      account = StoredAccount{value(8),  value(9),  value(10), value(11), value(12),
                              value(13), value(14), value(15), value(16), value(17)};
    stored.insert(text(0),
                  {db::Recordset::IsNull(row[1]) ? QStringLiteral("N") : text(1),
                   db::Recordset::IsNull(row[2]) ? QString() : PaymentToDiskAmounts::ShownStored(row[2]), text(3),
                   {text(4), text(5), text(6)}, std::move(account)});
  }
  return stored;
}

// Of what the clerk changed in the boxes, each value stored otherwise than
// the row showed it when clicked; nothing for a payment no longer stored,
// which the Update then names.
QStringList StoredOtherwise(const TabControls& tab, const QString& payslip, bool amountChanged, bool remarkChanged) {
  const QHash<QString, StoredPayment> stored = StoredPayments({payslip});
  const auto payment = stored.constFind(payslip);
  if (payment == stored.constEnd()) return {};
  QStringList otherwise;
  if (amountChanged && !payment->amount.isEmpty() &&
      PaymentToDiskAmounts::SenOfShown(payment->amount) != PaymentToDiskAmounts::SenOfShown(tab.clicked.amount))
    otherwise << PaymentToDiskRun::AmountShownOtherwise(QStringLiteral("Disk Amount"), tab.clicked.amount.trimmed(),
                                                        payment->amount);
  // The first tab shows no remark for the mark "?-".
  const bool firstTab = tab.amountColumn == frmPaymentToDisk::kDiskAmount;
  const QString remark = firstTab && payment->remark == QLatin1String("?-") ? QString() : payment->remark.trimmed();
  if (remarkChanged && remark != tab.clicked.remark.trimmed())
    otherwise << PaymentToDiskRun::ShownOtherwise(QStringLiteral("Remark"), tab.clicked.remark.trimmed(), remark);
  return otherwise;
}

struct ShownColumns {
  int status;
  int amount;
  int remark;
  int stamp;
  int payslip;
  int name;
  int holder;
  int oldIc;  // the holder's on the first tab, the employee's own on the second
  int newIc;
  int account;
};

// The first tab shows no remark for the mark "?-" a held payment may carry;
// the second shows it as stored.
void ShowStored(forms::ListView& list, const ShownColumns& columns, bool firstTab,
                const QHash<QString, StoredPayment>& stored) {
  for (int i = 1; i <= list.ListItems().Count(); ++i) {
    forms::ListItem& row = list.ListItems()(i);
    const auto payment = stored.constFind(row.SubItems(columns.payslip));
    if (payment == stored.constEnd()) continue;
    row.SetSubItems(columns.status, payment->status);
    if (!payment->amount.isEmpty()) row.SetSubItems(columns.amount, payment->amount);
    row.SetSubItems(columns.remark,
                    firstTab && payment->remark == QLatin1String("?-") ? QString() : payment->remark);
    for (int s = 0; s < 3; ++s) row.SetSubItems(columns.stamp + s, payment->stamps[s]);
    // A payment whose employee is gone keeps the account it was listed with.
    if (!payment->account) continue;
    const StoredAccount& account = *payment->account;
    row.SetSubItems(columns.holder, account.holder);
    row.SetSubItems(columns.oldIc, firstTab ? account.holderOldIc : account.ownOldIc);
    row.SetSubItems(columns.newIc, firstTab ? account.holderNewIc : account.ownNewIc);
    row.SetSubItems(columns.account, account.accountNo);
    row.SetSubItems(columns.name, account.employeeName);
    row.SetTag(PaymentToDiskRun::ListedTag(
        {account.bank, account.holderOldIc, account.holderNewIc, account.onlineBankCode, account.bankName}));
  }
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

int ShowStoredPayments(const QStringList& payslips) {
  if (payslips.isEmpty()) return 0;
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  const QHash<QString, StoredPayment> stored = StoredPayments(payslips);
  ShowStored(screen.ListViewPaymentToDisk,
             {frmPaymentToDisk::kStatus, frmPaymentToDisk::kDiskAmount, frmPaymentToDisk::kRemark,
              frmPaymentToDisk::kUpdateUser, frmPaymentToDisk::kPayslipNo, frmPaymentToDisk::kEmployeeName,
              frmPaymentToDisk::kHolder,
              frmPaymentToDisk::kHolderOldIc, frmPaymentToDisk::kHolderNewIc, frmPaymentToDisk::kAccountNo},
             true, stored);
  ShowStored(screen.ListViewPaymentToDisk2,
             {frmPaymentToDisk::kHeldStatus, frmPaymentToDisk::kHeldDiskAmount, frmPaymentToDisk::kHeldRemark,
              frmPaymentToDisk::kHeldUpdateUser, frmPaymentToDisk::kHeldPayslipNo,
              frmPaymentToDisk::kHeldEmployeeName, frmPaymentToDisk::kHeldHolder,
              frmPaymentToDisk::kHeldOldIc, frmPaymentToDisk::kHeldNewIc, frmPaymentToDisk::kHeldAccountNo},
             false, stored);
  TotalPaymentToDiskAmount();
  TotalPaymentToDiskAmount2();
  return static_cast<int>(stored.size());
}

QStringList ListedPayslips() {
  frmPaymentToDisk& screen = forms::Forms::get<frmPaymentToDisk>();
  QStringList payslips;
  for (const auto& [list, column] : {std::pair{&screen.ListViewPaymentToDisk, int{frmPaymentToDisk::kPayslipNo}},
                                     std::pair{&screen.ListViewPaymentToDisk2, int{frmPaymentToDisk::kHeldPayslipNo}}})
    for (int i = 1; i <= list->ListItems().Count(); ++i) payslips << list->ListItems()(i).SubItems(column);
  return payslips;
}

}  // namespace OutputEPFSOCSOTAXToDisk

void frmPaymentToDisk::cmdAdd_Click() { Update(FirstTab(*this)); }
void frmPaymentToDisk::cmdAdd2_Click() { Update(SecondTab(*this)); }

void frmPaymentToDisk::ListViewPaymentToDisk_ItemClick(forms::ListItem& item) {
  txtDiskAmount.SetText(item.SubItems(kDiskAmount));
  txtRemark.SetText(item.SubItems(kRemark).trimmed());
  clicked[0] = {txtDiskAmount.Text(), txtRemark.Text()};
  cmdAdd.SetEnabled(true);
}

// Only the payments held back (a disk amount of zero or less) are edited on
// the second tab. Another row chosen leaves nothing open for Update: the
// boxes of the row chosen before would otherwise be written into it.
void frmPaymentToDisk::ListViewPaymentToDisk2_ItemClick(forms::ListItem& item) {
  const bool tickRefused = std::exchange(refusedTick_, nullptr) == &item;
  if (AmountOf(item.SubItems(kHeldDiskAmount)) > 0) {
    txtDiskAmount2.SetText("0.00");
    txtRemark2.SetText("");
    cmdAdd2.SetEnabled(false);
    // A click on the row's tick box was told why by the refused tick.
    if (!tickRefused) Tell("Only negative payslip amount allow to update.", "Negative");
    return;
  }
  txtDiskAmount2.SetText(item.SubItems(kHeldDiskAmount));
  txtRemark2.SetText(item.SubItems(kHeldRemark).trimmed());
  clicked[1] = {txtDiskAmount2.Text(), txtRemark2.Text()};
  cmdAdd2.SetEnabled(true);
}

void frmPaymentToDisk::ListViewPaymentToDisk_ItemCheck(forms::ListItem&) {
  OutputEPFSOCSOTAXToDisk::TotalPaymentToDiskAmount();
}

void frmPaymentToDisk::ListViewPaymentToDisk2_ItemCheck(forms::ListItem& item) {
  refusedTick_ = nullptr;
  if (AmountOf(item.SubItems(kHeldDiskAmount)) > 0) {
    Tell("Only negative payslip amount allow to select.", "Negative");
    item.SetChecked(false);
    refusedTick_ = &item;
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
