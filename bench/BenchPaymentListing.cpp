/*
 * Saves a bench payment listing into the company and drives the print screen to it.
 * SaveBenchListing writes the listing once; OpenPrintScreen sets the reference on the listing
 * screen before fetching the print screen, then picks the pay type from its list; ChooseBankFile
 * queues the menu answer before pressing Disk, because the menu is asked for during the click.
 */
#include "BenchPaymentListing.h"

#include "BenchTiming.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Ui.h"

void SaveBenchListing(db::Connection& company, const QString& reference, const BenchBank& bank, int lines) {
  // Any line already under the reference means the listing was saved, so reruns add nothing;
  // neither the bank nor the number of lines is checked again.
  if (company.OpenNative("SELECT 1 FROM tblPayment_Listing_Details WHERE Payment_Ref_No = '" + reference + "' LIMIT 1")
          .RecordCount() > 0)
    return;
  // The three inserts are committed together at the end.
  db::Transaction transaction(company);
  // OR IGNORE keeps a bank or pay type already saved under the same code as it is.
  company.ExecuteNative(QStringLiteral("INSERT OR IGNORE INTO Bank (Bank_Code, Description, Online_Bank_Code) "
                                       "VALUES ('%1', '%2', '%3')")
                            .arg(bank.code, bank.description, bank.onlineCode));
  company.ExecuteNative("INSERT OR IGNORE INTO Pay_Type (Pay_Type, Description) VALUES ('" + kBenchPayType +
                        "', 'Bank Transfer')");
  // Each of the first `lines` payslips by PaySlip_No becomes one line; rowid 42 gives the amount
  // 1000.42 and, with the prefix ABC, the account ABC-00000042, while IDD is the line's place in
  // that order, padded to eight digits. The first arg fills %1 to %3, the next the lowest left,
  // %4, then %5.
  company.ExecuteNative(QStringLiteral(
      "INSERT INTO tblPayment_Listing_Details (Payment_Ref_No, Payslip_No, Employee_No, Amount, Relationship, Bank, "
      "Account_No, Account_Holder, Account_Holder_Old_NRIC, Account_Holder_New_NRIC, IDD, Pay_Type, Foreigner_New) "
      "SELECT '%1', p.PaySlip_No, p.Employee_No, 1000 + (p.rowid % 500000) / 100.0, '', '%2', "
      "printf('%3-%08d', p.rowid), e.Employee_Name, '', e.New_IC_No, "
      "printf('%08d', ROW_NUMBER() OVER (ORDER BY p.PaySlip_No)), '%5', 'NO' "
      "FROM Payslip p JOIN Employee e ON e.Employee_No = p.Employee_No ORDER BY p.PaySlip_No LIMIT %4")
                            .arg(reference, bank.code, bank.accountPrefix)
                            .arg(lines)
                            .arg(kBenchPayType));
  transaction.Commit();
}

frmPrint_Payment_Listing& OpenPrintScreen(const QString& reference, const QString& payType) {
  forms::Forms::get<frmPayment_Listing>().txtPayment_Ref_No.SetText(reference);
  auto& screen = forms::Forms::get<frmPrint_Payment_Listing>();
  const int listed = screen.ListViewPaymentToDisk.ListItems().Count();
  Require(listed > 0, "the print screen lists no line of " + reference);
  const QString code = " (" + payType + ")";
  int entry = 0;
  while (entry < screen.cboPay_Type.ListCount() && !screen.cboPay_Type.List(entry).endsWith(code)) ++entry;
  Require(entry < screen.cboPay_Type.ListCount(), "the print screen offers no pay type " + payType);
  screen.cboPay_Type.SetListIndex(entry);
  // The count is checked again because choosing the pay type lists the lines afresh.
  Require(screen.ListViewPaymentToDisk.ListItems().Count() == listed,
          "the pay type " + payType + " lists other lines than the listing holds");
  return screen;
}

void ChooseBankFile(frmPrint_Payment_Listing& screen, forms::ScriptedUi& ui, const QString& item) {
  ui.AnswerMenu(item);
  screen.cmdDisk.Click();
  const auto menus = ui.Prompts(forms::PromptKind::PopupMenu);
  // The last popup menu asked for must be the bank list for the item to have been chosen from it.
  Require(!menus.empty() && menus.back().text == screen.mnBank_List.Name(), "Disk showed no bank menu");
}
