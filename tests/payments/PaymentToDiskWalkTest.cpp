// The payment-to-disk screen on the demo company, opened by the launcher's
// "To Disk" item from the monthly bank listing: both tabs, an Update, the
// report of each tab's ticked rows, the three files and Cancel; pictures of
// the screen and the report land in renders/payments.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "LauncherFixture.h"
#include "LayoutTexts.h"
#include "PageImage.h"
#include "catalogue/frmCrystal_Report.h"
#include "payments/PaymentToDiskReportRequest.h"
#include "payments/frmPaymentToDisk.h"

namespace {

using F = frmPaymentToDisk;
using forms::Forms;

void SaveWindow(QWidget& window, const QString& name) {
  window.show();
  QCoreApplication::processEvents();
  QDir().mkpath(QStringLiteral(PAYMENT_RENDER_DIR));
  EXPECT_TRUE(window.grab().save(QStringLiteral(PAYMENT_RENDER_DIR "/") + name + ".png"));
}

class PaymentToDiskWalkTest : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    QDir().mkpath(folder.File("drives/a"));
    QDir().mkpath(folder.File("drives/c"));
  }
  void TearDown() override {
    PaymentToDiskReportRequest::Install(nullptr);
    LauncherTest::TearDown();
  }

  QStringList Messages() const {
    QStringList texts;
    for (const auto& prompt : ui->Prompts(forms::PromptKind::MsgBox)) texts << prompt.text;
    return texts;
  }

  // The employee names a printed report lists, one per payment.
  static QStringList PrintedNames() {
    QStringList names;
    const auto& viewer = Forms::get<frmCrystal_Report>();
    if (!viewer.Content()) return names;
    for (const QStringList& texts : BandTexts(*viewer.Content(), report::BandKind::Detail)) names << texts.value(2);
    return names;
  }
};

TEST_F(PaymentToDiskWalkTest, TheMonthsBankPaymentsFromToDiskToTheFiles) {
  const QDate last = CompanyValue("SELECT MAX(p.Pay_Date) FROM Payslip p JOIN Employee e USING (Employee_No) "
                                  "WHERE e.Pay_Mode = 'M'")
                         .toDate();
  ASSERT_TRUE(last.isValid());
  frmReport& launcher = Launch("Bank Listing (Monthly)");
  launcher.TextField(1).SetText(QDate(last.year(), last.month(), 1).toString("dd-MM-yyyy"));
  launcher.TextField(2).SetText(last.toString("dd-MM-yyyy"));
  ui->Clear();
  launcher.mnMaybankOld.Click();
  auto& screen = Forms::get<frmPaymentToDisk>();
  ASSERT_TRUE(screen.Visible());
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join('|').toStdString();
  forms::ListView& payments = screen.ListViewPaymentToDisk;
  forms::ListView& held = screen.ListViewPaymentToDisk2;
  ASSERT_GE(payments.ListItems().Count(), 8);
  // The demo left one payment sent and three held back.
  EXPECT_EQ(held.ListItems().Count(), 3);
  int sent = 0;
  for (int i = 1; i <= payments.ListItems().Count(); ++i)
    if (payments.ListItems()(i).SubItems(F::kStatus) == "Y") ++sent;
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(screen.SSTab1.SelectedItem()->Index(), 1);
  SaveWindow(screen, "paydisk-1-payment-tab");

  // A remark on the first payment.
  forms::ListItem& first = payments.ListItems()(1);
  payments.SetSelectedItem(&first);
  screen.ListViewPaymentToDisk_ItemClick(first);
  screen.txtRemark.SetText("PAID WITH BONUS");
  screen.cmdAdd.Click();
  EXPECT_EQ(first.SubItems(F::kRemark), "PAID WITH BONUS");
  SaveWindow(screen, "paydisk-2-remark-updated");

  // The first tab's ticked payments in the report.
  screen.cmdPrint.Click();
  {
    auto& viewer = Forms::get<frmCrystal_Report>();
    ASSERT_TRUE(viewer.Content().has_value()) << viewer.lblNoReport.Caption().toStdString();
    EXPECT_EQ(launcher.Tag(), "");
    EXPECT_EQ(PrintedNames().size(), payments.ListItems().Count() - 1 - 0);
    SaveRender(PageImage(*viewer.Content()), QStringLiteral(PAYMENT_RENDER_DIR), "paydisk-3-report-page1.png");
    Forms::Unload<frmCrystal_Report>();
  }

  // The second tab: the held payments, one ticked and printed on its own.
  screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(2));
  forms::ListItem& hold = held.ListItems()(1);
  hold.SetChecked(true);
  screen.ListViewPaymentToDisk2_ItemCheck(hold);
  SaveWindow(screen, "paydisk-4-held-tab");
  screen.cmdPrint2.Click();
  EXPECT_EQ(PrintedNames(), QStringList{hold.SubItems(F::kHeldEmployeeName)});
  {
    auto& viewer = Forms::get<frmCrystal_Report>();
    ASSERT_TRUE(viewer.Content().has_value());
    SaveRender(PageImage(*viewer.Content()), QStringLiteral(PAYMENT_RENDER_DIR), "paydisk-5-held-report-page1.png");
    Forms::Unload<frmCrystal_Report>();
  }

  // Nothing to pay on the held tab: no daily file.
  ui->Clear();
  screen.cmdSave2.Click();
  EXPECT_EQ(Messages(), (QStringList{"Confirm to export records to disk ",
                                     "No record to output to disk.\n\nThe ticked payslip is not in the file:\nIts "
                                     "Disk Amount is below zero, and a bank pays no negative amount:\nline No. 1 of "
                                     "employee E00014, payslip PS0000050 (JAINAL BIN AMAN), RM -85.40."}));

  // The payment data file of the first tab; the online file's layout has
  // three places for the bank's code, which the demo's banks' codes do not
  // fit, so it is refused and nothing is marked.
  screen.SSTab1.SetSelectedItem(screen.SSTab1.Tabs()(1));
  ui->Clear();
  screen.cmdSave.Click();
  screen.cmdConfirm_New.Click();
  const QStringList messages = Messages();
  ASSERT_EQ(messages.size(), 4);
  EXPECT_EQ(messages.mid(0, 3), (QStringList{"Confirm to export records to disk ",
                                              "Operation completed.\n\n3 of the 26 listed payslips are not in the "
                                              "file:\nIts Disk Amount is below zero, and a bank pays no negative "
                                              "amount:\nline No. 5 of employee E00014, payslip PS0000050 (JAINAL BIN "
                                              "AMAN), RM -85.40.\nIts Disk Amount comes to 0.00 to the sen, and a bank file pays no "
                                              "amount of nothing:\nline No. 17 of employee "
                                              "E00003, payslip PS0000041 (RENTAP ANAK JAWA), RM 0.00;\nline No. 20 of "
                                              "employee E00010, payslip PS0000046 (SHARIFAH NORLIZA BINTI ABDULLAH), "
                                              "RM 0.00.\n\nThe file was written to:\n" +
                                                  folder.File("drives/a/DATAFILE"),
                                              "Confirm to export records to disk "}));
  EXPECT_TRUE(messages[3].contains("bank code")) << messages[3].toStdString();
  QFile data(folder.File("drives/a/DATAFILE"));
  ASSERT_TRUE(data.open(QIODevice::ReadOnly));
  EXPECT_TRUE(data.readAll().startsWith("774038516043200TIRSEN ENTERPRISE SD"));
  const QString online = "drives/c/38254" + winenv::Clock::Now().date().toString("ddMMyyyy") + ".TXT";
  EXPECT_FALSE(QFile::exists(folder.File(online)));
  EXPECT_EQ(CompanyValue("SELECT COUNT(*) FROM Payment_To_Disk WHERE Status = 'Y'").toInt(), 1);
  SaveWindow(screen, "paydisk-6-files-written");

  screen.cmdCancel.Click();
  EXPECT_FALSE(Forms::IsLoaded<frmPaymentToDisk>());
}

}  // namespace
