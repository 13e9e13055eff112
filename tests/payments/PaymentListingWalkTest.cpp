/*
 * Walks the payment listing from the launcher on the demo company, saving a PNG of each window
 * shown. A batch is processed and saved, found again through the search screen, printed, and the
 * RHB pay date is confirmed. AnswerModal registers a handler before the press that opens a modal
 * form, and the handler does its checks and presses inside that form. Nested handlers reach the
 * report viewer that the print form opens.
 */
#include <QCoreApplication>
#include <QDir>
#include <QWidget>

#include "LauncherFixture.h"
#include "catalogue/ReportDeclare.h"
#include "catalogue/frmCrystal_Report.h"
#include "payments/frmPayment_Listing.h"
#include "payments/frmPayment_Listing_Search.h"
#include "payments/frmPrint_Payment_Listing.h"
#include "payments/frmRHB_Pay_Date.h"

namespace {

using forms::Forms;

// A window as the clerk sees it, for a reviewer.
void SaveWindow(QWidget& window, const QString& name) {
  // Shown and given an event pass so the grab captures a painted window.
  window.show();
  QCoreApplication::processEvents();
  // The folder comes from a build macro, and mkpath creates it when absent.
  const QString folder = QString(BRELTPAY_PAYMENT_RENDERS);
  QDir().mkpath(folder);
  EXPECT_TRUE(window.grab().save(folder + "/" + name + ".png"));
}

QString Total(const forms::ListView& list) {
  double total = 0;
  for (int i = 1; i <= list.ListItems().Count(); ++i) total += QString(list.ListItems()(i).SubItems(4)).remove(',').toDouble();
  return QString::number(total, 'f', 2);
}

using PaymentListingWalkTest = LauncherTest;

// The clerk's road on the demo company: the listing screen, the June batch
// computed and saved, the saved listings found again, then the print screen
// and its bank listing.
TEST_F(PaymentListingWalkTest, FromTheBatchToThePrintedBankListing) {
  Launch("Bank Listing (Monthly)");
  auto& listing = Forms::get<frmPayment_Listing>();
  ASSERT_TRUE(listing.Visible());
  // The launcher's month is March 2025.
  EXPECT_EQ(listing.txtPay_Date_From.Text(), "01-03-2025");
  SaveWindow(listing, "walk-1-payment-listing-new");

  listing.txtDescription.SetText("JUNE 2025 SALARY");
  listing.cboBatch.SetText("M202506");
  listing.txtPay_Date_From.SetText("01-06-2025");
  listing.txtPay_Date_To.SetText("30-06-2025");
  listing.cmdProcess.Press();
  ASSERT_GT(listing.ListViewPaymentToDisk.ListItems().Count(), 10);
  EXPECT_EQ(ui->Prompts().back().text, "Process completed.");
  // The demo's own saved listing of the batch pays the same lines.
  EXPECT_EQ(listing.ListViewPaymentToDisk.ListItems().Count(),
            CompanyValue("SELECT count(*) FROM tblPayment_Listing_Details WHERE Payment_Ref_No = '2025/06/001'").toInt());
  EXPECT_EQ(Total(listing.ListViewPaymentToDisk),
            QString::number(CompanyValue("SELECT sum(Amount) FROM tblPayment_Listing_Details "
                                         "WHERE Payment_Ref_No = '2025/06/001'").toDouble(), 'f', 2));
  SaveWindow(listing, "walk-2-payment-listing-processed");

  listing.cmdSave.Press();
  // The reference follows the March creation date, 2025/03/001, although the batch is June's.
  EXPECT_EQ(listing.txtPayment_Ref_No.Text(), "2025/03/001");
  EXPECT_TRUE(listing.cmdPrint.Enabled());
  SaveWindow(listing, "walk-3-payment-listing-saved");

  ui->AnswerModal([](forms::Form& form) {
    auto& search = dynamic_cast<frmPayment_Listing_Search&>(form);
    // There are two stored listings, the demo's June one first, so item 2 is the listing just
    // saved.
    ASSERT_EQ(search.ListViewSearch.ListItems().Count(), 2);
    SaveWindow(search, "walk-4-payment-listing-search");
    ASSERT_EQ(search.ListViewSearch.ListItems()(1).SubItems(1), "2025/06/001");
    search.ListViewSearch.SetSelectedItem(&search.ListViewSearch.ListItems()(2));
    search.ListViewSearch.DblClick();
  });
  listing.cmdPayment_Search.Press();
  EXPECT_EQ(listing.txtPayment_Ref_No.Text(), "2025/03/001");
  EXPECT_EQ(listing.cmdSave.Caption(), "&Update");

  QString printedTag;
  QString printedFile;
  int printedLines = -1;
  ui->AnswerModal([&](forms::Form& form) {
    auto& print = dynamic_cast<frmPrint_Payment_Listing&>(form);
    // The print form drops lines whose amount is zero or below.
    EXPECT_EQ(print.ListViewPaymentToDisk.ListItems().Count(), listing.ListViewPaymentToDisk.ListItems().Count() -
                                                                  static_cast<int>(CompanyValue(
                                                                      "SELECT count(*) FROM tblPayment_Listing_Details "
                                                                      "WHERE Payment_Ref_No = '2025/03/001' AND Amount <= 0")
                                                                                       .toInt()));
    SaveWindow(print, "walk-5-print-payment-listing");
    // The viewer opened by the print form's Print records the report's tag, file and body row
    // count.
    ui->AnswerModal([&](forms::Form& viewer) {
      printedTag = Forms::get<frmReport>().Tag();
      EXPECT_EQ(viewer.Name(), "frmCrystal_Report");
      ASSERT_TRUE(ReportDeclare::CurrentReport());
      printedFile = ReportDeclare::CurrentReport()->Definition().fileName;
      const auto& printed = Forms::get<frmCrystal_Report>().Content();
      if (printed) printedLines = printed->body.rowCount;
    });
    print.cmdPrint.Press();
    print.cmdCancel.Press();
  });
  listing.cmdPrint.Press();
  EXPECT_EQ(printedTag, "Bank Listing B.rpt");
  // The launcher's month is March; the listing printed is the June batch's.
  EXPECT_EQ(printedFile, "Bank Listing B.rpt");
  // The printed body counts only positive-amount lines, as the print form listed.
  EXPECT_EQ(printedLines,
            CompanyValue("SELECT count(*) FROM tblPayment_Listing_Details WHERE Payment_Ref_No = '2025/03/001' "
                         "AND Amount > 0").toInt());
  EXPECT_TRUE(SystemFunction::ReportSelectionFormula.startsWith(
      "{tblPayment_Listing_Details.Payment_Ref_No} = '2025/03/001' "));

  auto& payDate = Forms::get<frmRHB_Pay_Date>();
  SaveWindow(payDate, "walk-6-rhb-pay-date");
  payDate.cmdConfirm.Press();
  EXPECT_EQ(ui->Prompts().back().text, "Please enter payment date.");
  EXPECT_EQ(ui->Prompts().back().title, "Payment Date");
  EXPECT_EQ(ui->Prompts().back().style, forms::vbExclamation);
  EXPECT_TRUE(Forms::IsLoaded<frmRHB_Pay_Date>());
  // The leading space is dropped, as the quoted message shows. Seven digits are refused and the
  // form stays, while eight are accepted and the form unloads.
  payDate.txtPayment_Date.SetText(" 1122023");
  payDate.cmdConfirm.Press();
  EXPECT_TRUE(ui->Prompts().back().text.startsWith("\"1122023\" is not a pay date.")) << ui->Prompts().back().text.toStdString();
  EXPECT_TRUE(Forms::IsLoaded<frmRHB_Pay_Date>());
  payDate.txtPayment_Date.SetText(" 01122023");
  payDate.cmdConfirm.Press();
  EXPECT_FALSE(Forms::IsLoaded<frmRHB_Pay_Date>());
}

}  // namespace
